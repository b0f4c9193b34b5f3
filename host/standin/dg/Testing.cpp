/*
 * Drives the in-memory dialog model for tests as a user would, and answers questions about its
 * state. Most actions first check that the dialog is reachable and the item shown and enabled.
 * They then change the item's state and notify the item's or panel's observers with the matching
 * events, in a fixed order. Because observers may close dialogs or delete items, actions re-find
 * the item after notifying before touching it again. Dump renders a dialog as text for
 * comparisons, and a modal driver stands in for the user of modal dialogs and alerts.
 */
#include "standin/dg/Testing.h"

#include "host/dg/Button.h"
#include "host/dg/CheckBox.h"
#include "standin/dg/DialogModel.h"
#include "host/dg/ListBox.h"
#include "host/dg/NormalTab.h"
#include "host/dg/Splitter.h"
#include "host/dg/IconItem.h"
#include "host/dg/IntEdit.h"
#include "host/dg/Panel.h"
#include "host/dg/PopUp.h"
#include "standin/dg/PopUpEntries.h"
#include "host/dg/RadioButton.h"
#include "host/dg/StaticText.h"
#include "host/dg/TextEdit.h"
#include "host/dg/UserControl.h"
#include "host/dg/UserItem.h"
#include "standin/vbal/Testing.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace DG {

namespace {

DialogModel& model()
{
    return DialogModel::get();
}

// The item a user can act on: the dialog reachable, the item shown and enabled.
ItemState* reachableItem(std::int16_t dialId, std::int16_t itemId)
{
    // Reachability is decided by the model and checked before any item lookup.
    if (!model().isReachable(dialId))
        return nullptr;
    ItemState* item = model().findItem(dialId, itemId, nullptr);
    // Hidden or disabled items cannot take input; the action calls then fail.
    if (item == nullptr || !item->visible || !item->enabled)
        return nullptr;
    return item;
}

bool isEdit(const ItemState& item)
{
    // The three item types that take typed text and keyboard focus.
    return item.type == ItemType::TextEdit || item.type == ItemType::MultiLineEdit || item.type == ItemType::IntEdit;
}

bool isStaticText(const ItemState& item)
{
    return item.type == ItemType::LeftText || item.type == ItemType::CenterText || item.type == ItemType::RightText;
}

// Moves the keyboard focus to an item as a user's click would, telling the
// item that had it and then the item that gets it.
void takeFocus(std::int16_t dialId, std::int16_t itemId)
{
    DialogModel::Record* record = model().findDialog(dialId);
    // An item that already has focus gets no events.
    if (record == nullptr || record->state.focus == itemId)
        return;
    const std::int16_t previous = record->state.focus;
    record->state.focus = itemId;
    // focus 0 means no item had it, so only the gain event is sent.
    if (previous != 0) {
        const ItemFocusEvent lost{Item{dialId, previous}};
        model().notifyItem<ItemObserver>(dialId, previous,
                                         [&](ItemObserver& observer) { observer.ItemFocusLost(lost); });
    }
    const ItemFocusEvent gained{Item{dialId, itemId}};
    model().notifyItem<ItemObserver>(dialId, itemId, [&](ItemObserver& observer) { observer.ItemFocusGained(gained); });
}

// Decodes UTF-8 into UTF-16 code units, as the host hands characters over.
std::vector<std::uint16_t> utf16(const std::string& text)
{
    // The lead byte selects the sequence length and its payload bits, and each following byte adds
    // 6 bits. Code points from 0x10000 up become a surrogate pair. For example, U+1F600 minus
    // 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::uint32_t code = byte;
        std::size_t length = 1;
        if (byte >= 0xF0) {
            code = byte & 0x07;
            length = 4;
        } else if (byte >= 0xE0) {
            code = byte & 0x0F;
            length = 3;
        } else if (byte >= 0xC0) {
            code = byte & 0x1F;
            length = 2;
        }
        // Stops at the end of the text, so a sequence cut short uses only the bits read so far.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Advances by the full length even past the end; the loop condition then ends the scan.
        i += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
    }
    return units;
}

std::string utf8(std::uint16_t unit)
{
    // Encodes one UTF-16 unit as one to three bytes. For example, 0xE9 gives 0xC3 0xA9.
    std::string bytes;
    if (unit < 0x80) {
        bytes += static_cast<char>(unit);
    } else if (unit < 0x800) {
        bytes += static_cast<char>(0xC0 | (unit >> 6));
        bytes += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | (unit >> 12));
        bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (unit & 0x3F));
    }
    return bytes;
}

bool parseInt(const std::string& text, std::int32_t* value)
{
    // Accepts only a whole decimal number that fits 32 bits: "12" and "-5" pass, while "12a", ""
    // and "+3" fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return error == std::errc() && end == text.data() + text.size();
}

// Tells an edit's observers that its text or value changed.
void notifyEditChange(std::int16_t dialId, std::int16_t itemId, ItemType type, std::int32_t previousValue)
{
    // Integer edits send their previous value. Text edit events carry no old text.
    if (type == ItemType::IntEdit) {
        const IntEditChangeEvent event{Item{dialId, itemId}, previousValue};
        model().notifyItem<IntEditObserver>(dialId, itemId,
                                            [&](IntEditObserver& observer) { observer.IntEditChanged(event); });
    } else {
        const TextEditChangeEvent event{Item{dialId, itemId}};
        model().notifyItem<TextEditBaseObserver>(
            dialId, itemId, [&](TextEditBaseObserver& observer) { observer.TextEditChanged(event); });
    }
}

void notifyUserControl(std::int16_t dialId, std::int16_t itemId, std::int32_t previousValue)
{
    const UserControlChangeEvent event{Item{dialId, itemId}, previousValue};
    model().notifyItem<UserControlObserver>(dialId, itemId,
                                            [&](UserControlObserver& observer) { observer.UserControlChanged(event); });
}

void notifyClick(std::int16_t dialId, std::int16_t itemId, const ItemState& item)
{
    const Item source{dialId, itemId};
    // Only buttons, static texts, icons and user items get a click event; any other type sends
    // nothing.
    if (item.type == ItemType::Button) {
        const ButtonClickEvent event{source};
        model().notifyItem<ButtonItemObserver>(dialId, itemId,
                                               [&](ButtonItemObserver& observer) { observer.ButtonClicked(event); });
    } else if (isStaticText(item)) {
        const StaticTextClickEvent event{source};
        model().notifyItem<StaticTextObserver>(
            dialId, itemId, [&](StaticTextObserver& observer) { observer.StaticTextClicked(event); });
    } else if (item.type == ItemType::Icon) {
        const ImageClickEvent event{source};
        model().notifyItem<ImageObserver>(dialId, itemId,
                                          [&](ImageObserver& observer) { observer.ImageClicked(event); });
    } else if (item.type == ItemType::UserItem) {
        const UserItemClickEvent event{source, {}};
        model().notifyItem<UserItemObserver>(dialId, itemId,
                                             [&](UserItemObserver& observer) { observer.UserItemClicked(event); });
    }
}

std::string quoted(const std::string& text)
{
    // Backslash-escapes quotes and backslashes and writes a newline as \n, so each dumped item
    // stays on one line. For example, a"b becomes "a\"b".
    std::string result = "\"";
    for (char character : text) {
        if (character == '"' || character == '\\')
            result += '\\';
        if (character == '\n')
            result += "\\n";
        else
            result += character;
    }
    return result + "\"";
}

const char* panelTypeName(PanelType type)
{
    switch (type) {
    case PanelType::Modal:
        return "modal";
    case PanelType::Palette:
        return "palette";
    case PanelType::TabPage:
        return "tab page";
    }
    // Any type not listed prints as "panel".
    return "panel";
}

void dumpEntries(std::ostringstream& out, const ItemState& item)
{
    // Prints the selection and count, then the entries separated by |. Separators print as -, the
    // selected entry is starred and checked entries carry [x]. For example: selected 2 of 3: "A" |
    // *"B" disabled | -.
    out << " selected " << item.selected << " of " << item.entries.size() << ":";
    // The same per-kind disabled bit that PopUpEntries::isChoosable uses.
    const std::int16_t disabledBit = item.type == ItemType::UCPopup ? 1 : 2;
    for (std::size_t i = 0; i < item.entries.size(); ++i) {
        const PopUpEntry& entry = item.entries[i];
        out << (i == 0 ? " " : " | ");
        if (entry.separator) {
            out << "-";
            continue;
        }
        if (static_cast<std::int16_t>(i + 1) == item.selected)
            out << "*";
        if (entry.checked)
            out << "[x]";
        out << quoted(entry.text);
        if ((entry.status & disabledBit) != 0)
            out << " disabled";
        if (!entry.icon.IsEmpty())
            out << " " << entry.icon.Describe();
        if (entry.userData != 0)
            out << " data " << entry.userData;
    }
}

// A list's header, tab fields (with the item shown on each) and rows.
void dumpList(std::ostringstream& out, const ListBoxState& list)
{
    out << " " << list.rows.size() << " rows";
    if (!list.header.empty()) {
        out << "\n    header";
        for (const ListHeaderItem& header : list.header)
            out << " " << quoted(header.text) << " " << header.size;
    }
    out << "\n    tabs";
    for (const ListTab& tab : list.tabs) {
        out << " [" << tab.begin << ".." << tab.end;
        if (tab.disabled)
            out << " disabled";
        if (tab.ownerDrawn)
            out << " owner-drawn";
        if (tab.dialItem != 0)
            out << " item " << tab.dialItem;
        out << "]";
    }
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const ListRow& row = list.rows[i];
        // Rows are numbered from 1, and selected rows are marked with *.
        out << "\n    " << (i + 1) << (row.selected ? " *" : "  ");
        for (const ListCell& cell : row.cells) {
            out << " " << quoted(cell.text);
            if (!cell.icon.IsEmpty())
                out << " " << cell.icon.Describe();
        }
        if (row.userData != 0)
            out << " data " << row.userData;
        if (row.status != 0)
            out << " status " << row.status;
    }
}

void dumpItem(std::ostringstream& out, const ItemState& item, std::int16_t focus)
{
    // Each line gives the id, the type name and the rect as left,top widthxheight, then
    // type-specific state, then trailing flags.
    out << "  " << item.id << " " << GetItemTypeName(item.type) << " (" << item.rect.left << "," << item.rect.top << " "
        << item.rect.GetWidth() << "x" << item.rect.GetHeight() << ")";
    switch (item.type) {
    case ItemType::IntEdit:
        out << " " << item.value;
        // The range is printed only when it is narrower than the full 32-bit range.
        if (item.minValue != INT32_MIN || item.maxValue != INT32_MAX)
            out << " [" << item.minValue << ".." << item.maxValue << "]";
        break;
    case ItemType::CheckBox:
        out << " " << quoted(item.text) << (item.value != 0 ? " checked" : " unchecked");
        break;
    case ItemType::RadioButton:
        out << " " << quoted(item.text) << " group " << item.radioGroup << (item.value != 0 ? " checked" : "");
        break;
    case ItemType::RollDown:
        out << " " << quoted(item.text) << (item.value != 0 ? " open" : " closed");
        break;
    case ItemType::UserControl:
        out << " value " << item.value;
        // A negative attributeControlType is not printed.
        if (item.attributeControlType >= 0)
            out << " attribute chooser " << item.attributeControlType;
        break;
    case ItemType::PopUp:
        dumpEntries(out, item);
        break;
    case ItemType::UCPopup:
        out << " button " << quoted(item.buttonText);
        if (!item.buttonIcon.IsEmpty())
            out << " " << item.buttonIcon.Describe();
        dumpEntries(out, item);
        break;
    case ItemType::NormalTab:
    case ItemType::SimpleTab:
        // Tab controls keep their tabs in entries, and selectedTab counts from 1.
        out << " tab " << item.selectedTab << " of " << item.entries.size();
        for (const PopUpEntry& tab : item.entries)
            out << " " << quoted(tab.text);
        break;
    case ItemType::ListBox:
        dumpList(out, item.list);
        break;
    default:
        out << " " << quoted(item.text);
        break;
    }
    if (!item.image.IsEmpty())
        out << " " << item.image.Describe();
    if (!item.enabled)
        out << " disabled";
    if (!item.visible)
        out << " hidden";
    if (item.id == focus)
        out << " focus";
    out << "\n";
}

}  // namespace

std::int16_t ModalDriver::AnswerAlert(const AlertRecord&)
{
    // An alert gets answer 0 unless a driver answers otherwise.
    return 0;
}

FunctionDriver::FunctionDriver(std::function<void(std::int16_t)> run,
                               std::function<std::int16_t(const AlertRecord&)> answer)
    : run(std::move(run)), answer(std::move(answer))
{
}

void FunctionDriver::RunDialog(std::int16_t dialId)
{
    // With no run function set, running a dialog does nothing here.
    if (run)
        run(dialId);
}

std::int16_t FunctionDriver::AnswerAlert(const AlertRecord& alert)
{
    // Without an answer function every alert gets 0.
    return answer ? answer(alert) : 0;
}

// Installs the driver and keeps the one it replaced.
ScopedModalDriver::ScopedModalDriver(ModalDriver& driver) : previous(Testing::SetModalDriver(&driver)) {}

ScopedModalDriver::~ScopedModalDriver()
{
    // Puts back the replaced driver, so nested scopes unwind in order and the innermost driver is
    // active until its scope ends.
    Testing::SetModalDriver(previous);
}

ModalDriver* Testing::SetModalDriver(ModalDriver* driver)
{
    ModalDriver* previous = model().driver;
    model().driver = driver;
    return previous;
}

ModalDriver* Testing::GetModalDriver()
{
    return model().driver;
}

const std::vector<RunRecord>& Testing::GetRunRecords()
{
    return model().runs;
}

const AlertRecord* Testing::GetShownAlert()
{
    return model().shownAlert;
}

std::vector<std::int16_t> Testing::GetOpenDialogs()
{
    return model().getOpenDialogs();
}

std::int16_t Testing::GetTopDialog()
{
    const auto& open = model().getOpenDialogs();
    // The last dialog in the open list is taken as the top one; 0 when none is open.
    return open.empty() ? 0 : open.back();
}

bool Testing::IsDialogOpen(std::int16_t dialId)
{
    const DialogModel::Record* record = model().findDialog(dialId);
    return record != nullptr && record->state.open;
}

std::vector<std::int16_t> Testing::GetDialogs()
{
    return model().getDialogs();
}

const DialogState* Testing::FindDialog(std::int16_t dialId)
{
    const DialogModel::Record* record = model().findDialog(dialId);
    return record == nullptr ? nullptr : &record->state;
}

const ItemState* Testing::FindItem(std::int16_t dialId, std::int16_t itemId)
{
    return model().findItem(dialId, itemId, nullptr);
}

std::int16_t Testing::FindDialogByResource(std::int16_t resourceId)
{
    const auto dialogs = model().getDialogs();
    // Searches from the back of the model's list, so when two dialogs come from one resource, the
    // later one is answered.
    for (auto id = dialogs.rbegin(); id != dialogs.rend(); ++id)
        if (model().findDialog(*id)->state.resourceId == resourceId)
            return *id;
    return 0;
}

std::int16_t Testing::GetCheckedRadio(std::int16_t dialId, std::int16_t group)
{
    const DialogModel::Record* record = model().findDialog(dialId);
    if (record == nullptr)
        return 0;
    // The first checked radio of the group in item order; 0 when none is checked.
    for (const ItemState& item : record->state.items)
        if (item.type == ItemType::RadioButton && item.radioGroup == group && item.value != 0)
            return item.id;
    return 0;
}

std::int32_t Testing::GetItemObserverCount(std::int16_t dialId, std::int16_t itemId)
{
    return model().countItemObservers(dialId, itemId);
}

std::int32_t Testing::GetPanelObserverCount(std::int16_t dialId)
{
    const DialogModel::Record* record = model().findDialog(dialId);
    return record == nullptr ? 0 : static_cast<std::int32_t>(record->panelObservers.size());
}

std::string Testing::Dump(std::int16_t dialId)
{
    const DialogModel::Record* record = model().findDialog(dialId);
    if (record == nullptr)
        return "no dialog " + std::to_string(dialId) + "\n";
    const DialogState& state = record->state;
    std::ostringstream out;
    // The header line gives id, title, resource, panel kind, open state and size.
    out << "dialog " << state.id << " " << quoted(state.title) << " (resource " << state.resourceId << ", "
        << panelTypeName(state.type) << (state.open ? ", open" : ", closed") << ") " << state.width << "x"
        << state.height << "\n";
    for (const ItemState& item : state.items) {
        dumpItem(out, item, state.focus);
        // An attribute list drawn over a list box shows its own rows.
        if (item.type == ItemType::ListBox)
            out << VBAL::Testing::DumpRows(dialId, item.id, "    ");
    }
    return out.str();
}

bool Testing::Click(std::int16_t dialId, std::int16_t itemId)
{
    ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr)
        return false;
    // Dispatches by type as a mouse click would. Check boxes and roll-downs toggle, radio buttons
    // check, and edits only take focus. Other types refuse the click.
    switch (item->type) {
    case ItemType::Button:
    case ItemType::LeftText:
    case ItemType::CenterText:
    case ItemType::RightText:
    case ItemType::Icon:
    case ItemType::UserItem:
        notifyClick(dialId, itemId, *item);
        return true;
    case ItemType::CheckBox:
    case ItemType::RollDown:
        return Toggle(dialId, itemId);
    case ItemType::RadioButton:
        return Check(dialId, itemId);
    case ItemType::TextEdit:
    case ItemType::MultiLineEdit:
    case ItemType::IntEdit:
        takeFocus(dialId, itemId);
        return true;
    default:
        return false;
    }
}

bool Testing::DoubleClick(std::int16_t dialId, std::int16_t itemId)
{
    ItemState* item = reachableItem(dialId, itemId);
    // Only static texts, icons and user items take a double click.
    if (item == nullptr || !(isStaticText(*item) || item->type == ItemType::Icon || item->type == ItemType::UserItem))
        return false;
    // The type is kept because the click observers may delete the item, after which the item
    // pointer is not used for this.
    const ItemType type = item->type;
    // The single click is sent before the double click.
    notifyClick(dialId, itemId, *item);
    // If the click removed the item or made it unreachable, the double-click event is dropped, but
    // the action still counts as done.
    if (reachableItem(dialId, itemId) == nullptr)
        return true;
    const Item source{dialId, itemId};
    if (type == ItemType::Icon) {
        const ImageDoubleClickEvent event{source};
        model().notifyItem<ImageObserver>(dialId, itemId,
                                          [&](ImageObserver& observer) { observer.ImageDoubleClicked(event); });
    } else if (type == ItemType::UserItem) {
        const UserItemDoubleClickEvent event{source, {}};
        model().notifyItem<UserItemObserver>(
            dialId, itemId, [&](UserItemObserver& observer) { observer.UserItemDoubleClicked(event); });
    } else {
        const StaticTextDoubleClickEvent event{source};
        model().notifyItem<StaticTextObserver>(
            dialId, itemId, [&](StaticTextObserver& observer) { observer.StaticTextDoubleClicked(event); });
    }
    return true;
}

bool Testing::TypeText(std::int16_t dialId, std::int16_t itemId, const std::string& text)
{
    ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr || !isEdit(*item))
        return false;
    // Focus moves before any character is entered, so its observers run first.
    takeFocus(dialId, itemId);
    // An integer edit is typed over as a whole: the user selects the number first.
    std::string typed;
    // Each UTF-16 unit is offered to ItemCharEntered, and any observer may deny it by setting
    // deny.
    for (std::uint16_t unit : utf16(text)) {
        bool deny = false;
        const CharEnterEvent entered{Item{dialId, itemId}, unit};
        model().notifyItem<ItemObserver>(dialId, itemId,
                                         [&](ItemObserver& observer) { observer.ItemCharEntered(entered, &deny); });
        // The item is re-found after the observers. If they removed it, the rest of the text is
        // dropped.
        item = model().findItem(dialId, itemId, nullptr);
        if (item == nullptr)
            return true;
        if (deny)
            continue;
        // For integer edits, accepted units build the number text from scratch. The value changes
        // only while that text parses: typing "-5" leaves the value alone at "-" and then sets -5.
        if (item->type == ItemType::IntEdit) {
            typed += utf8(unit);
            std::int32_t value = 0;
            const std::int32_t previous = item->value;
            if (!parseInt(typed, &value))
                continue;
            // The value is clamped into min..max, with a max below min raised to min so clamp's
            // precondition holds. For example, a range of 0..100 with 250 typed gives 100.
            item->value = std::clamp(value, item->minValue, std::max(item->minValue, item->maxValue));
            // Notifies only on an actual change, passing the old value.
            if (item->value != previous)
                notifyEditChange(dialId, itemId, item->type, previous);
        } else {
            // Text edits append the unit and notify on every accepted unit.
            item->text += utf8(unit);
            notifyEditChange(dialId, itemId, item->type, 0);
        }
    }
    return true;
}

bool Testing::SetText(std::int16_t dialId, std::int16_t itemId, const std::string& text)
{
    ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr || !isEdit(*item))
        return false;
    // Integer edits go through SetValue, which takes focus and clamps. Text that is not a whole
    // number fails with no change and no focus move.
    if (item->type == ItemType::IntEdit) {
        std::int32_t value = 0;
        return parseInt(text, &value) && SetValue(dialId, itemId, value);
    }
    takeFocus(dialId, itemId);
    // The item is re-found because the focus observers may have removed it.
    item = model().findItem(dialId, itemId, nullptr);
    // The same text counts as success but sends no change event.
    if (item == nullptr || item->text == text)
        return item != nullptr;
    item->text = text;
    notifyEditChange(dialId, itemId, item->type, 0);
    return true;
}

bool Testing::SetValue(std::int16_t dialId, std::int16_t itemId, std::int32_t value)
{
    ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr)
        return false;
    // User controls take any value, unclamped and without a focus move, and notify only when it
    // differs.
    if (item->type == ItemType::UserControl) {
        const std::int32_t previous = item->value;
        item->value = value;
        if (previous != value)
            notifyUserControl(dialId, itemId, previous);
        return true;
    }
    if (item->type != ItemType::IntEdit)
        return false;
    takeFocus(dialId, itemId);
    // The item is re-found after the focus events; if it is gone, the call still succeeds.
    item = model().findItem(dialId, itemId, nullptr);
    if (item == nullptr)
        return true;
    const std::int32_t previous = item->value;
    // Clamped as in TypeText. For example, 0..100 with value -7 gives 0, and no event is sent if
    // the value was already 0.
    item->value = std::clamp(value, item->minValue, std::max(item->minValue, item->maxValue));
    if (item->value != previous)
        notifyEditChange(dialId, itemId, item->type, previous);
    return true;
}

bool Testing::Choose(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    ItemState* item = reachableItem(dialId, itemId);
    // The entry must exist, must not be a separator and must not carry its kind's disabled bit.
    if (item == nullptr || (item->type != ItemType::PopUp && item->type != ItemType::UCPopup) ||
        !PopUpEntries::isChoosable(*item, position))
        return false;
    const std::int16_t previous = item->selected;
    // Choosing the current entry succeeds without an event.
    if (previous == position)
        return true;
    item->selected = position;
    // A user-control pop-up reports through the user control observer, with the previous selection
    // as the old value.
    if (item->type == ItemType::UCPopup) {
        notifyUserControl(dialId, itemId, previous);
    } else {
        const PopUpChangeEvent event{Item{dialId, itemId}, previous};
        model().notifyItem<PopUpObserver>(dialId, itemId,
                                          [&](PopUpObserver& observer) { observer.PopUpChanged(event); });
    }
    return true;
}

bool Testing::ChooseText(std::int16_t dialId, std::int16_t itemId, const std::string& text)
{
    const ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr)
        return false;
    // The first non-separator entry with exactly this text is picked. Choose still refuses it if
    // the item is not a pop-up or the entry is disabled.
    for (std::size_t i = 0; i < item->entries.size(); ++i)
        if (!item->entries[i].separator && item->entries[i].text == text)
            return Choose(dialId, itemId, static_cast<std::int16_t>(i + 1));
    return false;
}

bool Testing::Check(std::int16_t dialId, std::int16_t itemId)
{
    ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr || item->type != ItemType::RadioButton)
        return false;
    // An already checked radio succeeds without an event.
    if (item->value != 0)
        return true;
    // The radio that was checked in the group before (0 if none) goes into the event.
    const std::int16_t previous = GetCheckedRadio(dialId, item->radioGroup);
    // Clears every radio of the group before checking this one, so at most one is left checked.
    for (ItemState& other : model().findDialog(dialId)->state.items)
        if (other.type == ItemType::RadioButton && other.radioGroup == item->radioGroup)
            other.value = 0;
    item->value = 1;
    const RadioItemChangeEvent event{Item{dialId, itemId}, previous};
    model().notifyItem<RadioItemObserver>(dialId, itemId,
                                          [&](RadioItemObserver& observer) { observer.RadioItemChanged(event); });
    return true;
}

bool Testing::Toggle(std::int16_t dialId, std::int16_t itemId)
{
    ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr)
        return false;
    if (item->type == ItemType::CheckBox) {
        // The check box event carries the new state. A roll-down instead reports its old value
        // through the user control observer.
        item->value = item->value != 0 ? 0 : 1;
        const CheckItemChangeEvent event{Item{dialId, itemId}, item->value != 0};
        model().notifyItem<CheckItemObserver>(dialId, itemId,
                                              [&](CheckItemObserver& observer) { observer.CheckItemChanged(event); });
        return true;
    }
    if (item->type == ItemType::RollDown) {
        const std::int32_t previous = item->value;
        item->value = previous != 0 ? 0 : 1;
        notifyUserControl(dialId, itemId, previous);
        return true;
    }
    return false;
}

bool Testing::Resize(std::int16_t dialId, std::int16_t dh, std::int16_t dv)
{
    if (!model().isReachable(dialId))
        return false;
    DialogState& state = model().findDialog(dialId)->state;
    // Tab pages and dialogs that cannot grow refuse to resize.
    if (state.type == PanelType::TabPage || state.growType == NoGrow)
        return false;
    // Only the directions that can grow change, and never below the minimum. For example, width
    // 300, minimum 250 and dh -80 give 250.
    const std::int16_t width = (state.growType & HGrow) != 0
                                   ? std::max<std::int16_t>(state.minWidth, static_cast<std::int16_t>(state.width + dh))
                                   : state.width;
    const std::int16_t height =
        (state.growType & VGrow) != 0
            ? std::max<std::int16_t>(state.minHeight, static_cast<std::int16_t>(state.height + dv))
            : state.height;
    // The entered and exited events carry zero deltas.
    const PanelResizeEvent entered{dialId, true, 0, 0};
    model().notifyPanel(dialId, [&](PanelObserver& observer) { observer.PanelResizeEntered(entered); });
    // The dialog is re-found because the entered observers may close it. The resized event carries
    // the change actually applied after the minimum: 250 - 300 = -50 in the example above.
    if (DialogModel::Record* record = model().findDialog(dialId)) {
        const PanelResizeEvent resized{dialId, true, static_cast<std::int16_t>(width - record->state.width),
                                       static_cast<std::int16_t>(height - record->state.height)};
        record->state.width = width;
        record->state.height = height;
        model().notifyPanel(dialId, [&](PanelObserver& observer) { observer.PanelResized(resized); });
    }
    const PanelResizeEvent exited{dialId, true, 0, 0};
    model().notifyPanel(dialId, [&](PanelObserver& observer) { observer.PanelResizeExited(exited); });
    return true;
}

bool Testing::PressHotKey(std::int16_t dialId, std::int16_t keyCode, std::int16_t modifiers)
{
    if (!model().isReachable(dialId))
        return false;
    const DialogState& state = model().findDialog(dialId)->state;
    // With hot keys switched off no key is matched.
    if (!state.hotKeysEnabled)
        return false;
    // The first registered key whose code and modifiers both match exactly is used. The answer is
    // whether an observer marked it processed.
    for (const DialogState::HotKey& key : state.hotKeys)
        if (key.keyCode == keyCode && key.modifiers == modifiers) {
            const PanelHotKeyEvent event{dialId, key.id};
            bool processed = false;
            model().notifyPanel(dialId,
                                [&](PanelObserver& observer) { observer.PanelHotkeyPressed(event, &processed); });
            return processed;
        }
    return false;
}

bool Testing::CloseBox(std::int16_t dialId)
{
    // Requests a close with the Cancel result. Tab pages have no close box and refuse.
    if (!model().isReachable(dialId) || model().findDialog(dialId)->state.type == PanelType::TabPage)
        return false;
    model().requestClose(dialId, Cancel);
    return true;
}

bool Testing::Drop(std::int16_t dialId, std::int16_t x, std::int16_t y, std::int16_t* effect, bool* handled)
{
    if (!model().isReachable(dialId) || !model().findDialog(dialId)->state.dragAndDrop)
        return false;
    const PanelDropEvent event{dialId, x, y};
    std::int16_t answerEffect = 0;
    bool answerHandled = false;
    // Entered and over share the answer variables, which are then reset, so only the dropped
    // phase's answers reach the caller.
    model().notifyPanel(
        dialId, [&](PanelObserver& observer) { observer.PanelDragEntered(event, &answerEffect, &answerHandled); });
    model().notifyPanel(dialId,
                        [&](PanelObserver& observer) { observer.PanelDragOver(event, &answerEffect, &answerHandled); });
    answerEffect = 0;
    answerHandled = false;
    model().notifyPanel(dialId,
                        [&](PanelObserver& observer) { observer.PanelDropped(event, &answerEffect, &answerHandled); });
    if (effect != nullptr)
        *effect = answerEffect;
    if (handled != nullptr)
        *handled = answerHandled;
    return true;
}

bool Testing::Paint(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = model().findItem(dialId, itemId, nullptr);
    // No reachability check here, so hidden or disabled user items still get an update, with no
    // drawing context.
    if (item == nullptr || item->type != ItemType::UserItem)
        return false;
    const UserItemUpdateEvent event{Item{dialId, itemId}, nullptr};
    model().notifyItem<UserItemObserver>(dialId, itemId,
                                         [&](UserItemObserver& observer) { observer.UserItemUpdate(event); });
    return true;
}

namespace {

// The list box itemId of dialId when a user can reach it, else null.
ItemState* reachableList(std::int16_t dialId, std::int16_t itemId)
{
    ItemState* item = reachableItem(dialId, itemId);
    return item != nullptr && item->type == ItemType::ListBox ? item : nullptr;
}

bool hasCell(const ItemState& list, std::int16_t row, std::int16_t column)
{
    // The row must be within 1..rows and the column within 1..tab fields. Row checks pass column
    // 1, so a list without tab fields accepts no row.
    return row >= 1 && row <= static_cast<std::int16_t>(list.list.rows.size()) && column >= 1 &&
           column <= static_cast<std::int16_t>(list.list.tabs.size());
}

std::vector<bool> selectionOf(const ItemState& list)
{
    std::vector<bool> selection;
    for (const ListRow& row : list.list.rows)
        selection.push_back(row.selected);
    return selection;
}

// Notifies a selection change when the selection differs from before.
void notifySelection(std::int16_t dialId, std::int16_t itemId, const std::vector<bool>& before)
{
    const ItemState* item = model().findItem(dialId, itemId, nullptr);
    // The whole selection vector is compared, so reselecting the same rows sends nothing.
    if (item == nullptr || selectionOf(*item) == before)
        return;
    const ListBoxSelectionEvent event{Item{dialId, itemId}};
    model().notifyItem<ListBoxObserver>(dialId, itemId,
                                        [&](ListBoxObserver& observer) { observer.ListBoxSelectionChanged(event); });
}

// The click on a cell: the mouse offset lies just inside the cell.
ListBoxClickEvent clickOn(const ItemState& list, std::int16_t dialId, std::int16_t row, std::int16_t column,
                          std::int16_t modifiers)
{
    const ListTab& tab = list.list.tabs[static_cast<std::size_t>(column - 1)];
    // The click lies one pixel inside the cell's top-left corner: x is the tab begin + 1, and y is
    // the header height + (row - 1) * row height + 1. For example, header 20, rows 16 and row 3
    // give y 53.
    return ListBoxClickEvent{Item{dialId, list.id},
                             row,
                             column,
                             static_cast<std::int16_t>(tab.begin + 1),
                             static_cast<std::int16_t>(list.list.headerHeight + (row - 1) * list.list.itemHeight + 1),
                             modifiers};
}

ListHeaderItem* reachableHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem)
{
    ItemState* item = reachableList(dialId, itemId);
    if (item == nullptr || headerItem < 1 || headerItem > static_cast<std::int16_t>(item->list.header.size()))
        return nullptr;
    return &item->list.header[static_cast<std::size_t>(headerItem - 1)];
}

}  // namespace

bool Testing::SelectListRows(std::int16_t dialId, std::int16_t itemId, const std::vector<std::int16_t>& rows)
{
    ItemState* item = reachableList(dialId, itemId);
    if (item == nullptr)
        return false;
    // Every row is checked first, so one bad row leaves the selection untouched. Duplicate rows
    // are harmless.
    for (std::int16_t row : rows)
        if (!hasCell(*item, row, 1))
            return false;
    const std::vector<bool> before = selectionOf(*item);
    for (ListRow& row : item->list.rows)
        row.selected = false;
    for (std::int16_t row : rows)
        item->list.rows[static_cast<std::size_t>(row - 1)].selected = true;
    notifySelection(dialId, itemId, before);
    return true;
}

bool Testing::ClickListCell(std::int16_t dialId, std::int16_t itemId, std::int16_t row, std::int16_t column,
                            std::int16_t modifiers)
{
    ItemState* item = reachableList(dialId, itemId);
    if (item == nullptr || !hasCell(*item, row, column))
        return false;
    const std::vector<bool> before = selectionOf(*item);
    // The event is built before the selection changes, from the list as clicked.
    const ListBoxClickEvent event = clickOn(*item, dialId, row, column, modifiers);
    ListRow& clicked = item->list.rows[static_cast<std::size_t>(row - 1)];
    // Command toggles the row, Shift adds it, and a plain click selects it alone. Command wins
    // when both are held.
    if ((modifiers & Command) != 0) {
        clicked.selected = !clicked.selected;
    } else if ((modifiers & Shift) != 0) {
        clicked.selected = true;
    } else {
        for (ListRow& other : item->list.rows)
            other.selected = false;
        clicked.selected = true;
    }
    // The selection change, if any, is sent before the click event.
    notifySelection(dialId, itemId, before);
    model().notifyItem<ListBoxObserver>(dialId, itemId,
                                        [&](ListBoxObserver& observer) { observer.ListBoxClicked(event); });
    return true;
}

bool Testing::DoubleClickListCell(std::int16_t dialId, std::int16_t itemId, std::int16_t row, std::int16_t column,
                                  std::int16_t modifiers)
{
    // A double click is a full single click followed by the double-click event, if the list and
    // cell still exist.
    if (!ClickListCell(dialId, itemId, row, column, modifiers))
        return false;
    const ItemState* item = reachableList(dialId, itemId);
    if (item == nullptr || !hasCell(*item, row, column))
        return true;
    const ListBoxClickEvent event = clickOn(*item, dialId, row, column, modifiers);
    model().notifyItem<ListBoxObserver>(dialId, itemId,
                                        [&](ListBoxObserver& observer) { observer.ListBoxDoubleClicked(event); });
    return true;
}

bool Testing::ClickListHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem)
{
    if (reachableHeader(dialId, itemId, headerItem) == nullptr)
        return false;
    // A click reports the header item as both source and destination, with no size change.
    const ListBoxHeaderEvent event{Item{dialId, itemId}, headerItem, headerItem, 0};
    model().notifyItem<ListBoxObserver>(dialId, itemId,
                                        [&](ListBoxObserver& observer) { observer.ListBoxHeaderItemClicked(event); });
    return true;
}

bool Testing::DragListHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem,
                             std::int16_t newPosition)
{
    // Both the dragged item and the target position must be existing header items.
    if (reachableHeader(dialId, itemId, headerItem) == nullptr ||
        reachableHeader(dialId, itemId, newPosition) == nullptr)
        return false;
    auto& header = model().findItem(dialId, itemId, nullptr)->list.header;
    const ListHeaderItem moved = header[static_cast<std::size_t>(headerItem - 1)];
    // Moving by erase then insert makes newPosition the final 1-based place. For example, with 4
    // headers, dragging 1 to 3 gives order 2, 3, 1, 4.
    header.erase(header.begin() + (headerItem - 1));
    header.insert(header.begin() + (newPosition - 1), moved);
    const ListBoxHeaderEvent event{Item{dialId, itemId}, headerItem, newPosition, 0};
    model().notifyItem<ListBoxObserver>(dialId, itemId,
                                        [&](ListBoxObserver& observer) { observer.ListBoxHeaderItemDragged(event); });
    return true;
}

bool Testing::ResizeListHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t change,
                               std::vector<std::int16_t>* answers)
{
    if (reachableHeader(dialId, itemId, headerItem) == nullptr)
        return false;
    const ListBoxHeaderEvent event{Item{dialId, itemId}, headerItem, headerItem, change};
    using Phase = void (ListBoxObserver::*)(const ListBoxHeaderEvent&, std::int16_t*);
    // The phases run in order. The size changes just before the resized phase, never below
    // minSize, and each phase's answer is collected.
    const Phase phases[] = {&ListBoxObserver::ListBoxHeaderItemResizeEntered,
                            &ListBoxObserver::ListBoxHeaderItemResized,
                            &ListBoxObserver::ListBoxHeaderItemResizeExited};
    for (Phase phase : phases) {
        if (phase == &ListBoxObserver::ListBoxHeaderItemResized)
            if (ListHeaderItem* header = reachableHeader(dialId, itemId, headerItem))
                header->size =
                    std::max<std::int16_t>(header->minSize, static_cast<std::int16_t>(header->size + change));
        std::int16_t answer = 0;
        model().notifyItem<ListBoxObserver>(dialId, itemId,
                                            [&](ListBoxObserver& observer) { (observer.*phase)(event, &answer); });
        if (answers != nullptr)
            answers->push_back(answer);
    }
    return true;
}

bool Testing::PaintListCell(std::int16_t dialId, std::int16_t itemId, std::int16_t row, std::int16_t column)
{
    const ItemState* item = model().findItem(dialId, itemId, nullptr);
    if (item == nullptr || item->type != ItemType::ListBox || !hasCell(*item, row, column) ||
        !item->list.tabs[static_cast<std::size_t>(column - 1)].ownerDrawn)
        return false;
    const ListCellUpdateEvent event{Item{dialId, itemId}, row, column, nullptr};
    model().notifyItem<ListBoxObserver>(dialId, itemId,
                                        [&](ListBoxObserver& observer) { observer.ListBoxTabFieldUpdate(event); });
    return true;
}

bool Testing::DragListRows(std::int16_t dialId, std::int16_t itemId, std::int16_t target, const std::int16_t* effect,
                           ListDragAnswers* answers)
{
    const ItemState* item = reachableList(dialId, itemId);
    // answers is required because the observers write into it.
    if (item == nullptr || !hasCell(*item, target, 1) || answers == nullptr)
        return false;
    // y is the target row's offset, computed as in clickOn; x is 1.
    ListBoxDragEvent event{
        Item{dialId, itemId},
        effect,
        1,
        static_cast<std::int16_t>(item->list.headerHeight + (target - 1) * item->list.itemHeight + 1),
        target,
        0};
    // canStart starts true, and any starting observer can veto, which ends the drag with success.
    answers->canStart = true;
    model().notifyItem<ListBoxDragSourceObserver>(dialId, itemId, [&](ListBoxDragSourceObserver& observer) {
        observer.ListBoxDragStarting(event, &answers->canStart);
    });
    if (!answers->canStart)
        return true;
    // The started and moved effects start from the caller's effect, or 0.
    answers->startedEffect = effect != nullptr ? *effect : 0;
    model().notifyItem<ListBoxDragSourceObserver>(dialId, itemId, [&](ListBoxDragSourceObserver& observer) {
        observer.ListBoxDragStarted(event, &answers->startedEffect, &answers->dragMenu);
    });
    // Default behaviour stays on unless a drop target turns it off.
    answers->defaultBehaviour = true;
    model().notifyItem<ListBoxDropTargetObserver>(dialId, itemId, [&](ListBoxDropTargetObserver& observer) {
        observer.ListBoxDragEntered(event, &answers->enteredEffect, &answers->defaultBehaviour, &answers->dragMenu);
    });
    answers->movedEffect = effect != nullptr ? *effect : 0;
    model().notifyItem<ListBoxDropTargetObserver>(dialId, itemId, [&](ListBoxDropTargetObserver& observer) {
        observer.ListBoxDragMoved(event, &answers->movedEffect, &answers->feedback);
    });
    model().notifyItem<ListBoxDropTargetObserver>(dialId, itemId, [&](ListBoxDropTargetObserver& observer) {
        observer.ListBoxDropped(event, &answers->droppedEffect);
    });
    // The ended event points at the effect the drop targets answered.
    const ListBoxDragEvent ended{Item{dialId, itemId}, &answers->droppedEffect, 0, 0, 0, 0};
    model().notifyItem<ListBoxDragSourceObserver>(
        dialId, itemId, [&](ListBoxDragSourceObserver& observer) { observer.ListBoxDragEnded(ended); });
    return true;
}

bool Testing::ClickTab(std::int16_t dialId, std::int16_t itemId, std::int16_t tab)
{
    ItemState* item = reachableItem(dialId, itemId);
    if (item == nullptr || (item->type != ItemType::NormalTab && item->type != ItemType::SimpleTab) || tab < 1 ||
        tab > static_cast<std::int16_t>(item->entries.size()))
        return false;
    // Simple tabs switch without any events.
    if (item->type == ItemType::SimpleTab) {
        item->selectedTab = tab;
        return true;
    }
    bool handled = false;
    const NormalTabClickEvent click{Item{dialId, itemId}, tab};
    model().notifyItem<NormalTabObserver>(
        dialId, itemId, [&](NormalTabObserver& observer) { observer.NormalTabClicked(click, &handled); });
    // The item is re-found after the click observers. A handled click, or a click on the current
    // tab, leaves the selection as it is.
    item = model().findItem(dialId, itemId, nullptr);
    if (item == nullptr || handled || item->selectedTab == tab)
        return true;
    // The change event carries the old tab.
    const NormalTabChangeEvent change{Item{dialId, itemId}, item->selectedTab};
    item->selectedTab = tab;
    model().notifyItem<NormalTabObserver>(dialId, itemId,
                                          [&](NormalTabObserver& observer) { observer.NormalTabChanged(change); });
    return true;
}

namespace {

ItemState* reachableSplitter(std::int16_t dialId, std::int16_t itemId)
{
    ItemState* item = reachableItem(dialId, itemId);
    return item != nullptr && item->type == ItemType::Splitter ? item : nullptr;
}

void notifySplitterDrag(std::int16_t dialId, std::int16_t itemId,
                        void (SplitterObserver::*phase)(const SplitterDragEvent&))
{
    const ItemState* item = model().findItem(dialId, itemId, nullptr);
    if (item == nullptr)
        return;
    // Every drag event carries the splitter's current left edge.
    const SplitterDragEvent event(Item{dialId, itemId}, item->rect.left);
    model().notifyItem<SplitterObserver>(dialId, itemId, [&](SplitterObserver& observer) { (observer.*phase)(event); });
}

}  // namespace

bool Testing::DragSplitter(std::int16_t dialId, std::int16_t itemId, std::int16_t dx, std::int16_t steps)
{
    // At least one step is needed.
    if (reachableSplitter(dialId, itemId) == nullptr || steps < 1)
        return false;
    notifySplitterDrag(dialId, itemId, &SplitterObserver::SplitterDragStarted);
    for (std::int16_t step = 1; step <= steps; ++step) {
        ItemState* item = model().findItem(dialId, itemId, nullptr);
        if (item == nullptr)
            return true;
        // The last step lands exactly; the others share dx evenly.
        const auto start = static_cast<std::int16_t>(item->rect.left);
        // For example, dx 10 in 3 steps moves 3, 3, then 10 - 6 = 4. Integer division truncates
        // toward zero, so -10 moves -3, -3, -4.
        const auto moved = static_cast<std::int16_t>(step == steps ? dx - (dx / steps) * (steps - 1) : dx / steps);
        item->rect.left = static_cast<std::int16_t>(start + moved);
        // The whole rect shifts, so the splitter keeps its width.
        item->rect.right = static_cast<std::int16_t>(item->rect.right + moved);
        notifySplitterDrag(dialId, itemId, &SplitterObserver::SplitterDragged);
    }
    notifySplitterDrag(dialId, itemId, &SplitterObserver::SplitterDragEnded);
    return true;
}

bool Testing::ClickSplitter(std::int16_t dialId, std::int16_t itemId, bool twice)
{
    if (reachableSplitter(dialId, itemId) == nullptr)
        return false;
    const SplitterClickEvent event{Item{dialId, itemId}};
    model().notifyItem<SplitterObserver>(dialId, itemId,
                                         [&](SplitterObserver& observer) { observer.SplitterClicked(event); });
    // The double click is sent only if the splitter is still reachable after the click.
    if (twice && reachableSplitter(dialId, itemId) != nullptr)
        model().notifyItem<SplitterObserver>(
            dialId, itemId, [&](SplitterObserver& observer) { observer.SplitterDoubleClicked(event); });
    return true;
}

void Testing::SetDefaultScaleFactor(double factor)
{
    model().defaultScaleFactor = factor;
}

void Testing::SetScaleFactor(std::int16_t dialId, double factor)
{
    // Ignored when the dialog does not exist.
    if (DialogModel::Record* record = model().findDialog(dialId))
        record->state.scaleFactor = factor;
}

void Testing::SetMonitorRect(const Rect& monitor)
{
    model().monitor = monitor;
}

const Diagnostics& Testing::GetDiagnostics()
{
    return model().diagnostics;
}

const std::vector<std::string>& Testing::GetDiagnosticLog()
{
    return model().diagnosticLog;
}

void Testing::Reset()
{
    // Clears the diagnostics, the log and the run records. Dialogs and the modal driver are kept.
    model().diagnostics = Diagnostics();
    model().diagnosticLog.clear();
    model().runs.clear();
}

}  // namespace DG
