#pragma once

// The host's attribute list: a list of named value rows drawn over a list
// box item of a panel. The program adds its items (and groups with their
// members) in display order; the list refers to them and never deletes them.
// The user's edits reach the observers attached to the items, and a change
// of the selected rows reaches the list box's observers as its selection
// change.

#include "host/gsroot/UniString.h"

#include <cstdint>
#include <vector>

namespace DG {
class Panel;
}

namespace VBAL {

class APIAttributeListItem;

/// An attribute list over list box itemId of a panel.
class APIAttributeList {
public:
    /// A list over list box itemId of panel; the scroll type, the name
    /// column width, the two column texts, the header type and the two flags
    /// are kept as given. A missing item, or one that is no list box, counts
    /// a diagnostic of the dialog library and makes an unbound list.
    APIAttributeList(const DG::Panel& panel, std::int16_t itemId, std::int32_t scrollType, std::int16_t nameWidth,
                     const GS::UniString& nameTitle, const GS::UniString& valueTitle, std::int32_t headerType,
                     bool showHeader, bool showIcons);
    APIAttributeList(const APIAttributeList&) = delete;
    APIAttributeList& operator=(const APIAttributeList&) = delete;
    /// Lets its items go.
    ~APIAttributeList();

    /// Appends item (with its members, when it is a group) to the rows; an
    /// item shown by another list leaves that one; a null item is ignored.
    void AddListItem(APIAttributeListItem* item);
    /// Lets every item go; redraw asks for a redraw of the emptied list.
    void ClearList(bool redraw);
    /// Lets one item go.
    void RemoveListItem(APIAttributeListItem* item);
    /// Stops redrawing while the program changes the rows.
    void DisableUpdate() { updateEnabled = false; }
    /// Redraws again.
    void EnableUpdate() { updateEnabled = true; }
    /// Answers whether the list redraws.
    bool IsUpdateEnabled() const { return updateEnabled; }
    /// Redraws every row; counted.
    void FullRefreshList(bool redraw);
    /// Answers how many full refreshes were asked for.
    std::int32_t GetFullRefreshCount() const { return fullRefreshes; }
    /// Enables (true) or disables the whole list.
    void SetStatus(bool enable);
    /// Answers whether the list is enabled.
    bool GetStatus() const { return enabled; }
    /// Moves the list's item by (dx, dy).
    void Move(std::int16_t dx, std::int16_t dy);
    /// Grows the list's item by (dw, dh).
    void Resize(std::int16_t dw, std::int16_t dh);
    /// Moves by (dx, dy) and grows by (dw, dh).
    void MoveAndResize(std::int16_t dx, std::int16_t dy, std::int16_t dw, std::int16_t dh);

    /// Answers the items added, in order (groups without their members).
    const std::vector<APIAttributeListItem*>& GetListItems() const;
    /// Answers the rows as shown: each added item, a group followed by its members.
    std::vector<APIAttributeListItem*> GetRows() const;
    /// Answers the host dialog id of the panel, 0 when unbound.
    std::int16_t GetPanelId() const { return panelId; }
    /// Answers the list box item id.
    std::int16_t GetItemId() const { return itemId; }
    /// Answers whether the list is bound to a list box.
    bool IsValid() const { return panelId != 0; }

private:
    friend class APIAttributeListItem;
    void forget(APIAttributeListItem* item);
    void compact() const;

    std::int16_t panelId = 0;
    std::int16_t itemId = 0;
    // An item that leaves empties its place at once; the places are closed
    // up when the items are next read, so many items leave in linear time.
    mutable std::vector<APIAttributeListItem*> items;
    mutable std::size_t emptyPlaces = 0;
    bool updateEnabled = true;
    bool enabled = true;
    std::int32_t fullRefreshes = 0;
};

/// Answers the newest live attribute list over list box itemId of dialog
/// dialId, or null (for the stand-in's test side).
APIAttributeList* FindAttributeList(std::int16_t dialId, std::int16_t itemId);

}  // namespace VBAL
