#pragma once

// The pop-up form of a user-database control: one entry per record, the
// record's name as its text, after whatever command entries the owner puts
// first.

#include "interface/PopupMenu.h"
#include "interface/UserDataFlatControl.h"

namespace orvanta {

/// A pop-up of the records of Database on the dialog library's pop-up.
template <class Database>
class UserDataPopupControl : public PopupMenu, public UserDataFlatControl<Database, PopupMenu> {
public:
    using typename UserDataFlatControl<Database, PopupMenu>::Entry;
    using iterator = PopupMenu::iterator;
    using const_iterator = PopupMenu::const_iterator;

    /// An empty pop-up on link's pop-up item.
    explicit UserDataPopupControl(const ControlLink& link) : PopupMenu(link, 0, HostPopUp) {}

    /// The entries of mode (0 all, 2 the selected one).
    const_iterator begin(std::int32_t mode = 0) const override { return PopupMenu::begin(mode); }
    /// The entries of mode.
    iterator begin(std::int32_t mode = 0) override { return PopupMenu::begin(mode); }
    /// Past the last entry.
    const_iterator end() const override { return PopupMenu::end(); }
    /// Past the last entry.
    iterator end() override { return PopupMenu::end(); }
    /// The last entry.
    const_iterator last() const override { return PopupMenu::rbegin(0); }
    /// The last entry.
    iterator last() override { return PopupMenu::rbegin(0); }
    /// Answers the entry count (separators included).
    std::int16_t getItemCount() const override { return PopupMenu::getItemCount(); }
    /// Answers an entry's user data, 0 for an invalid index.
    std::int64_t getUserData(std::int16_t index) const override { return PopupMenu::getUserData(index); }

    /// Appends an entry showing text (the record's name without one) whose
    /// key is the new entry count; answers it, or end.
    iterator addItem(const Entry& entry, const String* text) override
    {
        if (!entry.second || !appendItems(1))
            return end();
        const std::int16_t index = static_cast<std::int16_t>(PopupMenu::getItemCount() - 1);
        setText(this->itemText(entry, text), index);
        setUserData(PopupMenu::getItemCount(), index);
        TextStyle style(0, this->ItemTextSize);
        if (this->getItemStyle(entry, style))
            setTextStyle(style, index);
        return iterator(std::make_unique<Node>(this, index), 0);
    }

protected:
    /// Empties the pop-up.
    void clearItems() { setItemCount(0, getValueCount()); }
    /// Appends an entry of text and key; false when none could be added.
    bool appendCommand(const String& text, std::int64_t key)
    {
        if (!appendItems(1))
            return false;
        const std::int16_t index = static_cast<std::int16_t>(PopupMenu::getItemCount() - 1);
        setText(text, index);
        setUserData(key, index);
        return true;
    }
};

}  // namespace orvanta
