/*
 * Gives each attribute list item kind its value handling: how it describes its value as text, how
 * EnterValue accepts a typed value, and which observer interface hears its changes. Each Tell
 * override hands the matching observer method to the tell helper, which calls it only when the
 * observer implements that interface. One observer list can therefore mix observers of several
 * kinds. Typed input is parsed strictly. Numbers must fill the whole string, reals must be finite
 * and are clamped to the item's range, attribute indices must fit the item's Holds range, choices
 * must match an entry's text exactly, and checks accept a fixed set of words. Rejected input
 * answers false and leaves the value unchanged.
 */
#include "host/vbal/AttributeListItems.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace VBAL {

namespace {

// Tells observer through its Observer part, when it has one.
template <class Observer>
void tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event,
          void (Observer::*handler)(const APIAttributeListItemChangeEvent&))
{
    // A dynamic_cast to a pointer yields null for an observer without this interface, so that
    // observer is skipped rather than raising an error.
    if (auto* typed = dynamic_cast<Observer*>(&observer))
        (typed->*handler)(event);
}

// The parse succeeds only when from_chars consumes every character. "12" parses, while "12x", "
// 12" and "+12" fail, because from_chars skips no whitespace and takes no plus sign. A number out
// of the type's range reports an error code and fails too.
template <class Number>
bool parseWhole(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Empty text is refused as well.
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

std::string quoted(const GS::UniString& text)
{
    // The text is wrapped in double quotes, and any quote marks inside it are copied as they are.
    std::string out(1, '"');
    out += text.ToCStr();
    out += '"';
    return out;
}

}  // namespace

// ---- Numbers -----------------------------------------------------------------

APIAttributeListRealItem::APIAttributeListRealItem(const GS::UniString& name, const DG::Icon& icon, double minValue,
                                                   double maxValue, double value, bool, bool, bool,
                                                   const GS::UniString&)
    : APIAttributeListSimpleItem(name, icon), minValue(minValue), maxValue(maxValue), value(value)
{
}

// Default stream formatting uses 6 significant digits, so 1.2345678 describes as "1.23457".
// EditRow compares these descriptions, so a change finer than that is seen as no change.
std::string APIAttributeListRealItem::DescribeValue() const
{
    std::ostringstream out;
    out << value;
    return out.str();
}

bool APIAttributeListRealItem::EnterValue(const std::string& text)
{
    double number = 0.0;
    // from_chars accepts "inf" and "nan" for doubles, and isfinite refuses them.
    if (!parseWhole(text, number) || !std::isfinite(number))
        return false;
    // An out-of-range entry is clamped, not refused. With a range of 0 to 10, entering "15" stores
    // 10 and answers true. std::clamp requires that minValue is not above maxValue.
    value = std::clamp(number, minValue, maxValue);
    return true;
}

void APIAttributeListRealItem::Tell(APIAttributeListItemObserver& observer,
                                    const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListRealItemObserver::RealItemChanged);
}

// ---- Attribute choosers ----------------------------------------------------

APIAttributeListAttributeItem::APIAttributeListAttributeItem(const GS::UniString& name, const DG::Icon& icon,
                                                             const APIAttributeSetProvider*, std::int32_t subType,
                                                             std::int32_t index)
    : APIAttributeListSimpleItem(name, icon), subType(subType), index(index)
{
}

bool APIAttributeListAttributeItem::EnterValue(const std::string& text)
{
    // The text is parsed into 64 bits so that Holds can check the range before narrowing.
    // "99999999999" is refused instead of wrapping.
    std::int64_t number = 0;
    if (!parseWhole(text, number) || !Holds(number))
        return false;
    // Holds has already bounded number, and every range it checks fits in int32, so this cast
    // keeps the value.
    index = static_cast<std::int32_t>(number);
    return true;
}

bool APIAttributeListAttributeItem::Holds(std::int64_t value) const
{
    // The default range is int32. The pen item overrides it with a narrower one.
    return value >= INT32_MIN && value <= INT32_MAX;
}

// The line type is stored in the base class's index field, so the base EnterValue and Holds apply
// to it.
APIAttributeListLineTypeItem::APIAttributeListLineTypeItem(const GS::UniString& name, const DG::Icon& icon,
                                                           const APIAttributeSetProvider* provider,
                                                           std::int32_t subType, std::int32_t lineType, bool, bool)
    : APIAttributeListAttributeItem(name, icon, provider, subType, lineType)
{
}

void APIAttributeListLineTypeItem::Tell(APIAttributeListItemObserver& observer,
                                        const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListLineTypeItemObserver::LineTypeItemChanged);
}

APIAttributeListMaterialItem::APIAttributeListMaterialItem(const GS::UniString& name, const DG::Icon& icon,
                                                           const APIAttributeSetProvider* provider,
                                                           std::int32_t subType, std::int32_t material, bool, bool)
    : APIAttributeListAttributeItem(name, icon, provider, subType, material)
{
}

void APIAttributeListMaterialItem::Tell(APIAttributeListItemObserver& observer,
                                        const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListMaterialItemObserver::MaterialItemChanged);
}

APIAttributeListFillItem::APIAttributeListFillItem(const GS::UniString& name, const DG::Icon& icon, const DG::Icon&,
                                                   const APIAttributeSetProvider* provider, std::int32_t subType,
                                                   std::int32_t fill, std::int16_t, std::int16_t, std::int16_t,
                                                   std::int16_t, bool, bool)
    : APIAttributeListAttributeItem(name, icon, provider, subType, fill)
{
}

void APIAttributeListFillItem::Tell(APIAttributeListItemObserver& observer,
                                    const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListFillItemObserver::FillItemChanged);
}

APIAttributeListPenItem::APIAttributeListPenItem(const GS::UniString& name, const DG::Icon& icon,
                                                 const APIAttributeSetProvider* provider, std::int32_t subType,
                                                 std::int32_t pen, bool, bool)
    : APIAttributeListAttributeItem(name, icon, provider, subType, pen)
{
}

void APIAttributeListPenItem::Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListPenItemObserver::PenItemChanged);
}

// Pens take int16 values, so "40000" is refused even though it fits in int32.
bool APIAttributeListPenItem::Holds(std::int64_t value) const
{
    return value >= INT16_MIN && value <= INT16_MAX;
}

// ---- Texts, choices and checks ----------------------------------------------

APIAttributeListSelectionItem::APIAttributeListSelectionItem(const GS::UniString& name, const DG::Icon& icon, bool,
                                                             bool)
    : APIAttributeListSimpleItem(name, icon)
{
}

void APIAttributeListSelectionItem::AddItem(const GS::UniString& text, const DG::Icon& icon)
{
    // Entries keep insertion order, and an entry's position counted from 1 is what selected and
    // SelectItem use.
    entries.push_back(Entry{text, icon});
}

void APIAttributeListSelectionItem::DeleteAllItems()
{
    entries.clear();
    // selected 0 means that no entry is chosen.
    selected = 0;
}

void APIAttributeListSelectionItem::SelectItem(std::int16_t position)
{
    // Positions count from 1. Anything outside 1 to GetItemCount is ignored, and the current
    // choice stays.
    if (position >= 1 && position <= GetItemCount())
        selected = position;
}

GS::UniString APIAttributeListSelectionItem::GetSelectedString() const
{
    // selected - 1 indexes entries, so this relies on selected staying between 0 and the entry
    // count, as the methods in this file keep it.
    return selected == 0 ? GS::UniString() : entries[static_cast<std::size_t>(selected - 1)].text;
}

std::string APIAttributeListSelectionItem::DescribeValue() const
{
    // Entries "A" and "B" with B chosen describe as "B" in quotes followed by (2 of 2). With
    // nothing chosen, the description is an empty quoted string followed by (0 of 2).
    return quoted(GetSelectedString()) + " (" + std::to_string(selected) + " of " + std::to_string(entries.size()) +
           ")";
}

bool APIAttributeListSelectionItem::EnterValue(const std::string& text)
{
    // Matching is exact and case-sensitive, and when texts repeat, the first matching entry wins.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].text.ToCStr() == text) {
            selected = static_cast<std::int16_t>(i + 1);
            return true;
        }
    return false;
}

void APIAttributeListSelectionItem::Tell(APIAttributeListItemObserver& observer,
                                         const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListSelectionItemObserver::SelectionItemChanged);
}

APIAttributeListTextItem::APIAttributeListTextItem(const GS::UniString& name, const DG::Icon& icon,
                                                   const GS::UniString& text, bool, bool, bool, bool, bool)
    : APIAttributeListSimpleItem(name, icon), text(text)
{
}

// The flag is ignored, and the text is replaced as given.
void APIAttributeListTextItem::SetText(const GS::UniString& value, bool)
{
    text = value;
}

void APIAttributeListTextItem::AddStringItem(const GS::UniString& suggestion)
{
    suggestions.push_back(suggestion);
}

std::string APIAttributeListTextItem::DescribeValue() const
{
    // Text ab with one suggestion x describes as "ab" suggests "x".
    std::string out = quoted(text);
    if (!suggestions.empty()) {
        out += " suggests";
        for (const GS::UniString& suggestion : suggestions) {
            out += ' ';
            out += quoted(suggestion);
        }
    }
    return out;
}

// Any text is accepted, including one that is not among the suggestions.
bool APIAttributeListTextItem::EnterValue(const std::string& value)
{
    text = GS::UniString(value.c_str());
    return true;
}

void APIAttributeListTextItem::Tell(APIAttributeListItemObserver& observer,
                                    const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListTextItemObserver::TextItemChanged);
}

APIAttributeListCheckItem::APIAttributeListCheckItem(const GS::UniString& name, const DG::Icon& icon, bool checked,
                                                     const GS::UniString&, bool, bool)
    : APIAttributeListSimpleItem(name, icon), checked(checked)
{
}

bool APIAttributeListCheckItem::EnterValue(const std::string& text)
{
    // Matching is exact and case-sensitive, so "On" or "yes" is refused.
    if (text == "on" || text == "1" || text == "true")
        checked = true;
    else if (text == "off" || text == "0" || text == "false")
        checked = false;
    else
        return false;
    return true;
}

void APIAttributeListCheckItem::Tell(APIAttributeListItemObserver& observer,
                                     const APIAttributeListItemChangeEvent& event)
{
    tell(observer, event, &APIAttributeListCheckItemObserver::CheckItemChanged);
}

}  // namespace VBAL
