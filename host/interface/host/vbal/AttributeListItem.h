#pragma once

// The host attribute list's items: the base every row kind shares (name,
// icon, status, visibility, selection, user data), the simple items that hold
// one value, the group item that gathers simple items under a title, and the
// observer base through which items report the user's edits. Items belong to
// the program that made them; a list or group only refers to them, and an
// item that is destroyed leaves its list, its group and its observers.

#include "host/dg/Icon.h"
#include "host/gsroot/UniString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace VBAL {

class APIAttributeList;
class APIAttributeListGroupItem;
class APIAttributeListItem;

/// The notification that the user changed an item's value.
class APIAttributeListItemChangeEvent {
public:
    explicit APIAttributeListItemChangeEvent(APIAttributeListItem& source) : source(&source) {}
    /// Answers the item the user changed.
    APIAttributeListItem* GetSource() const { return source; }

private:
    APIAttributeListItem* source;
};

/// The base of the item observers: it remembers the items it is attached to
/// and leaves them when it is destroyed.
class APIAttributeListItemObserver {
public:
    APIAttributeListItemObserver() = default;
    APIAttributeListItemObserver(const APIAttributeListItemObserver&) = delete;
    APIAttributeListItemObserver& operator=(const APIAttributeListItemObserver&) = delete;
    /// Detaches itself from every item.
    virtual ~APIAttributeListItemObserver();

private:
    friend class APIAttributeListItem;
    // A set, so that each of many items leaves it at once.
    std::unordered_set<APIAttributeListItem*> items;
};

/// One row of an attribute list.
class APIAttributeListItem {
public:
    /// An item named name with icon, enabled, visible, not selected.
    APIAttributeListItem(const GS::UniString& name, const DG::Icon& icon);
    APIAttributeListItem(const APIAttributeListItem&) = delete;
    APIAttributeListItem& operator=(const APIAttributeListItem&) = delete;
    /// Leaves its list, its group and its observers.
    virtual ~APIAttributeListItem();

    /// Answers the name shown in the name column.
    GS::UniString GetName() const { return name; }
    /// Sets the name.
    void SetName(const GS::UniString& text) { name = text; }
    /// Answers the icon.
    const DG::Icon& GetIcon() const { return icon; }
    /// Sets the icon.
    void SetIcon(const DG::Icon& image) { icon = image; }
    /// Answers whether the item is enabled (the user may edit it).
    bool GetStatus() const { return enabled; }
    /// Enables (true) or disables the item.
    void SetStatus(bool enable) { enabled = enable; }
    /// Answers whether the item is shown.
    bool IsVisible() const { return visible; }
    /// Shows (true) or hides the item.
    void SetVisibility(bool show) { visible = show; }
    /// Answers whether the item is selected.
    bool IsSelected() const { return selected; }
    /// Selects the item: with addToSelection it joins the selected items of
    /// its list, otherwise it becomes the only selected one.
    void Select(bool addToSelection);
    /// Deselects the item.
    void Deselect() { selected = false; }
    /// Answers the program's value kept with the item.
    std::int64_t GetUserData() const { return userData; }
    /// Keeps a value of the program with the item.
    void SetUserData(std::int64_t value) { userData = value; }

    /// Answers the list that shows the item (directly or through its group), or null.
    APIAttributeList* GetList() const;
    /// Answers the group the item belongs to, or null.
    APIAttributeListGroupItem* GetGroup() const { return group; }
    /// Answers the kind's name for dumps ("int", "text", ...).
    virtual const char* GetKindName() const = 0;
    /// Answers the value as dump text (empty for none).
    virtual std::string DescribeValue() const { return std::string(); }
    /// Takes a value the user typed or chose (as text); answers false, taking
    /// nothing, when the kind cannot take it. A change is not yet notified.
    virtual bool EnterValue(const std::string& /*text*/) { return false; }
    /// Tells the attached observers that the user changed the value; an
    /// observer may destroy the item, which ends the notification.
    void NotifyChange();

protected:
    /// Attaches observer (once).
    void AttachObserver(APIAttributeListItemObserver& observer);
    /// Detaches observer.
    void DetachObserver(APIAttributeListItemObserver& observer);
    /// Tells one attached observer of the change; the kinds know their observer.
    virtual void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) = 0;

private:
    friend class APIAttributeList;
    friend class APIAttributeListGroupItem;
    friend class APIAttributeListItemObserver;

    GS::UniString name;
    DG::Icon icon;
    bool enabled = true;
    bool visible = true;
    bool selected = false;
    std::int64_t userData = 0;
    APIAttributeList* list = nullptr;
    /// The item's place among its list's items.
    std::size_t listIndex = 0;
    APIAttributeListGroupItem* group = nullptr;
    std::vector<APIAttributeListItemObserver*> observers;
    /// Cleared when the item is destroyed (a notification under way looks).
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// An item that holds one value (every kind but the group).
class APIAttributeListSimpleItem : public APIAttributeListItem {
public:
    using APIAttributeListItem::APIAttributeListItem;
};

/// A title gathering simple items below it.
class APIAttributeListGroupItem : public APIAttributeListItem {
public:
    /// A group named name with icon and no members.
    APIAttributeListGroupItem(const GS::UniString& name, const DG::Icon& icon);
    /// Lets its members go.
    ~APIAttributeListGroupItem() override;

    /// Appends item to the members (it leaves a group it was in); a null item is ignored.
    void AddItem(APIAttributeListSimpleItem* item);
    /// Lets item go from the members.
    void RemoveItem(APIAttributeListSimpleItem* item);
    /// Answers the members in order.
    const std::vector<APIAttributeListSimpleItem*>& GetItems() const { return members; }
    /// "group".
    const char* GetKindName() const override { return "group"; }

protected:
    /// Groups have no value to report.
    void Tell(APIAttributeListItemObserver&, const APIAttributeListItemChangeEvent&) override {}

private:
    friend class APIAttributeListItem;
    std::vector<APIAttributeListSimpleItem*> members;
};

}  // namespace VBAL
