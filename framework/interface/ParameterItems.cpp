/*
 * Builds the host attribute list items that each show and edit one cell of a parameter.
 * EditableItem is a row's entry: it keeps the parameter, label, icon, menu and cell, and makes its
 * ParametricItem on demand, choosing the item kind by the parameter's type code and checking the
 * matching parameter class. Each item pairs show, which puts a Setting into the host control, with
 * getSetting, which reads the host control into a new Setting marked modified for the observer to
 * write back. ItemArray holds the entries by row, replacing, erasing and refreshing them.
 */
#include "interface/ParameterItems.h"

#include "interface/MenuSetting.h"
#include "interface/ParameterEditListObserver.h"
#include "parameters/BooleanParameter.h"
#include "parameters/BooleanSetting.h"
#include "parameters/FillParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/Int32Setting.h"
#include "parameters/IntegerParameter.h"
#include "parameters/LengthParameter.h"
#include "parameters/LengthSetting.h"
#include "parameters/LineStyleParameter.h"
#include "parameters/PenParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/RealSetting.h"
#include "parameters/StringParameter.h"
#include "parameters/StringSetting.h"
#include "parameters/TitleParameter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace orvanta {

namespace {

// The bounds of an integer row: the 16-bit values its parameter holds, so
// that an entry beyond them is never stored wrapped.
constexpr double IntegerMinimum = -32768.0;
constexpr double IntegerMaximum = 32767.0;

// The result of getInt32 on a zero-initialised out value is returned as is; realOf and textOf
// below follow the same shape.
std::int32_t int32Of(const Setting& setting)
{
    std::int32_t value = 0;
    return setting.getInt32(value);
}

double realOf(const Setting& setting)
{
    double value = 0.0;
    return setting.getReal(value);
}

String textOf(const Setting& setting)
{
    String value;
    return setting.getText(value);
}

// Every getSetting result goes through here, so each Setting an item answers is in ModifiedState.
template <class Kind, class... Arguments>
std::unique_ptr<Setting> modified(Arguments&&... arguments)
{
    auto setting = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    setting->setState(Setting::ModifiedState);
    return setting;
}

// The name a row's item shows: the description, or the name without one.
String labelOf(const Parameter& parameter)
{
    return parameter.getDescription().isEmpty() ? parameter.getName() : parameter.getDescription();
}

}  // namespace

// Number and chooser items keep this empty default and ignore any menu; only StringItem and
// MenuItem react.
void ParametricItem::setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>&) {}

// ---- EditableItem ------------------------------------------------------------

EditableItem::EditableItem(Parameter* parameter, const String& label, const Image& icon, std::uint64_t arrayRow,
                           std::uint64_t arrayColumn, std::shared_ptr<ParameterEditList::ValueMenu> menu)
    : parameter(parameter), label(label), icon(icon), menu(std::move(menu)), arrayRow(arrayRow),
      arrayColumn(arrayColumn)
{
}

// A new item is made when a rebuild is asked or none exists yet, and only with a parameter; an
// entry without one keeps whatever item it had. Every call resets the list and reapplies a
// non-empty label and icon, which override the description-based name makeItem gave.
ParametricItem* EditableItem::getItem(ParameterEditList* list, bool rebuild)
{
    if ((rebuild || item == nullptr) && parameter != nullptr) {
        // The old item is dropped first, so its host item is destroyed before the replacement is
        // constructed.
        item.reset();
        item = makeItem();
    }
    if (item == nullptr)
        return nullptr;
    item->setList(list);
    // When asHostItem answers null, label and icon are not applied.
    if (VBAL::APIAttributeListItem* host = item->asHostItem()) {
        if (!label.isEmpty())
            host->SetName(label.toUniString());
        if (!icon.isEmpty())
            host->SetIcon(icon.toHostIcon());
    }
    return item.get();
}

// Expects a non-null parameter, which getItem checks. A type code whose parameter is not of the
// matching class, or an unknown code, gives null and the row shows nothing. For type 12: a menu
// with allowsCustom false gives a pop-up; allowsCustom true gives a text field with suggestions;
// no menu gives a plain text field.
std::shared_ptr<ParametricItem> EditableItem::makeItem() const
{
    const String name = labelOf(*parameter);
    std::shared_ptr<ParametricItem> made;
    switch (parameter->getType()) {
    case 1:
        if (dynamic_cast<IntegerParameter*>(parameter) == nullptr)
            return nullptr;
        // An integer row with any menu becomes a pop-up, whatever allowsCustom says.
        if (menu != nullptr)
            made = std::make_shared<MenuItem>(name, parameter, arrayRow, arrayColumn);
        else
            made = std::make_shared<IntItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 2:
        if (dynamic_cast<LengthParameter*>(parameter) == nullptr)
            return nullptr;
        made = std::make_shared<LengthItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 4:
        if (dynamic_cast<RealParameter*>(parameter) == nullptr)
            return nullptr;
        made = std::make_shared<RealItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 8:
        if (dynamic_cast<LineStyleParameter*>(parameter) == nullptr)
            return nullptr;
        made = std::make_shared<LineStyleItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 9:
        if (dynamic_cast<FinishParameter*>(parameter) == nullptr)
            return nullptr;
        made = std::make_shared<FinishItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 10:
        if (dynamic_cast<FillParameter*>(parameter) == nullptr)
            return nullptr;
        made = std::make_shared<FillItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 11:
        if (dynamic_cast<PenParameter*>(parameter) == nullptr)
            return nullptr;
        made = std::make_shared<PenItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 12:
        if (dynamic_cast<StringParameter*>(parameter) == nullptr)
            return nullptr;
        if (menu != nullptr && !menu->allowsCustom)
            made = std::make_shared<MenuItem>(name, parameter, arrayRow, arrayColumn);
        else
            made = std::make_shared<StringItem>(name, String(), menu != nullptr, parameter, arrayRow, arrayColumn);
        break;
    case 13:
        if (dynamic_cast<BooleanParameter*>(parameter) == nullptr)
            return nullptr;
        made = std::make_shared<BooleanItem>(name, parameter, arrayRow, arrayColumn);
        break;
    case 15:
        if (dynamic_cast<TitleParameter*>(parameter) == nullptr)
            return nullptr;
        // A title returns early at cell 0,0: it gets no menu and shows no value.
        return std::make_shared<TitleItem>(name, parameter);
    default:
        return nullptr;
    }
    // The menu is given before show because MenuItem::show matches against the menu's entries and
    // does nothing without one.
    made->setMenu(menu);
    // A null Setting from the parameter leaves the host item at its constructor value.
    if (const std::unique_ptr<Setting> value = parameter->makeSetting(arrayRow, arrayColumn))
        made->show(*value);
    return made;
}

// The menu is kept for the next makeItem; the current item only gets it through setMenu, so its
// kind stays until a rebuild (an IntItem given a menu stays an IntItem).
void EditableItem::setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>& value)
{
    menu = value;
    if (item != nullptr)
        item->setMenu(menu);
}

// The current item learns the new cell at once, but its shown value changes only when
// refreshValues reads the cell again.
void EditableItem::setValueIndex(std::uint64_t row, std::uint64_t column)
{
    arrayRow = row;
    arrayColumn = column;
    if (item != nullptr)
        item->setValueIndex(row, column);
}

// ---- ItemArray ----------------------------------------------------------------

void ParameterEditList::ItemArray::setEntry(Parameter* parameter, const String& label, const Image& icon,
                                            std::uint64_t arrayRow, std::uint64_t arrayColumn,
                                            const std::shared_ptr<ValueMenu>& menu, std::int16_t row)
{
    // A row without a place is ignored silently; replacing an entry drops the old entry together
    // with its item.
    if (hasPlace(row))
        entries[static_cast<std::size_t>(row)] =
            std::make_unique<EditableItem>(parameter, label, icon, arrayRow, arrayColumn, menu);
}

// last is clamped to the size, and an empty or inverted range does nothing. Example with 5
// entries: erase(3, 10) clamps last to 5, resets row 4 then row 3, and then erases rows 3 and 4.
void ParameterEditList::ItemArray::erase(std::size_t first, std::size_t last)
{
    last = std::min(last, entries.size());
    if (first >= last)
        return;
    // Last to first: the host items leave their lists and groups in the
    // reverse order they joined them, each at once.
    for (std::size_t row = last; row-- > first;)
        entries[row].reset();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(first),
                  entries.begin() + static_cast<std::ptrdiff_t>(last));
}

// getItem is called without rebuild, so existing items are reused and only missing ones are made;
// each then shows its parameter's cell again. Entries that are null or make no item are skipped.
void ParameterEditList::ItemArray::refreshValues(ParameterEditList& list)
{
    for (const std::unique_ptr<EditableItem>& entry : entries) {
        if (entry == nullptr)
            continue;
        ParametricItem* item = entry->getItem(&list, false);
        if (item == nullptr)
            continue;
        if (const std::unique_ptr<Setting> value =
                item->getParameter()->makeSetting(item->getArrayRow(), item->getArrayColumn()))
            item->show(*value);
    }
}

// Callers get null for a row without a place and must check it.
EditableItem* ParameterEditList::ItemArray::at(std::int16_t row) const
{
    return hasPlace(row) ? entries[static_cast<std::size_t>(row)].get() : nullptr;
}

// ---- Numbers -----------------------------------------------------------------

IntItem::IntItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListIntItem(label.toUniString(), DG::Icon(), IntegerMinimum, IntegerMaximum, 0.0, true, true, false,
                              GS::UniString())
{
}

std::unique_ptr<Setting> IntItem::getSetting() const
{
    // Truncation is toward zero before narrowing: 12.7 becomes 12 and -12.7 becomes -12.
    return modified<Int32Setting>(static_cast<std::int32_t>(std::trunc(GetValue())));
}

void IntItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void IntItem::show(const Setting& setting)
{
    SetValue(static_cast<double>(int32Of(setting)));
}

LengthItem::LengthItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListLengthItem(label.toUniString(), DG::Icon(), -DBL_MAX, DBL_MAX, 0.0, true, true, false,
                                 GS::UniString())
{
}

std::unique_ptr<Setting> LengthItem::getSetting() const
{
    // The length is passed on unbounded, since this item's range is -DBL_MAX to DBL_MAX.
    return modified<LengthSetting>(GetValue());
}

void LengthItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void LengthItem::show(const Setting& setting)
{
    SetValue(realOf(setting));
}

RealItem::RealItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column), APIAttributeListRealItem(label.toUniString(), DG::Icon(), -DBL_MAX,
                                                                       DBL_MAX, 0.0, true, true, false, GS::UniString())
{
}

std::unique_ptr<Setting> RealItem::getSetting() const
{
    return modified<RealSetting>(GetValue());
}

void RealItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void RealItem::show(const Setting& setting)
{
    SetValue(realOf(setting));
}

// ---- Attribute choosers ----------------------------------------------------

LineStyleItem::LineStyleItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListLineTypeItem(label.toUniString(), DG::Icon(), nullptr, 0, 0, true, false)
{
}

std::unique_ptr<Setting> LineStyleItem::getSetting() const
{
    return modified<Int32Setting>(GetLineType());
}

void LineStyleItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void LineStyleItem::show(const Setting& setting)
{
    SetLineType(int32Of(setting));
}

FinishItem::FinishItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListMaterialItem(label.toUniString(), DG::Icon(), nullptr, 1, -314, true, false)
{
}

std::unique_ptr<Setting> FinishItem::getSetting() const
{
    return modified<Int32Setting>(GetMaterial());
}

void FinishItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void FinishItem::show(const Setting& setting)
{
    SetMaterial(int32Of(setting));
}

FillItem::FillItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListFillItem(label.toUniString(), DG::Icon(), DG::Icon(), nullptr, 1, 0, 0, 0, 0, 0, true, false)
{
}

std::unique_ptr<Setting> FillItem::getSetting() const
{
    return modified<Int32Setting>(GetFill());
}

void FillItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void FillItem::show(const Setting& setting)
{
    SetFill(int32Of(setting));
}

PenItem::PenItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListPenItem(label.toUniString(), DG::Icon(), nullptr, 0, -1223, true, false)
{
}

std::unique_ptr<Setting> PenItem::getSetting() const
{
    return modified<Int32Setting>(GetPen());
}

void PenItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void PenItem::show(const Setting& setting)
{
    // Only the low 16 bits are kept: 65537 shows pen 1, and 0xFFFF becomes -1 as a 16-bit value.
    SetPen(static_cast<std::int16_t>(int32Of(setting) & 0xFFFF));
}

// ---- Texts, menus, checks and titles ---------------------------------------

StringItem::StringItem(const String& label, const String& text, bool suggestions, Parameter* parameter,
                       std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListTextItem(label.toUniString(), DG::Icon(), text.toUniString(), true, true, suggestions, true,
                               false)
{
}

std::unique_ptr<Setting> StringItem::getSetting() const
{
    return modified<StringSetting>(String(GetText()));
}

void StringItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void StringItem::show(const Setting& setting)
{
    SetText(textOf(setting).toUniString(), true);
}

// A null menu keeps the current suggestions. Otherwise they are replaced by the text of each entry
// with a value; entries without a value are skipped, so suggestion positions may differ from menu
// positions.
void StringItem::setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>& menu)
{
    if (menu == nullptr)
        return;
    DeleteAllItems();
    for (const ParameterEditList::ValueMenu::Entry& entry : menu->entries)
        if (entry.value != nullptr)
            AddStringItem(textOf(*entry.value).toUniString());
}

MenuItem::MenuItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListSelectionItem(label.toUniString(), DG::Icon(), true, false)
{
}

// The host's selected position counts from 1, as show assumes: with the third entry selected this
// answers 3 when oneBased and 2 otherwise, along with the choice's text.
std::unique_ptr<Setting> MenuItem::getSetting() const
{
    const bool oneBased = menu != nullptr && menu->oneBased;
    return modified<MenuSetting>(oneBased ? GetSelected() : GetSelected() - 1, String(GetSelectedString()));
}

void MenuItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

// The setting's text is looked up among the entries first, and a match selects that entry. An
// empty or unmatched text falls back to the setting's integer mapped to a host position: without
// oneBased, 2 becomes position 3. Entries without a value never match by text.
void MenuItem::show(const Setting& setting)
{
    if (menu == nullptr)
        return;
    const String text = textOf(setting);
    const StringSetting wanted(text);
    std::int32_t choice = 0;
    std::size_t position = 0;
    while (position < menu->entries.size() &&
           (menu->entries[position].value == nullptr || !menu->entries[position].value->isEqual(wanted)))
        ++position;
    if (text.isEmpty() || position == menu->entries.size())
        choice = menu->oneBased ? int32Of(setting) : int32Of(setting) + 1;
    else
        choice = static_cast<std::int32_t>(position) + 1;
    // A position outside the pop-up's items leaves the current selection unchanged.
    if (choice >= 1 && choice <= GetItemCount())
        SelectItem(static_cast<std::int16_t>(choice));
}

// The pop-up is always cleared; a null menu leaves it empty, and show then does nothing. An entry
// without a value still adds an empty line, so host positions stay aligned with menu positions.
void MenuItem::setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>& value)
{
    menu = value;
    DeleteAllItems();
    if (menu == nullptr)
        return;
    for (const ParameterEditList::ValueMenu::Entry& entry : menu->entries)
        AddItem(entry.value != nullptr ? textOf(*entry.value).toUniString() : GS::UniString(), entry.icon.toHostIcon());
}

BooleanItem::BooleanItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column)
    : ParametricItem(parameter, row, column),
      APIAttributeListCheckItem(label.toUniString(), DG::Icon(), false, GS::UniString(), true, false)
{
}

std::unique_ptr<Setting> BooleanItem::getSetting() const
{
    return modified<BooleanSetting>(IsChecked());
}

void BooleanItem::attach(ParameterEditList::Observer& observer)
{
    Attach(observer);
}

void BooleanItem::show(const Setting& setting)
{
    bool value = false;
    SetChecked(setting.getBool(value));
}

TitleItem::TitleItem(const String& label, Parameter* parameter)
    : ParametricItem(parameter, 0, 0), APIAttributeListGroupItem(label.toUniString(), DG::Icon())
{
}

// A title has no value: the observer writes nothing for it.
std::unique_ptr<Setting> TitleItem::getSetting() const
{
    return nullptr;
}

// No observer is attached, so title rows report no edits.
void TitleItem::attach(ParameterEditList::Observer&) {}

void TitleItem::show(const Setting&) {}

}  // namespace orvanta
