/*
 * Implements PopupMenu over two host items: the dialog library's pop-up when the menu type is
 * HostPopUp, else the user-control pop-up, with each entry call picking its host call by
 * isHostPopUp. Indices here start at 0 and are turned into 1-based host positions by hostPosition.
 * Node is a cursor holding a menu and an index that forwards every read and write to the menu and
 * does nothing once past the end. A user's choice reaches publish through the variant's observer
 * as an ItemEvent. Only the user-control variant keeps cachedSelection, which select sets and
 * publish clears, and it draws its own check marks and button.
 */
#include "interface/PopupMenu.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/PopUp.h"
#include "interface/ItemStyle.h"
#include "interface/ControlObserver.h"
#include "interface/ItemCount.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"
#include "interface/MenuSetting.h"
#include "host/uc/PopupMenu.h"

#include <algorithm>

namespace orvanta {

namespace {

// A setting of this kind is read by setSetting as an entry index; any other kind is matched by its
// text.
constexpr std::int32_t Int32Kind = 6;

// The host's pop-up item count, asked for either variant.
std::int16_t hostItemCount(const ControlLink& link)
{
    // The constructor sizes its stores from this, so entries already in the host item are counted
    // before wantedCount is applied.
    return DGPopUpGetItemCount(link.getPanelId(), link.getItemId());
}

// Index 0 is host position 1, index 4 is position 5, and -1 becomes 0.
std::int16_t hostPosition(std::int16_t index)
{
    return static_cast<std::int16_t>(index + 1);
}

}  // namespace

/// Turns a choice in the dialog library's pop-up into an ItemEvent (method 6).
class PopupMenu::DGObserver : public ControlObserver, public DG::PopUpObserver {
public:
    // createObserver picks this observer only for the dialog library's pop-up, so it binds to
    // hostPopUp.
    void attach(DG::Panel&, DialogControl& control) override
    {
        attachToHostItem(control, &PopupMenu::hostPopUp, *this);
    }
    void PopUpChanged(const DG::PopUpChangeEvent& event) override
    {
        // publish receives this event, clears the cached selection and selects the host's choice
        // again.
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

/// Turns a choice in the user-control pop-up into an ItemEvent (method 6).
class PopupMenu::UCObserver : public ControlObserver, public DG::UserControlObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override
    {
        attachToHostItem(control, &PopupMenu::hostUserControl, *this);
    }
    void UserControlChanged(const DG::UserControlChangeEvent& event) override
    {
        // Same path as the pop-up observer; for this variant publish's reselect is what moves the
        // check mark and button to the chosen entry.
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

// ---- Node ------------------------------------------------------------------

std::unique_ptr<Setting> PopupMenu::Node::getSetting(std::int16_t) const
{
    // The entry index is not passed on: the result is always the menu's selected entry.
    return isValid() ? menu->getSetting(index, 0) : nullptr;
}

String PopupMenu::Node::getText(std::int16_t sub) const
{
    // Each Node read returns an empty or zero value when the node is past the end, and each write
    // below does nothing then.
    return isValid() ? menu->getText(index, sub) : String();
}

Image PopupMenu::Node::getIcon(std::int16_t sub) const
{
    return isValid() ? menu->getIcon(index, sub) : Image();
}

Colour PopupMenu::Node::getItemColour(std::int16_t) const
{
    return isValid() ? menu->getItemColour(index) : Colour();
}

bool PopupMenu::Node::isSelected() const
{
    return isValid() && menu->isSelected(index);
}

void PopupMenu::Node::redraw()
{
    if (isValid())
        menu->redraw(-1);
}

void PopupMenu::Node::setIcon(const Image& image, std::int16_t sub)
{
    if (isValid())
        menu->setIcon(image, index, sub);
}

void PopupMenu::Node::setSetting(const Setting& setting, std::int16_t sub)
{
    if (isValid())
        menu->setSetting(setting, index, sub);
}

void PopupMenu::Node::setText(const String& text, std::int16_t sub)
{
    if (isValid())
        menu->setText(text, index, sub);
}

void PopupMenu::Node::setItemColour(const Colour& colour, std::int16_t)
{
    if (isValid())
        menu->setItemColour(colour, index);
}

void PopupMenu::Node::setTextStyle(const TextStyle& style, std::int16_t)
{
    if (isValid())
        menu->setTextStyle(style, index);
}

void PopupMenu::Node::select(bool flag)
{
    if (isValid())
        menu->select(flag, index);
}

void PopupMenu::Node::setUserData(std::int64_t value)
{
    if (isValid())
        menu->setUserData(value, index);
}

std::int64_t PopupMenu::Node::getUserData() const
{
    return isValid() ? menu->getUserData(index) : 0;
}

bool PopupMenu::Node::isEnd() const
{
    // A node without a menu, or whose index the menu rejects (such as -1 after stepping off either
    // end), is at the end.
    return menu == nullptr || !menu->isValidIndex(index, 0);
}

// Mode 2 jumps from the next index to the selected entry, or to -1 when the selection lies before
// it. With entry 3 selected and the node on 1, it lands on 3; with entry 1 selected it ends. Other
// modes step by one.
bool PopupMenu::Node::moveForward(std::int32_t mode)
{
    if (!isValid())
        throw TracedException(String("out_of_range"), String("PopupMenu::Node::moveForward"));
    ++index;
    if (mode == 2)
        index = menu->getSelected(index);
    return isValid();
}

bool PopupMenu::Node::moveBackward(std::int32_t mode)
{
    if (!isValid())
        throw TracedException(String("out_of_range"), String("PopupMenu::Node::moveBackward"));
    --index;
    // Mode 2 walks down until it reaches the selected entry or leaves the valid range.
    if (mode == 2)
        while (isValid() && !menu->isSelected(index))
            --index;
    return isValid();
}

// ---- PopupMenu ---------------------------------------------------------------

PopupMenu::PopupMenu(const ControlLink& link, std::int16_t wantedCount, std::int32_t menuType)
    : DialogControl(link, hostItemCount(link), 1), menuType(menuType)
{
    // Applied only after the stores hold the host's count, so changeItemCount grows or shrinks
    // from what the host already has.
    if (wantedCount > 0)
        changeItemCount(*this, wantedCount);
}

PopupMenu::PopupMenu(const PopupMenu& other) = default;

PopupMenu::~PopupMenu()
{
    // Copies share these host objects, so the host object goes only when the last copy drops it.
    hostPopUp.reset();
    hostUserControl.reset();
}

bool PopupMenu::publish(const Event& event)
{
    if (dynamic_cast<const ItemEvent*>(&event) != nullptr) {
        // The user chose: forget the cache and show the choice as ours.
        cachedSelection = -1;
        const std::int16_t selected = getSelected(0);
        if (selected != -1)
            select(true, selected);
    }
    return DialogControl::publish(event);
}

std::unique_ptr<DialogControl> PopupMenu::clone() const
{
    return std::make_unique<PopupMenu>(*this);
}

std::int16_t PopupMenu::hostSelected() const
{
    // A 1-based host position; getSelected and isSelected convert or compare it.
    return isHostPopUp() ? DGPopUpGetSelected(getDialogId(), getItemId(0))
                         : UCPopupGetSelectedItem(getDialogId(), getItemId(0));
}

std::int16_t PopupMenu::getSelected(std::int16_t from) const
{
    std::int16_t selected;
    // Only the user-control variant caches, because select sets the cache only on that path.
    if (!isHostPopUp() && cachedSelection != -1)
        selected = cachedSelection;
    else
        selected = static_cast<std::int16_t>(hostSelected() - 1);
    return selected < from ? -1 : selected;
}

bool PopupMenu::isSelected(std::int16_t index) const
{
    // Asks the host directly, ignoring cachedSelection.
    return hostSelected() == hostPosition(index);
}

std::unique_ptr<Setting> PopupMenu::getSetting(std::int16_t, std::int16_t) const
{
    const std::int16_t selected = getSelected(0);
    // With no selection the index is -1, and the setting carries the empty text getText returns
    // for it.
    return std::make_unique<MenuSetting>(selected, getText(selected, 0));
}

String PopupMenu::getText(std::int16_t index, std::int16_t valueIndex) const
{
    // The menu has a single value column, so any other value index reads empty.
    if (!isValidIndex(index, 0) || valueIndex != 0)
        return String();
    if (isHostPopUp())
        return String(DGPopUpGetItemText(getDialogId(), getItemId(0), hostPosition(index)));
    return String(UCPopupGetItemText(getDialogId(), getItemId(0), hostPosition(index)));
}

Image PopupMenu::getIcon(std::int16_t index, std::int16_t) const
{
    if (!isValidIndex(index, 0))
        return Image();
    if (isHostPopUp())
        return Image(DGPopUpGetItemIcon(getDialogId(), getItemId(0), hostPosition(index)));
    DG::Icon icon;
    // The user-control call reports failure when the entry has no icon; the empty image is
    // returned then.
    if (UCPopupGetItemIcon(getDialogId(), getItemId(0), hostPosition(index), &icon))
        return Image(icon);
    return Image();
}

void PopupMenu::setEnabled(bool enable, std::int16_t index)
{
    if (index == -1) {
        // -1 means the whole item, handled by the base at item 0.
        DialogControl::setEnabled(enable, 0);
        return;
    }
    if (!isValidIndex(index, 0))
        return;
    // Both host calls take the entry's position, as every other entry call.
    if (isHostPopUp())
        DGPopUpSetItemStatus(getDialogId(), getItemId(0), hostPosition(index), enable ? DG_IS_ENABLE : DG_IS_DISABLE);
    else
        UCPopupSetItemStatus(getDialogId(), getItemId(0), hostPosition(index),
                             enable ? UC_ITEM_ENABLED : UC_ITEM_DISABLED);
}

bool PopupMenu::setItemCount(std::int16_t itemCount, std::int16_t)
{
    // valueCount is ignored; the menu always has one value column.
    changeItemCount(*this, itemCount);
    return true;
}

void PopupMenu::setSetting(const Setting& setting, std::int16_t, std::int16_t)
{
    std::int16_t index = -1;
    if (setting.getKind() == Int32Kind) {
        std::int32_t value = 0;
        setting.getInt32(value);
        // An out-of-range value, say 5 in a three-entry menu, leaves index -1, which select
        // ignores, so the selection is unchanged.
        if (value >= 0 && value < getItemCount())
            index = static_cast<std::int16_t>(value);
    } else {
        String text;
        setting.getText(text);
        // findText scans from the end, so among equal texts the last entry is chosen.
        index = findText(text);
    }
    select(true, index);
}

void PopupMenu::setText(const String& text, std::int16_t index, std::int16_t)
{
    if (!isValidIndex(index, 0))
        return;
    if (isHostPopUp())
        DGPopUpSetItemText(getDialogId(), getItemId(0), hostPosition(index), text.toUniString());
    else
        UCPopupSetItemText(getDialogId(), getItemId(0), hostPosition(index), text.toUniString());
}

void PopupMenu::setIcon(const Image& image, std::int16_t index, std::int16_t)
{
    if (!isValidIndex(index, 0))
        return;
    const DG::Icon icon = image.toHostIcon();
    // Converted once; the dialog pop-up always gets it, while the user-control pop-up gets null
    // for an empty image, which clears the entry's icon.
    if (isHostPopUp())
        DGPopUpSetItemIcon(getDialogId(), getItemId(0), hostPosition(index), icon);
    else
        UCPopupSetItemIcon(getDialogId(), getItemId(0), hostPosition(index), image.isEmpty() ? nullptr : &icon);
}

void PopupMenu::setTextStyle(const TextStyle& style, std::int16_t index)
{
    if (index == -1) {
        // -1 styles the whole item through the base rather than a single entry.
        DialogControl::setTextStyle(style, index);
        return;
    }
    if (!isValidIndex(index, 0))
        return;
    const std::int16_t hostStyle = toHostItemStyle(style.getStyle());
    if (isHostPopUp())
        DGPopUpSetItemStyle(getDialogId(), getItemId(0), hostPosition(index), hostStyle);
    else
        UCPopupSetItemTextStyle(getDialogId(), getItemId(0), hostPosition(index), hostStyle);
}

std::uint32_t PopupMenu::getKind() const
{
    return isHostPopUp() ? PopUpKind : UserControlKind;
}

std::unique_ptr<ControlObserver> PopupMenu::createObserver()
{
    if (isHostPopUp())
        return std::make_unique<DGObserver>();
    return std::make_unique<UCObserver>();
}

void PopupMenu::attach(DG::Panel& panel)
{
    if (isHostPopUp()) {
        hostPopUp = std::make_shared<DG::PopUp>(panel, getItemId(0));
        return;
    }
    hostUserControl = std::make_shared<UC::PopupMenu>(panel, getItemId(0));
    // The menu type also sets how the user-control button is drawn; select relies on the same type
    // for what it writes into the button.
    UCPopupSetControlKind(getDialogId(), getItemId(0), static_cast<std::int16_t>(menuType));
}

void PopupMenu::detach()
{
    if (isHostPopUp())
        hostPopUp.reset();
    else
        hostUserControl.reset();
}

std::int32_t PopupMenu::getMenuType() const
{
    return menuType;
}

bool PopupMenu::isHostPopUp() const
{
    return menuType == HostPopUp;
}

String PopupMenu::getSelectedText() const
{
    return getText(getSelected(0), 0);
}

Colour PopupMenu::getItemColour(std::int16_t) const
{
    // No entry colour is kept, so the default Colour is answered whatever the index.
    return Colour();
}

std::int64_t PopupMenu::getUserData(std::int16_t index) const
{
    if (!isValidIndex(index, 0))
        return 0;
    if (isHostPopUp())
        return DGPopUpGetItemUserData(getDialogId(), getItemId(0), hostPosition(index));
    return UCPopupGetItemData(getDialogId(), getItemId(0), hostPosition(index));
}

String PopupMenu::selectText(const String& text, std::int16_t fallback)
{
    String result = text;
    std::int16_t index = findText(text);
    if (index == -1) {
        // With four entries and fallback 10 this picks 3. In an empty menu, or with a negative
        // fallback, the index is invalid: nothing is selected and the empty text is returned.
        index = std::min<std::int16_t>(fallback, static_cast<std::int16_t>(getItemCount() - 1));
        result = getText(index, 0);
    }
    select(true, index);
    return result;
}

void PopupMenu::select(bool, std::int16_t index)
{
    if (!isValidIndex(index, 0))
        return;
    const std::int16_t dialogId = getDialogId();
    const std::int16_t itemId = getItemId(0);
    if (isHostPopUp()) {
        DGPopUpSelectItem(dialogId, itemId, hostPosition(index));
        return;
    }
    // Cached before the host call so getSelected answers this index until publish clears it.
    cachedSelection = index;
    UCPopupSelectItem(dialogId, itemId, hostPosition(index));
    // The host leaves the check marks and the button to the program. Counted
    // wider than the host's 16 bits, so that a full menu ends the loop.
    for (std::int32_t position = 1; position <= getItemCount(); ++position)
        UCPopupUncheckItem(dialogId, itemId, static_cast<std::int16_t>(position));
    UCPopupCheckItem(dialogId, itemId, hostPosition(index));
    // Types 0 and 2 put the entry's text on the button.
    if (menuType == 0 || menuType == 2)
        UCPopupSetButtonText(dialogId, itemId, getText(index, 0).toUniString());
    // Types 0 and 1 put the entry's icon on the button; an empty image passes null and clears it.
    if (menuType == 0 || menuType == 1) {
        const Image image = getIcon(index, 0);
        const DG::Icon icon = image.toHostIcon();
        UCPopupSetButtonIcon(dialogId, itemId, image.isEmpty() ? nullptr : &icon);
    }
}

// Entries have no colour of their own, so this does nothing.
void PopupMenu::setItemColour(const Colour&, std::int16_t) {}

void PopupMenu::setUserData(std::int64_t value, std::int16_t index)
{
    if (!isValidIndex(index, 0))
        return;
    if (isHostPopUp())
        DGPopUpSetItemUserData(getDialogId(), getItemId(0), hostPosition(index), value);
    else
        UCPopupSetItemData(getDialogId(), getItemId(0), hostPosition(index), value);
}

bool PopupMenu::appendItem(const String& text, std::int32_t iconId, std::int64_t userData)
{
    // Inserting after -1 appends, so rbegin reaches the new entry.
    if (!insertItems(-1, 1))
        return false;
    const iterator last = rbegin(0);
    Node& node = *last;
    node.setText(text);
    // Icon ids of 0 or below and user data of 0 are left unset on the new entry.
    if (iconId > 0)
        node.setIcon(Image(iconId));
    if (userData != 0)
        node.setUserData(userData);
    return true;
}

bool PopupMenu::appendItems(std::int16_t count)
{
    return insertItems(-1, count);
}

bool PopupMenu::deleteItems(std::int16_t from, std::int16_t count)
{
    // The callback receives the count actually cut, which stops at the menu's end.
    return deleteEntries(*this, from, count, [this, from](std::int16_t cut) {
        // The stores shrink before the host entries go.
        resizeStores(static_cast<std::int16_t>(getItemCount() - cut), 1);
        // The last first: the host then moves none of the entries left, so
        // that emptying a long menu costs a step per entry.
        for (std::int16_t step = cut; step > 0; --step) {
            // From 2 with a cut of 3 this deletes host positions 5, 4 and 3 in that order.
            const std::int16_t position = hostPosition(static_cast<std::int16_t>(from + step - 1));
            if (isHostPopUp())
                DGPopUpDeleteItem(getDialogId(), getItemId(0), position);
            else
                UCPopupDeleteItem(getDialogId(), getItemId(0), position);
        }
    });
}

bool PopupMenu::insertItems(std::int16_t after, std::int16_t count)
{
    // A negative count fails and zero succeeds without touching the host, so callers can pass an
    // empty batch.
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    // Checked before any change, so a failed call inserts nothing.
    if (!hasRoomFor(getItemCount(), count))
        return false;
    const std::int16_t position = insertPosition(after);
    resizeStores(static_cast<std::int16_t>(getItemCount() + count), 1);
    for (std::int16_t step = 0; step < count; ++step) {
        // Every entry of the batch is inserted at the same host position; the dialog pop-up takes
        // -1 directly, while the user-control pop-up needs its append call for it.
        if (isHostPopUp())
            DGPopUpInsertItem(getDialogId(), getItemId(0), position);
        else if (position == -1)
            UCPopupAppendItem(getDialogId(), getItemId(0));
        else
            UCPopupInsertItem(getDialogId(), getItemId(0), position);
    }
    return true;
}

bool PopupMenu::insertSeparator(std::int16_t after)
{
    // A separator takes a position and a store slot like an entry, so it counts toward the limit.
    if (!hasRoomFor(getItemCount(), 1))
        return false;
    const std::int16_t position = insertPosition(after);
    resizeStores(static_cast<std::int16_t>(getItemCount() + 1), 1);
    if (isHostPopUp())
        DGPopUpInsertSeparator(getDialogId(), getItemId(0), position);
    else
        UCPopupInsertSeparator(getDialogId(), getItemId(0), position);
    return true;
}

std::int16_t PopupMenu::insertPosition(std::int16_t after) const
{
    // An invalid after, including -1, means the end.
    return isValidIndex(after, 0) ? hostPosition(after) : static_cast<std::int16_t>(-1);
}

std::int16_t PopupMenu::findText(const String& text) const
{
    // Scans from the last entry down, so duplicates resolve to the highest index and an empty menu
    // answers -1.
    for (std::int16_t index = static_cast<std::int16_t>(getItemCount() - 1); index >= 0; --index)
        if (getText(index, 0) == text)
            return index;
    return -1;
}

}  // namespace orvanta
