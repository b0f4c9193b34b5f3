// Property values over the host's variant records: reading, comparing,
// converting and writing back, single values and lists.

#include "elements/PropertyValueList.h"
#include "runtime/Host.h"
#include "parameters/BooleanPropertySetting.h"
#include "parameters/IDSetting.h"
#include "parameters/Int32Setting.h"
#include "parameters/LengthSetting.h"
#include "parameters/MakePropertySetting.h"
#include "parameters/RealSetting.h"
#include "PropertyFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orvanta;
using namespace proptest;

namespace {

// A text value keyed by the Guid of number.
PropertyValue keyed(const char* value, std::uint32_t number)
{
    // Keyed values with equal text but different numbers compare unequal, as
    // UsableValuesAndEquality checks.
    return PropertyValue(StringSetting(String(value)), IDSetting(Host::toGuid(API::makeGuid(number)), false));
}

PropertyValueList listOf(std::initializer_list<PropertyValue> values)
{
    return PropertyValueList(values);
}

}  // namespace

// An empty variant vector still appends one value: empty string-kind text with a void key.
TEST(PropertyValueTest, ReadingHostVariants)
{
    PropertyValueList fromNothing;
    fromNothing.append(std::vector<API::Variant>(), 2, API::MeasureDefault);
    ASSERT_EQ(fromNothing.size(), 1u);
    EXPECT_EQ(fromNothing[0].getKind(), Setting::StringKind);
    // The state argument 2 is not kept for this value; it reads back as 1.
    EXPECT_EQ(fromNothing[0].getState(), 1);
    EXPECT_EQ(fromNothing[0].getText(), String());
    EXPECT_EQ(fromNothing[0].getKey().getKind(), Setting::VoidKind);

    // An enum record whose key is cleared gives a void key but keeps its display text and the
    // state passed in.
    API::SingleEnumerationVariant unkeyed = enumVariant(5, "Shown");
    unkeyed.key = API::Variant();
    const PropertyValue withoutKey(unkeyed, 2, API::MeasureDefault);
    EXPECT_EQ(withoutKey.getKey().getKind(), Setting::VoidKind);
    EXPECT_EQ(textOf(withoutKey), "Shown");
    EXPECT_EQ(withoutKey.getState(), 2);

    const PropertyValue withKey(enumVariant(5, "Shown"), 1, API::MeasureDefault);
    EXPECT_EQ(withKey.getKey().getKind(), Setting::IDKind);
    EXPECT_EQ(withKey.getState(), 1);

    API::Variant length;
    length.type = API::VariantReal;
    length.doubleValue = 2.5;
    // The measure turns a plain real variant into a length-kind value.
    const PropertyValue measured(length, 2, API::MeasureLength);
    EXPECT_EQ(measured.getKind(), Setting::LengthKind);

    // A host type outside 1 to 5 keeps a void value in the host's status;
    // a copy drops it.
    API::Variant unknown;
    unknown.type = 9;
    const PropertyValue odd(unknown, 2, API::MeasureDefault);
    EXPECT_EQ(odd.getKind(), Setting::VoidKind);
    EXPECT_EQ(odd.getState(), 2);
    EXPECT_EQ(PropertyValue(odd).getState(), 1);
}

// A key is demanded only of set values. Text in state 1 counts even when requireKey is true, while
// set text needs a non-null ID key. An empty value or state 0 never counts.
TEST(PropertyValueTest, UsableValuesAndEquality)
{
    PropertyValue stateZero = text("a");
    stateZero.setState(0);
    struct Case {
        const char* what;
        PropertyValue value;
        bool requireKey;
        bool usable;
    } cases[] = {
        {"no value", PropertyValue(), false, false},
        {"state 1 without key", text("a", 1), true, true},
        {"set without key", text("a"), false, true},
        {"set needs its key", text("a"), true, false},
        {"set with a key", keyed("a", 3), true, true},
        {"set with a null key", PropertyValue(StringSetting(String("a")), IDSetting()), true, false},
        {"state 0", stateZero, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.hasValue(c.requireKey), c.usable) << c.what;
    }

    // Equality compares keys as well as content. Two empty values are equal, but an empty value
    // differs from empty text. Real and length 2.0 match, while real 2.0 and Int32 2 do not.
    EXPECT_FALSE(text("a").isEqual(keyed("a", 3)));
    EXPECT_FALSE(keyed("a", 3).isEqual(text("a")));
    EXPECT_FALSE(keyed("a", 3).isEqual(keyed("a", 4)));
    EXPECT_TRUE(keyed("a", 3).isEqual(keyed("a", 3)));
    EXPECT_TRUE(PropertyValue().isEqual(PropertyValue()));
    EXPECT_FALSE(PropertyValue().isEqual(text("")));
    EXPECT_TRUE(PropertyValue(RealSetting(2.0)).isEqual(PropertyValue(LengthSetting(2.0))));
    EXPECT_FALSE(PropertyValue(RealSetting(2.0)).isEqual(PropertyValue(Int32Setting(2))));
}

// convertTo turns Int32 7 into the text 7, and the text True into a BooleanPropertySetting.
TEST(PropertyValueTest, Conversions)
{
    PropertyValue number(Int32Setting(7));
    number.convertTo(Setting::StringKind);
    EXPECT_EQ(number.getKind(), Setting::StringKind);
    EXPECT_EQ(textOf(number), "7");

    PropertyValue flag = text("True");
    flag.convertTo(Setting::BooleanKind);
    EXPECT_NE(dynamic_cast<const BooleanPropertySetting*>(&flag.getValue()), nullptr);

    // Kinds 0 and 12 leave the value as text.
    for (std::int32_t kind : {0, 12}) {
        PropertyValue kept = text("x");
        kept.convertTo(kind);
        EXPECT_EQ(kept.getKind(), Setting::StringKind) << kind;
    }

    PropertyValueList list = listOf({text("1"), text("2")});
    // convertAll converts every element, and kind 0 leaves the elements as they were.
    list.convertAll(Setting::Int32Kind);
    EXPECT_EQ(list[1].getKind(), Setting::Int32Kind);
    list.convertAll(0);
    EXPECT_EQ(list[1].getKind(), Setting::Int32Kind);
}

// The variant type follows the kind passed in, not the setting. For example, text 12 under Int32
// becomes an integer, and Int32 under String becomes a string. Non-identifier text, a time setting
// and kind 0 give an undefined variant, and leftover text is cleared unless the result is a
// string.
TEST(PropertyValueTest, VariantsByThePropertysKind)
{
    const std::unique_ptr<Setting> date = MakePropertySetting().make(Setting::TimeKind);
    const IDSetting identifier(Host::toGuid(API::makeGuid(8)), false);
    struct Case {
        std::int32_t kind;
        const Setting& setting;
        std::int32_t type;
    } cases[] = {
        {Setting::Int32Kind, StringSetting(String("12")), API::VariantInteger},
        {Setting::Int64Kind, Int32Setting(12), API::VariantInteger},
        {Setting::LengthKind, LengthSetting(1.5), API::VariantReal},
        {Setting::AngleKind, RealSetting(1.5), API::VariantReal},
        {Setting::StringKind, Int32Setting(12), API::VariantString},
        {Setting::BooleanKind, Int32Setting(1), API::VariantBoolean},
        {Setting::IDKind, identifier, API::VariantGuid},
        {Setting::IDKind, StringSetting(String("not an identifier")), API::VariantUndefined},
        {Setting::TimeKind, *date, API::VariantUndefined},
        {0, Int32Setting(12), API::VariantUndefined},
    };
    for (const Case& c : cases) {
        API::Variant variant = textVariant("left over");
        PropertyValue::toVariant(c.setting, variant, c.kind);
        EXPECT_EQ(variant.type, c.type) << c.kind;
        if (c.type != API::VariantString) {
            EXPECT_EQ(variant.text, "") << c.kind;
        }
    }

    // writeVariant returns 1 for an empty value and leaves the variant unchanged. A state-1 value
    // also returns 1 but writes its text.
    API::Variant untouched = textVariant("kept");
    EXPECT_EQ(PropertyValue().writeVariant(untouched, Setting::StringKind), 1);
    EXPECT_EQ(untouched.text, "kept");
    EXPECT_EQ(text("a", 1).writeVariant(untouched, Setting::StringKind), 1);
    EXPECT_EQ(untouched.text, "a");

    // writeEnum returns 0 for an empty value and leaves the record alone. A set value returns 2
    // and rewrites the key: unkeyed text leaves the key undefined, while a keyed value writes a
    // Guid and its display text.
    API::SingleEnumerationVariant record = enumVariant(4, "kept");
    EXPECT_EQ(PropertyValue().writeEnum(record, Setting::StringKind), 0);
    EXPECT_EQ(record.display.text, "kept");
    EXPECT_EQ(text("a").writeEnum(record, Setting::StringKind), 2);
    EXPECT_EQ(record.key.type, API::VariantUndefined);
    EXPECT_EQ(keyed("b", 6).writeEnum(record, Setting::StringKind), 2);
    EXPECT_EQ(record.key.type, API::VariantGuid);
    EXPECT_EQ(record.display.text, "b");
}

TEST(PropertyValueTest, ListLookupsAndEquality)
{
    // findMatch accepts a match by text or by key, so both the unkeyed High and the renamed key 2
    // find index 1. findAllowed finds only an entry equal in both key and text.
    const PropertyValueList allowed = listOf({keyed("Low", 1), keyed("High", 2)});
    EXPECT_EQ(allowed.findMatch(text("High")) - allowed.begin(), 1);
    EXPECT_EQ(allowed.findMatch(keyed("Renamed", 2)) - allowed.begin(), 1);
    EXPECT_EQ(allowed.findAllowed(keyed("High", 2)) - allowed.begin(), 1);
    EXPECT_EQ(allowed.findAllowed(keyed("Renamed", 2)), allowed.end());
    EXPECT_EQ(allowed.findAllowed(text("High")), allowed.end());
    // find matches on content. findByKey finds nothing for a string setting, because these entries
    // are keyed by ID.
    EXPECT_EQ(allowed.find(StringSetting(String("Low"))), allowed.begin());
    EXPECT_EQ(allowed.findByKey(StringSetting(String("Low"))), allowed.end());

    // List equality ignores order and repeats but not count. {a, a, b} equals {a, b, b}, while {a}
    // differs from {a, a}.
    struct Case {
        const char* what;
        PropertyValueList first;
        PropertyValueList second;
        bool equal;
    } cases[] = {
        {"same order", listOf({text("a"), text("b")}), listOf({text("a"), text("b")}), true},
        {"other order", listOf({text("a"), text("b")}), listOf({text("b"), text("a")}), true},
        {"other count", listOf({text("a")}), listOf({text("a"), text("a")}), false},
        {"other value", listOf({text("a"), text("b")}), listOf({text("a"), text("c")}), false},
        {"repeats counted once", listOf({text("a"), text("a"), text("b")}), listOf({text("a"), text("b"), text("b")}),
         true},
        {"both empty", PropertyValueList(), PropertyValueList(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.first.isEqual(c.second), c.equal) << c.what;
    }
}

// Each writer answers 2 when it wrote something and 1 when it wrote nothing. The cases show
// repeats written once, state-1 values skipped and choices limited to the allowed list.
TEST(PropertyValueTest, ListWritesAnswerTwoWhenSomethingWasWritten)
{
    const PropertyValueList allowed = listOf({keyed("Low", 1), keyed("High", 2)});
    // Reports the number of variants written through count, so every case checks the same pair:
    // answer and written.
    const auto writeAsList = [](const PropertyValueList& values, std::size_t& count) {
        std::vector<API::Variant> variants;
        const std::int32_t answer = values.writeList(variants, Setting::StringKind);
        count = variants.size();
        return answer;
    };
    struct Case {
        const char* what;
        PropertyValueList values;
        std::function<std::int32_t(const PropertyValueList&, std::size_t&)> write;
        std::int32_t answer;
        std::size_t written;
    } cases[] = {
        {"a repeated value is written once", listOf({text("a"), text("b"), text("a")}), writeAsList, 2, 2},
        {"values in state 1 are not written", listOf({text("a", 1), text("b", 1)}), writeAsList, 1, 0},
        {"an empty single", PropertyValueList(),
         [](const PropertyValueList& values, std::size_t& count) {
             API::Variant variant;
             count = 0;
             return values.writeSingle(variant, Setting::StringKind);
         },
         1, 0},
        {"a choice that is not allowed", listOf({keyed("High", 7)}),
         [&allowed](const PropertyValueList& values, std::size_t& count) {
             API::SingleEnumerationVariant record = enumVariant(4, "kept");
             const std::int32_t answer = values.writeEnumValue(record, Setting::StringKind, &allowed);
             // Counts one write only if the display text moved away from kept.
             count = record.display.text == "kept" ? 0 : 1;
             return answer;
         },
         1, 0},
        {"an allowed choice", listOf({keyed("High", 2)}),
         [&allowed](const PropertyValueList& values, std::size_t& count) {
             API::SingleEnumerationVariant record;
             const std::int32_t answer = values.writeEnumValue(record, Setting::StringKind, &allowed);
             count = record.display.text == "High" ? 1 : 0;
             return answer;
         },
         2, 1},
        {"choices repeated by key are written once", listOf({keyed("Low", 1), keyed("Renamed", 1), keyed("High", 2)}),
         [&allowed](const PropertyValueList& values, std::size_t& count) {
             std::vector<API::SingleEnumerationVariant> records;
             const std::int32_t answer = values.writeEnumValues(records, Setting::StringKind, &allowed);
             count = records.size();
             return answer;
         },
         2, 2},
        {"choices without an allowed list", listOf({keyed("Low", 1)}),
         [](const PropertyValueList& values, std::size_t& count) {
             std::vector<API::SingleEnumerationVariant> records;
             // With no allowed list, even a keyed value is not written.
             const std::int32_t answer = values.writeEnumValues(records, Setting::StringKind, nullptr);
             count = records.size();
             return answer;
         },
         1, 0},
    };
    for (const Case& c : cases) {
        std::size_t written = 0;
        EXPECT_EQ(c.write(c.values, written), c.answer) << c.what;
        EXPECT_EQ(written, c.written) << c.what;
    }
}
