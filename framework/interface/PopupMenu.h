#pragma once

// A pop-up menu control over one of two host items, chosen once by the menu
// type: the dialog library's pop-up (type -1, kind 'POPM') or the host's
// user-control pop-up (any other type, kind 'UCPM', which the type also
// tells what the menu's button shows). Entries are numbered from 0 here and
// from 1 by the host; separators take a position too.

#include "attributes/Colour.h"
#include "interface/DialogControl.h"
#include "interface/IndexIteration.h"
#include "foundation/ViewIterator.h"

namespace DG {
class PopUp;
}
namespace UC {
class PopupMenu;
}

namespace orvanta {

/// A pop-up menu whose value is a MenuSetting (selected index and text).
class PopupMenu : public DialogControl, public IndexIteration<PopupMenu> {
public:
    /// The menu type of the dialog library's pop-up.
    static constexpr std::int32_t HostPopUp = -1;
    /// The kind codes.
    static constexpr std::uint32_t PopUpKind = 'POPM';
    static constexpr std::uint32_t UserControlKind = 'UCPM';

    /// A reference to one entry (index -1: past the end).
    class Node {
    public:
        /// A Node of menu's entry index.
        Node(PopupMenu* menu = nullptr, std::int16_t index = -1) : menu(menu), index(index) {}
        Node(const Node&) = default;
        Node& operator=(const Node&) = default;
        virtual ~Node() = default;

        /// The menu's setting (the selected entry), or null.
        std::unique_ptr<Setting> getSetting(std::int16_t sub = 0) const;
        /// The entry's text, or empty.
        String getText(std::int16_t sub = 0) const;
        /// The entry's icon, or the empty image.
        Image getIcon(std::int16_t sub = 0) const;
        /// The entry's colour (opaque black).
        Colour getItemColour(std::int16_t sub = 0) const;
        /// Whether the entry is selected.
        bool isSelected() const;
        /// Redraws the menu.
        void redraw();
        /// Sets the entry's icon.
        virtual void setIcon(const Image& image, std::int16_t sub = 0);
        /// The menu takes the setting.
        void setSetting(const Setting& setting, std::int16_t sub = 0);
        /// Sets the entry's text.
        void setText(const String& text, std::int16_t sub = 0);
        /// Does nothing (entries have no colour of their own).
        void setItemColour(const Colour& colour, std::int16_t sub = 0);
        /// Sets the entry's text style.
        void setTextStyle(const TextStyle& style, std::int16_t sub = 0);
        /// Selects the entry.
        void select(bool flag = true);
        /// Sets the entry's user data.
        void setUserData(std::int64_t value);
        /// The entry's user data, 0 when not valid.
        std::int64_t getUserData() const;
        /// True without a menu or on an invalid index.
        bool isEnd() const;
        /// Steps to the next entry of mode; throws "out_of_range"
        /// "PopupMenu::Node::moveForward" when not valid.
        bool moveForward(std::int32_t mode);
        /// Steps to the previous entry of mode; throws "out_of_range"
        /// "PopupMenu::Node::moveBackward" when not valid.
        bool moveBackward(std::int32_t mode);

        /// Answers the index.
        std::int16_t getIndex() const { return index; }
        /// Answers whether it has a menu.
        bool hasControl() const { return menu != nullptr; }
        /// Answers the menu.
        PopupMenu* getMenu() const { return menu; }

    private:
        bool isValid() const { return !isEnd(); }

        PopupMenu* menu;
        std::int16_t index;
    };

    using iterator = ViewIterator<Node>;
    using const_iterator = ViewIterator<const Node>;

    /// A menu on link's item with wantedCount entries (0 or less: as the
    /// host has them) of menuType. The host item must exist.
    PopupMenu(const ControlLink& link, std::int16_t wantedCount, std::int32_t menuType);
    PopupMenu(const PopupMenu& other);
    ~PopupMenu() override;

    /// For an ItemEvent re-reads the selection and selects it again, then
    /// publishes; answers the publish result.
    bool publish(const Event& event) override;
    /// A copy sharing the host item.
    std::unique_ptr<DialogControl> clone() const override;
    /// The selected index when not below from, else -1; -1 without one.
    std::int16_t getSelected(std::int16_t from = 0) const override;
    /// Whether the host's selected position is index + 1.
    bool isSelected(std::int16_t index) const override;
    /// A new MenuSetting of the selected entry (indices not used).
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// The entry's text; empty for an invalid index.
    String getText(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// The entry's icon; the empty image for an invalid index.
    Image getIcon(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Index -1: the whole item; a valid index: the entry's status.
    void setEnabled(bool enable, std::int16_t index = -1) override;
    /// Appends or deletes entries to reach itemCount; answers true.
    bool setItemCount(std::int16_t itemCount, std::int16_t valueCount) override;
    /// Selects the index of a kind-6 setting (when valid, else none) or the
    /// last entry with the setting's text (none when absent).
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Sets the text of a valid entry.
    void setText(const String& text, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Sets the icon of a valid entry (UC: the empty image removes it).
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Index -1: the item's font; a valid index: the entry's style, style
    /// codes 1, 2 and 4 as the host's 16, 32 and 48.
    void setTextStyle(const TextStyle& style, std::int16_t index = -1) override;
    /// 'POPM' or 'UCPM'.
    std::uint32_t getKind() const override;
    /// A new observer of the variant.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes the host item of the variant.
    void attach(DG::Panel& panel) override;
    /// Drops the host item.
    void detach() override;

    /// Answers the menu type.
    virtual std::int32_t getMenuType() const;
    /// Answers whether it is the dialog library's pop-up.
    virtual bool isHostPopUp() const;
    /// Answers the selected entry's text.
    virtual String getSelectedText() const;
    /// Answers opaque black.
    virtual Colour getItemColour(std::int16_t index) const;
    /// Answers an entry's user data, 0 for an invalid index.
    virtual std::int64_t getUserData(std::int16_t index) const;
    /// Selects the last entry of text, or else min(fallback, count - 1);
    /// answers the selected entry's text.
    virtual String selectText(const String& text, std::int16_t fallback);
    /// Selects a valid index (the flag is not used).
    virtual void select(bool flag, std::int16_t index);
    /// Does nothing.
    virtual void setItemColour(const Colour& colour, std::int16_t index);
    /// Sets an entry's user data.
    virtual void setUserData(std::int64_t value, std::int16_t index);
    /// Appends an entry of text, icon (ids above 0) and user data (not 0);
    /// false when none could be added.
    virtual bool appendItem(const String& text, std::int32_t iconId = 0, std::int64_t userData = 0);
    /// Appends count empty entries; false as insertItems.
    virtual bool appendItems(std::int16_t count);
    /// Deletes count entries from from (cut to the end); false when negative.
    virtual bool deleteItems(std::int16_t from, std::int16_t count);
    /// Inserts count empty entries after after (-1 or no entry: at the end);
    /// false, inserting none, for a negative count or when the menu would
    /// pass MaxItemCount entries.
    virtual bool insertItems(std::int16_t after, std::int16_t count);

    /// Inserts a separator after after (-1 or no entry: at the end); false
    /// when the menu holds MaxItemCount entries.
    bool insertSeparator(std::int16_t after);
    /// Answers the index of the last entry of text, or -1.
    std::int16_t findText(const String& text) const;

    class DGObserver;
    class UCObserver;

private:
    std::int16_t hostSelected() const;
    // The host position to insert after index after: -1, the end, for no entry.
    std::int16_t insertPosition(std::int16_t after) const;

    std::shared_ptr<DG::PopUp> hostPopUp;
    std::shared_ptr<UC::PopupMenu> hostUserControl;
    std::int32_t menuType;
    std::int16_t cachedSelection = -1;
};

}  // namespace orvanta
