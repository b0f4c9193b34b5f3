/*
 * Checks how IFC items are built from host records and written back. makeIFCProperty,
 * makeIFCAttribute and makeIFCClassificationReference turn API records into items, and each item's
 * writeHost fills a record again. A value type name picks the kind of setting that holds the
 * value. Equal values are pooled in IFCData registries shared by all items, so the fixture
 * releases those registries before and after each test, and pool and name counts start from zero.
 * The helpers build minimal records with just the fields a case needs.
 */
#include "host/api/IfcRecords.h"
#include "elements/IFCAttribute.h"
#include "elements/IFCBoundedValue.h"
#include "elements/IFCCalendarDate.h"
#include "elements/IFCClassificationReference.h"
#include "elements/IFCEnumeratedValue.h"
#include "elements/IFCListValue.h"
#include "elements/IFCSingleValue.h"
#include "elements/IFCTableValue.h"
#include "parameters/StringSetting.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvanta;

namespace {

// Sets only the type name and text; the primitive type and numeric fields stay at their defaults.
API::IFCPropertyValue value(const char* type, const char* text)
{
    API::IFCPropertyValue record;
    record.valueType = type;
    record.stringValue = text;
    return record;
}

// Marks the value as a real primitive and fills both the real and integer fields, so a case can
// switch the primitive type and read the other field.
API::IFCPropertyValue numberValue(const char* type, double real, std::int64_t integer = 0)
{
    API::IFCPropertyValue record;
    record.valueType = type;
    record.primitiveType = API::IfcPrimitiveReal;
    record.realValue = real;
    record.intValue = integer;
    return record;
}

// The default name and set are non-empty, because records lacking either make no item.
API::IFCProperty property(std::int32_t type, const char* name = "Width", const char* set = "Pset_Common")
{
    API::IFCProperty record;
    record.head.propertyType = type;
    record.head.propertyName = name;
    record.head.propertySetName = set;
    return record;
}

std::string textOf(const Setting* setting)
{
    if (setting == nullptr) {
        return "<none>";
    }
    String text;
    setting->getText(text);
    return text.cStr();
}

// Collects only the string field, in order, to compare written value lists.
std::vector<std::string> texts(const std::vector<API::IFCPropertyValue>& values)
{
    std::vector<std::string> out;
    for (const auto& entry : values) {
        out.push_back(entry.stringValue);
    }
    return out;
}

class IfcDataModelTest : public ::testing::Test {
protected:
    // Releasing in both SetUp and TearDown keeps each test's pool counts limited to its own
    // values.
    void SetUp() override { IFCData::releaseRegistries(); }
    void TearDown() override { IFCData::releaseRegistries(); }
};

}  // namespace

// Each type name must give the listed kind, and matching ignores case ("ifclabel" gives the same
// kind as "IfcLabel"). A single value holds a setting of that kind, except the time kind, which
// single values do not hold. An empty type name gives kind 0 and reports no type name.
TEST_F(IfcDataModelTest, TypeNamesChooseTheSettingKind)
{
    struct Case {
        const char* typeName;
        std::int32_t kind;
    } cases[] = {
        {"IfcAreaMeasure", 9},      {"IfcBoolean", 3},     {"IfcCalendarDate", 4}, {"IfcCountMeasure", 7},
        {"IfcGloballyUniqueId", 5}, {"IfcIdentifier", 10}, {"IfcInteger", 7},      {"IfcLabel", 10},
        {"IfcLengthMeasure", 8},    {"IfcLogical", 3},     {"IfcMassMeasure", 9},  {"IfcMassPerLengthMeasure", 9},
        {"IfcParameterValue", 9},   {"IfcReal", 9},        {"IfcText", 10},        {"IfcVolumeMeasure", 9},
        {"IfcPowerMeasure", 10},    {"ifclabel", 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IFCValueType(c.typeName).getKind(), c.kind) << c.typeName;
        IFCSingleValue single(c.typeName, "Set", c.typeName, "");
        const IFCSetting* held = single.getValue();
        if (c.kind == IFCSetting::TimeKind) {
            EXPECT_EQ(held, nullptr) << c.typeName;  // a date is held by calendar-date properties only
        } else {
            ASSERT_NE(held, nullptr) << c.typeName;
            EXPECT_EQ(held->getKind(), c.kind) << c.typeName;
        }
    }
    EXPECT_EQ(IFCValueType("").getKind(), 0);
    EXPECT_FALSE(IFCValueType("").hasTypeName());
}

// A label with text keeps that text. An empty label falls back to the field its primitive type
// names: real 2.5 gives "2.5", integer 42 gives "42", logical reads the integer 2, boolean true
// gives "1", and an unlisted primitive code gives "". Non-label types read their own field,
// ignoring the text: IfcInteger gives "-7" and IfcBoolean gives "1" despite "ignored".
TEST_F(IfcDataModelTest, HostValuesReadByKind)
{
    struct Case {
        const char* what;
        API::IFCPropertyValue host;
        std::string expected;
    } cases[] = {
        {"label text", value("IfcLabel", "Oak"), "Oak"},
        {"empty label from a real", numberValue("IfcLabel", 2.5), "2.5"},
        {"empty label from an integer",
         [] {
             auto v = numberValue("IfcLabel", 0.0, 42);
             v.primitiveType = API::IfcPrimitiveInteger;
             return v;
         }(),
         "42"},
        {"empty label from a logical",
         [] {
             auto v = numberValue("IfcLabel", 0.0, 2);
             v.primitiveType = API::IfcPrimitiveLogical;
             return v;
         }(),
         "2"},
        {"empty label from a boolean",
         [] {
             auto v = value("IfcLabel", "");
             v.primitiveType = API::IfcPrimitiveBoolean;
             v.boolValue = true;
             return v;
         }(),
         "1"},
        {"empty label of another code",
         [] {
             auto v = value("IfcLabel", "");
             v.primitiveType = 9;
             return v;
         }(),
         ""},
        {"integer",
         [] {
             auto v = value("IfcInteger", "");
             v.intValue = -7;
             return v;
         }(),
         "-7"},
        {"boolean",
         [] {
             auto v = value("IfcBoolean", "ignored");
             v.boolValue = true;
             return v;
         }(),
         "1"},
        {"real", numberValue("IfcReal", 0.25), "0.25"},
    };
    for (const auto& c : cases) {
        // Each host value is wrapped in a single-value property with the default name and set.
        API::IFCProperty record = property(API::IfcSingleValue);
        record.singleValue = c.host;
        auto made = makeIFCProperty(record);
        ASSERT_NE(made, nullptr) << c.what;
        // The cast relies on a single-value record producing an IFCSingleValue.
        EXPECT_EQ(textOf(static_cast<IFCSingleValue&>(*made).getValue()), c.expected) << c.what;
    }
}

// Every record here lacks something the factory needs: a name, a set name, a value type, any list
// value, a lower-bound type, a chosen value, defined values, or a known property type (6). Each
// yields null. An attribute likewise needs a value type before an item is made.
TEST_F(IfcDataModelTest, IncompleteHostRecordsMakeNoItem)
{
    struct Case {
        const char* what;
        API::IFCProperty record;
    } cases[] = {
        {"no name",
         [] {
             auto r = property(API::IfcSingleValue, "");
             r.singleValue = value("IfcLabel", "a");
             return r;
         }()},
        {"no set name",
         [] {
             auto r = property(API::IfcSingleValue, "W", "");
             r.singleValue = value("IfcLabel", "a");
             return r;
         }()},
        {"single without type name",
         [] {
             auto r = property(API::IfcSingleValue);
             r.singleValue = value("", "a");
             return r;
         }()},
        {"empty list", property(API::IfcListValue)},
        {"list whose first value has no type",
         [] {
             auto r = property(API::IfcListValue);
             r.listValues = {value("", "a"), value("IfcLabel", "b")};
             return r;
         }()},
        {"bounded without lower type",
         [] {
             auto r = property(API::IfcBoundedValue);
             r.upperBound = value("IfcReal", "1");
             return r;
         }()},
        {"enumeration without a chosen value",
         [] {
             auto r = property(API::IfcEnumeratedValue);
             r.enumerationValues = {value("IfcLabel", "A")};
             return r;
         }()},
        {"table without defined values",
         [] {
             auto r = property(API::IfcTableValue);
             r.definingValues = {value("IfcLabel", "A")};
             return r;
         }()},
        {"unknown property type",
         [] {
             auto r = property(6);
             r.singleValue = value("IfcLabel", "a");
             return r;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(makeIFCProperty(c.record), nullptr) << c.what;
    }
    API::IFCAttribute attribute;
    attribute.name = "Name";
    EXPECT_EQ(makeIFCAttribute(attribute), nullptr);
    attribute.valueType = "IfcLabel";
    EXPECT_NE(makeIFCAttribute(attribute), nullptr);
}

// Entries come back sorted by value with duplicates merged: C, A, B, A becomes A, B, C. Only B
// carries the chosen flag. writeHost writes that sorted list, the chosen list, the enumerated
// property type and the value type name.
TEST_F(IfcDataModelTest, EnumerationReadsChoicesAndWritesThemBack)
{
    API::IFCProperty record = property(API::IfcEnumeratedValue, "Finish");
    record.enumerationValues = {value("IfcLabel", "C"), value("IfcLabel", "A"), value("IfcLabel", "B"),
                                value("IfcLabel", "A")};
    record.chosenValues = {value("IfcLabel", "B")};
    auto made = makeIFCProperty(record);
    ASSERT_NE(made, nullptr);
    const auto& entries = static_cast<IFCEnumeratedValue&>(*made).getEntries();
    std::vector<std::pair<std::string, bool>> read;
    // Each entry pairs a shared setting with whether it is chosen.
    for (const auto& [setting, chosen] : entries) {
        read.emplace_back(textOf(setting.get()), chosen);
    }
    EXPECT_EQ(read, (std::vector<std::pair<std::string, bool>>{{"A", false}, {"B", true}, {"C", false}}));

    API::IFCProperty written;
    ASSERT_TRUE(made->writeHost(written));
    EXPECT_EQ(texts(written.enumerationValues), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(texts(written.chosenValues), std::vector<std::string>{"B"});
    EXPECT_EQ(written.head.propertyType, API::IfcEnumeratedValue);
    EXPECT_EQ(written.enumerationValues.front().valueType, "IfcLabel");
}

// Equal values of the same kind share one pooled object: the label "1" in First and Second is the
// same pointer. The integer 1 is another object even though its text is also "1". That leaves
// three pooled values: labels "1" and "2", and integer 1.
TEST_F(IfcDataModelTest, EqualValuesArePooledByKindAndValue)
{
    API::IFCProperty labels = property(API::IfcEnumeratedValue, "First");
    labels.enumerationValues = {value("IfcLabel", "1"), value("IfcLabel", "2")};
    labels.chosenValues = {value("IfcLabel", "1")};
    API::IFCProperty again = labels;
    again.head.propertyName = "Second";
    API::IFCProperty integers = property(API::IfcEnumeratedValue, "Third");
    integers.enumerationValues = {value("IfcInteger", "")};
    integers.enumerationValues[0].intValue = 1;
    // Choosing every listed value makes the integer 1 the chosen entry.
    integers.chosenValues = integers.enumerationValues;

    auto first = makeIFCProperty(labels);
    auto second = makeIFCProperty(again);
    auto third = makeIFCProperty(integers);
    const auto& a = static_cast<IFCEnumeratedValue&>(*first).getEntries();
    const auto& b = static_cast<IFCEnumeratedValue&>(*second).getEntries();
    const auto& c = static_cast<IFCEnumeratedValue&>(*third).getEntries();
    EXPECT_EQ(a.begin()->first.get(), b.begin()->first.get());  // one object for the label "1"
    EXPECT_NE(a.begin()->first.get(), c.begin()->first.get());  // the integer 1 is another value
    EXPECT_EQ(textOf(a.begin()->first.get()), "1");
    EXPECT_EQ(textOf(c.begin()->first.get()), "1");
    EXPECT_EQ(IFCData::getPooledValueCount(), 3u);

    // A clone shares the pooled objects rather than making new ones.
    auto copy = first->clone();
    EXPECT_EQ(static_cast<IFCEnumeratedValue&>(*copy).getEntries().begin()->first.get(), a.begin()->first.get());
    // resetRegistries empties the pool and the name registry, but items still hold the objects
    // they shared.
    IFCData::resetRegistries();
    EXPECT_EQ(IFCData::getPooledValueCount(), 0u);
    EXPECT_EQ(IFCData::getRegisteredNameCount(), 0u);
    EXPECT_EQ(textOf(a.begin()->first.get()), "1");  // items keep what they share
}

// Defining and defined values pair by index only while both lists have one, so three defining
// values against two defined give two entries and "peak" is dropped. The table takes its defining
// type from the defining values and its value kind from the defined ones.
TEST_F(IfcDataModelTest, TableReadsPairsWhileBothSidesHaveValues)
{
    API::IFCProperty record = property(API::IfcTableValue, "Loads");
    record.definingValues = {value("IfcLabel", "low"), value("IfcLabel", "high"), value("IfcLabel", "peak")};
    record.definedValues = {numberValue("IfcReal", 1.5), numberValue("IfcReal", 3.0)};
    auto made = makeIFCProperty(record);
    ASSERT_NE(made, nullptr);
    auto& table = static_cast<IFCTableValue&>(*made);
    ASSERT_EQ(table.getEntries().size(), 2u);
    EXPECT_EQ(table.getDefiningType().getTypeNameText(), "IfcLabel");
    EXPECT_EQ(table.getValueType().getKind(), IFCSetting::RealKind);

    API::IFCProperty written;
    ASSERT_TRUE(table.writeHost(written));
    // Written pairs come out ordered by defining text, so "high" goes first with its 3.0.
    EXPECT_EQ(texts(written.definingValues), (std::vector<std::string>{"high", "low"}));
    ASSERT_EQ(written.definedValues.size(), 2u);
    EXPECT_DOUBLE_EQ(written.definedValues[0].realValue, 3.0);
    EXPECT_EQ(written.definedValues[0].valueType, "IfcReal");
}

// A list writes its values back in order. A cloned bounded value owns its own bounds: setting the
// copy's upper bound to the original's lower one leaves the original's upper bound at 4.0, while
// the copy's reads "-1".
TEST_F(IfcDataModelTest, ListAndBoundsRoundTrip)
{
    API::IFCProperty list = property(API::IfcListValue, "Sizes");
    list.listValues = {numberValue("IfcLengthMeasure", 0.5), numberValue("IfcLengthMeasure", 1.25)};
    auto madeList = makeIFCProperty(list);
    ASSERT_NE(madeList, nullptr);
    API::IFCProperty writtenList;
    ASSERT_TRUE(madeList->writeHost(writtenList));
    ASSERT_EQ(writtenList.listValues.size(), 2u);
    EXPECT_DOUBLE_EQ(writtenList.listValues[1].realValue, 1.25);

    API::IFCProperty bounded = property(API::IfcBoundedValue, "Range");
    bounded.lowerBound = numberValue("IfcReal", -1.0);
    bounded.upperBound = numberValue("IfcReal", 4.0);
    auto madeBounded = makeIFCProperty(bounded);
    ASSERT_NE(madeBounded, nullptr);
    auto copy = madeBounded->clone();
    static_cast<IFCBoundedValue&>(*copy).setUpperBound(*static_cast<IFCBoundedValue&>(*madeBounded).getLowerBound());
    API::IFCProperty writtenBounded;
    ASSERT_TRUE(madeBounded->writeHost(writtenBounded));
    EXPECT_DOUBLE_EQ(writtenBounded.lowerBound.realValue, -1.0);
    EXPECT_DOUBLE_EQ(writtenBounded.upperBound.realValue, 4.0);  // the copy owns its bounds
    EXPECT_EQ(textOf(static_cast<IFCBoundedValue&>(*copy).getUpperBound()), "-1");
}

// The date text is read into year, month and day, and written back as the same text under the
// calendar-date property type. With no type name and no text, the item takes the current date, and
// only its year is compared.
TEST_F(IfcDataModelTest, CalendarDateRoundTripsItsDate)
{
    API::IFCProperty record = property(API::IfcCalendarDate, "Installed");
    record.singleValue = value("IfcCalendarDate", "2019-03-07");
    auto made = makeIFCProperty(record);
    ASSERT_NE(made, nullptr);
    const DateTime& date = static_cast<IFCCalendarDate&>(*made).getValue()->getDateTime();
    EXPECT_EQ(date.getYear(), 2019);
    EXPECT_EQ(date.getMonth(), 3);
    EXPECT_EQ(date.getDay(), 7);
    API::IFCProperty written;
    ASSERT_TRUE(made->writeHost(written));
    EXPECT_EQ(written.singleValue.stringValue, "2019-03-07");
    EXPECT_EQ(written.head.propertyType, API::IfcCalendarDate);

    record.singleValue = value("", "");  // no date from the host: the current one
    auto undated = makeIFCProperty(record);
    ASSERT_NE(undated, nullptr);
    EXPECT_EQ(static_cast<IFCCalendarDate&>(*undated).getValue()->getDateTime().getYear(), DateTime(true).getYear());
}

TEST_F(IfcDataModelTest, WritingChecksNamesAndTypes)
{
    // A Guid setting turned to text is written by an IfcGloballyUniqueId single value as that same
    // text.
    StringSetting guidText(Guid(String("12345678-1234-1234-1234-123456789ABC")).toString());
    IFCSingleValue identifier(guidText, "Tag", "Pset", "IfcGloballyUniqueId", "");
    API::IFCProperty written;
    EXPECT_TRUE(identifier.writeHost(written));
    EXPECT_EQ(written.singleValue.stringValue, "12345678-1234-1234-1234-123456789ABC");

    // writeHost needs a name, a set name and a type name. A single value of the date kind writes
    // nothing, because such values hold no setting.
    struct Case {
        const char* what;
        const char* name;
        const char* set;
        const char* type;
        bool written;
    } cases[] = {
        {"complete", "W", "S", "IfcLabel", true},
        {"no set name", "W", "", "IfcLabel", false},
        {"no name", "", "S", "IfcLabel", false},
        {"no type name", "W", "S", "", false},
        {"a date kind has no single value", "W", "S", "IfcCalendarDate", false},
    };
    for (const auto& c : cases) {
        IFCSingleValue single(StringSetting("x"), c.name, c.set, c.type, "");
        API::IFCProperty record;
        EXPECT_EQ(single.writeHost(record), c.written) << c.what;
    }
}

// An attribute of a kind that has no setting of its own, like a calendar date, holds its value as
// plain string text and writes back the text, the value flag and the original type name. An
// attribute made with no value writes hasValue false, and its last constructor argument comes back
// as flag.
TEST_F(IfcDataModelTest, AttributesHoldTextForKindsWithoutSetting)
{
    API::IFCAttribute record;
    record.name = "Built";
    record.valueType = "IfcCalendarDate";
    record.value = "1999-12-31";
    auto attribute = makeIFCAttribute(record);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->getValue()->getKind(), IFCSetting::StringKind);
    API::IFCAttribute written;
    ASSERT_TRUE(attribute->writeHost(written));
    EXPECT_EQ(written.value, "1999-12-31");
    EXPECT_TRUE(written.hasValue);
    EXPECT_EQ(written.valueType, "IfcCalendarDate");

    IFCAttribute empty(nullptr, "GlobalId", "IfcGloballyUniqueId", true);
    API::IFCAttribute blank;
    ASSERT_TRUE(empty.writeHost(blank));
    EXPECT_FALSE(blank.hasValue);
    EXPECT_TRUE(blank.flag);
}

// Fields are copied across as given. hasDescription stays false because the record set the
// description text but never its flag. The item reports the classification-reference data type.
TEST_F(IfcDataModelTest, ClassificationReferenceTravelsUnchanged)
{
    API::IFCClassificationReference record;
    record.name = "Ss_25_10";
    record.location = "http://example.org";
    record.hasLocation = true;
    record.description = "Walls";
    record.classification = {"Uniclass", "2015", "Uniclass 2015"};
    auto reference = makeIFCClassificationReference(record);
    API::IFCClassificationReference written;
    ASSERT_TRUE(reference->writeHost(written));
    EXPECT_EQ(written.name, record.name);
    EXPECT_EQ(written.location, record.location);
    EXPECT_TRUE(written.hasLocation);
    EXPECT_FALSE(written.hasDescription);  // the text came without its flag
    EXPECT_EQ(written.description, "Walls");
    EXPECT_EQ(written.classification.edition, "2015");
    EXPECT_EQ(reference->getDataType(), IFCData::ClassificationReferenceType);
}

TEST_F(IfcDataModelTest, IdentifiersKeepTextsThatAreNoGuid)
{
    // An IFC GlobalId is 22 characters of its own alphabet, not a Guid text:
    // it must survive reading and writing unchanged.
    struct Case {
        const char* what;
        const char* text;
        std::string expected;
        bool empty;
    } cases[] = {
        {"Guid text", "12345678-1234-1234-1234-123456789abc", "12345678-1234-1234-1234-123456789ABC", false},
        {"IFC GlobalId", "2O2Fr$t4X7Zf8NOew3FLOH", "2O2Fr$t4X7Zf8NOew3FLOH", false},
        {"empty", "", "", true},
    };
    // An identifier setting upper-cases Guid text, keeps any other text unchanged, and is empty
    // only for empty text. A single-value property writes the same text back.
    for (const auto& c : cases) {
        IFCSetting identifier(IFCSetting::IDKind);
        identifier.setText(c.text);
        EXPECT_EQ(textOf(&identifier), c.expected) << c.what;
        EXPECT_EQ(identifier.isEmpty(), c.empty) << c.what;

        API::IFCProperty record = property(API::IfcSingleValue, "Tag");
        record.singleValue = value("IfcGloballyUniqueId", c.text);
        auto made = makeIFCProperty(record);
        ASSERT_NE(made, nullptr) << c.what;
        API::IFCProperty written;
        EXPECT_TRUE(made->writeHost(written)) << c.what;
        EXPECT_EQ(written.singleValue.stringValue, c.expected) << c.what;
    }

    // Two different identifier texts are unequal, and less orders them strictly: exactly one of
    // the two calls is true.
    IFCSetting first(IFCSetting::IDKind);
    first.setText("2O2Fr$t4X7Zf8NOew3FLOH");
    IFCSetting second(IFCSetting::IDKind);
    second.setText("0K7w7JxXr5ZfhGb$PZz0W1");
    EXPECT_FALSE(first.equals(second));  // two GlobalIds are two enumeration values
    EXPECT_TRUE(first.less(second) != second.less(first));
}
