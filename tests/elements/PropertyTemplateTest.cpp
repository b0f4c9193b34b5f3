/*
 * Tests PropertyName parsing, the mapping between PropertyValue kinds and host value types and
 * measures, and PropertyTemplate, the framework's property definition. For the template, tests
 * cover reading a host record, editing it under the editable rule, checking and normalising values
 * against allowed values, and writing the definition and its values back to host records. Most
 * tests build templates straight from records made by textDefinition, and a few read or classify
 * through the host. typeOf runs an action and answers the type text of a TracedException it
 * throws, or an empty string when nothing is thrown.
 */
#include "attributes/ElementLink.h"
#include "elements/ClassificationMemo.h"
#include "elements/GenericElement.h"
#include "elements/PropertyGroup.h"
#include "elements/PropertyName.h"
#include "elements/PropertyTemplate.h"
#include "parameters/IDSetting.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "PropertyFixture.h"

#include <functional>

using namespace orvanta;
using namespace proptest;

namespace {

class PropertyTemplateTest : public envtest::InProcess {};

std::string typeOf(const std::function<void()>& action)
{
    // Only TracedException is caught; any other exception leaves typeOf and fails the test.
    try {
        action();
    } catch (const TracedException& exception) {
        return exception.getType().cStr();
    }
    return "";
}

}  // namespace

TEST(PropertyNameTest, SplitsGroupAndNameAtDoubleColon)
{
    struct Case {
        const char* text;
        const char* group;
        const char* name;
    } cases[] = {
        {"Fire::Rating", "Fire", "Rating"}, {"Rating", "", "Rating"},
        {"::Rating", "", "Rating"},         {"Fire::", "Fire", ""},
        {"A::B::C", "A", "B::C"},           {"", "", ""},
    };
    for (const auto& c : cases) {
        const PropertyName name = PropertyName::parse(String(c.text));
        EXPECT_STREQ(name.getGroupName().cStr(), c.group) << c.text;
        // The PropertyName itself yields the name part; the group is kept separately.
        EXPECT_STREQ(name.cStr(), c.name) << c.text;
    }
}

TEST(PropertyValueKindTest, HostEncodingRoundTrips)
{
    struct Case {
        std::int32_t kind, valueType, measure;
    } cases[] = {
        {1, API::VariantReal, API::MeasureAngle},
        {2, API::VariantReal, API::MeasureArea},
        {3, API::VariantBoolean, 1},
        {5, API::VariantGuid, 1},
        {6, API::VariantInteger, 1},
        {8, API::VariantReal, API::MeasureLength},
        {9, API::VariantReal, 1},
        {10, API::VariantString, 1},
        {11, API::VariantReal, API::MeasureVolume},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PropertyValue::hostValueType(c.kind), c.valueType) << c.kind;
        EXPECT_EQ(PropertyValue::hostMeasure(c.kind), c.measure) << c.kind;
        // Each row must survive kind to host value type and measure and back to the same kind; for
        // example kind 8 maps to a real value measured as length, and that pair maps back to 8.
        EXPECT_EQ(PropertyValue::valueKindOf(c.valueType, c.measure), c.kind) << c.kind;
    }
    EXPECT_EQ(PropertyValue::valueKindOf(API::VariantInteger, 1), 6);  // 64-bit integers read back as 32-bit kind
    // Kind 7 shares the integer host type with kind 6, so it cannot round-trip and is left out of
    // the table.
    EXPECT_EQ(PropertyValue::hostValueType(7), API::VariantInteger);
    // A kind with no mapping gives the undefined host type rather than failing.
    EXPECT_EQ(PropertyValue::hostValueType(42), API::VariantUndefined);
    EXPECT_EQ(PropertyValue::makingMeasure(0), 0);
}

TEST_F(PropertyTemplateTest, FailedHostReadKeepsTheGuid)
{
    // The host holds no record for 4711, so the reads below fail and leave only the Guid.
    const Guid guid = Host::toGuid(API::makeGuid(4711));
    PropertyTemplate definition{PropertyLink(guid)};
    EXPECT_TRUE(definition.getName().isEmpty());
    EXPECT_EQ(definition.getCollectionType(), 0);
    EXPECT_EQ(definition.getValueKind(), 0);
    EXPECT_EQ(static_cast<const Guid&>(definition), guid);

    PropertyGroup group(guid);
    EXPECT_TRUE(group.getName().isEmpty());
    EXPECT_EQ(group.getGuid(), guid);

    // Filled in and written later, both name the host's objects again rather
    // than new ones.
    ASSERT_TRUE(group.setName(String("Fire")));
    API::PropertyGroup groupRecord;
    // The group written back keeps Guid 4711, so the host treats it as the existing group and not
    // a new one.
    ASSERT_TRUE(group.writeHost(groupRecord));
    EXPECT_EQ(groupRecord.guid, API::makeGuid(4711));
    ASSERT_TRUE(definition.setGroup(std::make_shared<PropertyGroup>(String("Fire"))));
    ASSERT_TRUE(definition.setName(String("Rating")));
    // writeHost refuses a definition without a collection type, so one is set before writing.
    ASSERT_TRUE(definition.setMultiValue(false));  // collection type 1
    // Kind 10 is the string kind in the table of the value kind test.
    ASSERT_TRUE(definition.setValueKind(10));
    API::PropertyDefinition record;
    ASSERT_TRUE(definition.writeHost(record));
    EXPECT_EQ(record.guid, API::makeGuid(4711));
}

TEST_F(PropertyTemplateTest, ReadsDefaultsEnumerationsAndAvailability)
{
    API::PropertyDefinition record = textDefinition(1, PropertyTemplate::MultipleChoice);
    record.possibleEnumValues = {enumVariant(11, "Low"), enumVariant(12, "High")};
    record.defaultValue.status = 2;
    record.defaultValue.enumList = {enumVariant(12, "High")};
    record.availability = {API::makeGuid(50), API::makeGuid(51)};
    PropertyTemplate definition(record);

    // Two allowed values and one default come from the record's enumeration lists.
    ASSERT_EQ(definition.getAllowedValueCount(), 2u);
    ASSERT_EQ(definition.getDefaultValueCount(), 1u);
    EXPECT_EQ(textOf(definition.getDefaultValue(0)), "High");
    EXPECT_TRUE(definition.isAvailableFor({Host::toGuid(API::makeGuid(51))}));
    EXPECT_FALSE(definition.isAvailableFor({Host::toGuid(API::makeGuid(52))}));
    // Index 1 is past the single default, so a TracedException of type out_of_range is thrown
    // instead of reading past the list.
    EXPECT_EQ(typeOf([&] { definition.getDefaultValue(1); }), "out_of_range");
    EXPECT_EQ(typeOf([&] { definition.getAllowedValue(2); }), "out_of_range");

    // A value given only by its display text takes over the allowed key.
    PropertyValue byText = text("Low");
    // "Low" matches an allowed display text, so validation fills in that entry's key.
    EXPECT_TRUE(definition.validateValue(byText, false));
    // Kind 5 is the Guid kind, so the key taken over is the allowed value's Guid 11.
    EXPECT_EQ(byText.getKey().getKind(), 5);
    PropertyValue unknown = text("Medium");
    // "Medium" matches no allowed display, so validation fails.
    EXPECT_FALSE(definition.validateValue(unknown, false));
}

TEST_F(PropertyTemplateTest, CollectionTypeSettersKeepTheOtherHalf)
{
    auto group = std::make_shared<PropertyGroup>(String("Group"));
    PropertyTemplate definition(group, String("Name"), 10, PropertyTemplate::ValueList);
    // setEnumeration changes only whether values are chosen from a list; the multi-value half
    // stays from ValueList, giving MultipleChoice.
    EXPECT_TRUE(definition.setEnumeration(true));
    EXPECT_EQ(definition.getCollectionType(), PropertyTemplate::MultipleChoice);
    EXPECT_TRUE(definition.setMultiValue(false));
    // Turning off multi-value keeps the enumeration half, giving SingleChoice.
    EXPECT_EQ(definition.getCollectionType(), PropertyTemplate::SingleChoice);
    EXPECT_TRUE(definition.setEnumeration(false));
    EXPECT_EQ(definition.getCollectionType(), PropertyTemplate::SingleValue);
}

TEST_F(PropertyTemplateTest, DefaultValueCountOnSingleValueDefinition)
{
    PropertyTemplate definition(std::make_shared<PropertyGroup>(String("G")), String("N"), 10,
                                PropertyTemplate::SingleValue);
    // A single-value definition holds at most one default: asking for 3 answers true but leaves 1,
    // and asking for 1 again answers false.
    EXPECT_TRUE(definition.setDefaultValueCount(3));
    EXPECT_EQ(definition.getDefaultValueCount(), 1u);
    EXPECT_FALSE(definition.setDefaultValueCount(1));
    // Index 1 is past the one slot, so the set is refused.
    EXPECT_FALSE(definition.setDefaultValue(text("x"), 1));
    EXPECT_TRUE(definition.setDefaultValue(text("x"), 0));
    // Removing the only default leaves the count at 0.
    EXPECT_TRUE(definition.removeDefaultValue(0));
    EXPECT_EQ(definition.getDefaultValueCount(), 0u);
}

TEST_F(PropertyTemplateTest, WriteHostRefusesIncompleteDefinitions)
{
    auto group = std::make_shared<PropertyGroup>(String("G"));
    struct Case {
        const char* what;
        std::shared_ptr<PropertyGroup> group;
        const char* name;
        std::int32_t collection;
    } cases[] = {
        {"no group", nullptr, "N", PropertyTemplate::SingleValue},
        {"empty name", group, "", PropertyTemplate::SingleValue},
        {"no collection type", group, "N", PropertyTemplate::NoCollection},
        {"enumeration without allowed values", group, "N", PropertyTemplate::SingleChoice},
    };
    for (const auto& c : cases) {
        PropertyTemplate definition(c.group, String(c.name), 10, c.collection);
        API::PropertyDefinition record;
        EXPECT_FALSE(definition.writeHost(record)) << c.what;
    }
}

TEST_F(PropertyTemplateTest, WriteHostReplacesADefaultKeyThatIsNotAllowed)
{
    API::PropertyDefinition source = textDefinition(2, PropertyTemplate::SingleChoice);
    source.possibleEnumValues = {enumVariant(21, "A"), enumVariant(22, "B")};
    source.defaultValue.status = 2;
    // Key 29 is not among the allowed keys 21 and 22.
    source.defaultValue.enumSingle = enumVariant(29, "Gone");
    PropertyTemplate definition(source);
    ASSERT_TRUE(definition.setGroup(std::make_shared<PropertyGroup>(String("G"))));

    API::PropertyDefinition written;
    ASSERT_TRUE(definition.writeHost(written));
    // The written default is replaced by the first allowed entry, key 21 with display "A", so the
    // host never receives a default outside its allowed list.
    EXPECT_EQ(written.defaultValue.enumSingle.key.guidValue, API::makeGuid(21));
    EXPECT_EQ(written.defaultValue.enumSingle.display.text, "A");
    EXPECT_EQ(written.possibleEnumValues.size(), 2u);
}

TEST_F(PropertyTemplateTest, CopyResetsOrderAndOwnsItsLists)
{
    PropertyTemplate definition(textDefinition(3, PropertyTemplate::ValueList, {"a", "b"}));
    // The copy below must not inherit this order.
    definition.setOrder(7);
    PropertyTemplate copy(definition);
    EXPECT_EQ(copy.getOrder(), 0);
    // Removing from the copy leaves the original's two defaults, so the copy owns its own lists.
    ASSERT_TRUE(copy.removeDefaultValue(0));
    EXPECT_EQ(definition.getDefaultValueCount(), 2u);
    EXPECT_EQ(copy.getDefaultValueCount(), 1u);
}

TEST_F(PropertyTemplateTest, ExpressionsGrowButRefuseAHugeIndex)
{
    PropertyTemplate definition(textDefinition(4, PropertyTemplate::SingleValue));
    // Setting index 2 grows the list to three, leaving indexes 0 and 1 empty.
    EXPECT_TRUE(definition.setExpression(String("=1"), 2));
    EXPECT_EQ(definition.getExpressionCount(), 3u);
    EXPECT_TRUE(definition.getExpression(0).isEmpty());
    // The largest size_t index is refused and the list keeps its three entries rather than trying
    // to grow that far.
    EXPECT_FALSE(definition.setExpression(String("=2"), static_cast<std::size_t>(-1)));
    EXPECT_EQ(definition.getExpressionCount(), 3u);
    EXPECT_FALSE(definition.setDefaultValueCount(1));  // computed defaults have no fixed values
}

TEST_F(PropertyTemplateTest, AvailabilityOfElementsTakesEachElementsItems)
{
    API::PropertyStore& store = host.getProject().getProperties();
    for (std::uint32_t item : {11u, 12u}) {
        API::ClassificationItem record;
        record.guid = API::makeGuid(item);
        // Each item gets a system with its own number.
        record.systemGuid = API::makeGuid(item);
        store.addItem(record);
    }
    store.classify(API::makeGuid(100), API::makeGuid(11));
    store.classify(API::makeGuid(101), API::makeGuid(12));
    // Element 101 carries both items, so item 11 appears on two elements.
    store.classify(API::makeGuid(101), API::makeGuid(11));
    std::vector<std::unique_ptr<Element>> owned;
    for (std::uint32_t number : {100u, 101u}) {
        API::Element record{};
        record.header.typeId = 1;
        record.header.guid = API::makeGuid(number);
        owned.push_back(std::make_unique<ClassifiedElement>(record, ElementLink(record.header, nullptr)));
    }
    API::Element plain{};
    plain.header.typeId = 1;
    // A plain GenericElement has no classification memo; it contributes no items and does not make
    // the call fail.
    owned.push_back(std::make_unique<GenericElement>(plain, ElementLink(plain.header, nullptr)));
    std::vector<Element*> elements;
    for (const auto& element : owned) {
        elements.push_back(element.get());
    }

    PropertyTemplate definition(PropertyName(String("Fire rating"), String()), 10, PropertyTemplate::SingleValue);
    EXPECT_TRUE(definition.addAvailabilityOfElements(elements));
    std::vector<Guid> available;
    definition.collectAvailability(available);
    // Item 11 appears once even though both classified elements carry it.
    EXPECT_EQ(available, (std::vector<Guid>{Host::toGuid(API::makeGuid(11)), Host::toGuid(API::makeGuid(12))}));
}

TEST_F(PropertyTemplateTest, EditableGatesTheSetters)
{
    API::PropertyDefinition record = textDefinition(5, PropertyTemplate::SingleValue);
    record.editable = false;
    PropertyTemplate definition(record);
    const Guid item = Host::toGuid(API::makeGuid(50));
    struct Case {
        const char* what;
        std::function<bool()> change;
    } cases[] = {
        {"name", [&] { return definition.setName(String("N")); }},
        {"description", [&] { return definition.setDescription(String("D")); }},
        {"availability", [&] { return definition.addAvailability(item); }},
        {"value kind", [&] { return definition.setValueKind(9); }},
        {"enumeration", [&] { return definition.setEnumeration(true); }},
        {"default count", [&] { return definition.setDefaultValueCount(1); }},
    };
    for (const auto& c : cases) {
        // With the host record not editable, every setter answers false and changes nothing.
        EXPECT_FALSE(c.change()) << c.what;
    }
    EXPECT_EQ(definition.getName(), "Name 5");
    EXPECT_EQ(definition.getCollectionType(), PropertyTemplate::SingleValue);

    // makeEditable answers true here because it changed the flag; for a record that is already
    // editable it answers false.
    EXPECT_TRUE(definition.makeEditable());  // the host did not forbid it
    for (const auto& c : cases) {
        EXPECT_TRUE(c.change()) << c.what;
    }
    // After makeEditable the availability setter took effect, so item 50 now counts.
    EXPECT_TRUE(definition.isAvailableFor({item}));

    record.editable = true;
    // Built from the same record with editable set, so the template starts editable.
    PropertyTemplate hostEditable(record);
    EXPECT_FALSE(hostEditable.makeEditable());
}

TEST_F(PropertyTemplateTest, WrittenDefaultsByKind)
{
    auto group = std::make_shared<PropertyGroup>(String("G"));
    struct Case {
        const char* what;
        std::function<void(PropertyTemplate&)> prepare;
        std::int32_t status;
        bool expression;
        std::string text;
    } cases[] = {
        {"no default: an empty value of the kind", [](auto&) {}, 1, false, ""},
        {"a fixed default", [](auto& d) { d.setDefaultValue(text("v"), 0); }, 2, false, "v"},
        {"computed default", [](auto& d) { d.setExpression(String("=A*2"), 0); }, 1, true, ""},
        {"empty expression list still computes",
         [](auto& d) {
             d.setExpressionCount(1);
             d.setExpressionCount(0);
         },
         1, true, ""},
    };
    for (const auto& c : cases) {
        PropertyTemplate definition(group, String("N"), 10, PropertyTemplate::SingleValue);
        c.prepare(definition);
        API::PropertyDefinition record;
        ASSERT_TRUE(definition.writeHost(record)) << c.what;
        // Status 1 marks an empty default and 2 a set one; a computed default is written as empty
        // with expressionDefault set.
        EXPECT_EQ(record.defaultValue.status, c.status) << c.what;
        EXPECT_EQ(record.expressionDefault, c.expression) << c.what;
        EXPECT_EQ(record.defaultValue.single.text, c.text) << c.what;
        if (!c.expression) {
            // Without an expression the empty default still carries the string type, taken from
            // kind 10.
            EXPECT_EQ(record.defaultValue.single.type, API::VariantString) << c.what;
        }
        // Kind 10 gives the string host type in every row.
        EXPECT_EQ(record.valueType, API::VariantString) << c.what;
    }
}

TEST_F(PropertyTemplateTest, AllowedValuesByKeyAndByDisplay)
{
    API::PropertyDefinition record = textDefinition(6, PropertyTemplate::SingleChoice);
    record.possibleEnumValues = {enumVariant(61, "Low"), enumVariant(62, "High")};
    PropertyTemplate choice(record);
    PropertyTemplate free(textDefinition(7, PropertyTemplate::SingleValue));

    const StringSetting high(String("High"));
    const IDSetting highKey(Host::toGuid(API::makeGuid(62)), false);
    const IDSetting otherKey(Host::toGuid(API::makeGuid(69)), false);
    // The display "High" maps to its key, Guid 62.
    std::unique_ptr<Setting> key = choice.getAllowedKey(high);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->isEqual(highKey));
    // The key Guid 62 maps back to its display "High".
    std::unique_ptr<Setting> display = choice.getAllowedDisplay(highKey);
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isEqual(high));
    // Text that is not an allowed display, or a Guid that is not an allowed key, gives null rather
    // than a fallback.
    EXPECT_EQ(choice.getAllowedKey(StringSetting(String("Medium"))), nullptr);
    EXPECT_EQ(choice.getAllowedDisplay(otherKey), nullptr);

    struct Case {
        const char* what;
        PropertyTemplate& definition;
        const Setting& setting;
        bool asKey;
        bool allowed;
    } cases[] = {
        {"allowed display", choice, high, false, true},
        {"allowed key", choice, highKey, true, true},
        {"unknown key", choice, otherKey, true, false},
        {"unknown display", choice, StringSetting(String("Medium")), false, false},
        {"anything for a free value", free, StringSetting(String("Medium")), false, true},
    };
    for (const auto& c : cases) {
        // Keys are checked with isAllowedKey and displays with isAllowedValue; a definition
        // without allowed values accepts any value.
        EXPECT_EQ(c.asKey ? c.definition.isAllowedKey(c.setting) : c.definition.isAllowedValue(c.setting), c.allowed)
            << c.what;
    }
}

TEST_F(PropertyTemplateTest, NormalisingAValueSetsItsState)
{
    API::PropertyDefinition record = textDefinition(6, PropertyTemplate::SingleChoice);
    record.possibleEnumValues = {enumVariant(61, "Low"), enumVariant(62, "High")};
    PropertyTemplate choice(record);
    PropertyTemplate free(textDefinition(7, PropertyTemplate::SingleValue));
    PropertyTemplate emptyChoice(textDefinition(8, PropertyTemplate::SingleChoice));
    struct Case {
        const char* what;
        PropertyTemplate& definition;
        PropertyValue value;
        std::int32_t state;
        std::string text;
    } cases[] = {
        {"an empty free value becomes set", free, text("a", 1), 2, "a"},
        {"a set free value stays", free, text("b"), 2, "b"},
        {"no value is empty", free, PropertyValue(), 1, ""},
        {"an empty choice takes the first allowed", choice, text("x", 1), 2, "Low"},
        {"a choice without allowed values is empty", emptyChoice, text("c"), 1, "c"},
    };
    for (auto& c : cases) {
        // normaliseValue changes the value in place, so the row's own value is checked afterwards.
        c.definition.normaliseValue(c.value);
        EXPECT_EQ(c.value.getState(), c.state) << c.what;
        EXPECT_EQ(textOf(c.value), c.text) << c.what;
    }
}

TEST_F(PropertyTemplateTest, ASetChoiceThatIsNotAllowedFailsTheWrite)
{
    API::PropertyDefinition record = textDefinition(6, PropertyTemplate::SingleChoice);
    record.possibleEnumValues = {enumVariant(61, "Low"), enumVariant(62, "High")};
    PropertyTemplate choice(record);
    const auto keyedBy = [](const char* value, std::uint32_t number) {
        // Builds a value with the display text and an explicit Guid key.
        return PropertyValue(StringSetting(String(value)), IDSetting(Host::toGuid(API::makeGuid(number)), false));
    };
    struct Case {
        const char* what;
        PropertyValue value;
        bool written;
        std::int32_t status;
    } cases[] = {
        {"an allowed choice", keyedBy("High", 62), true, 2},
        {"a set choice that is not allowed", keyedBy("High", 69), false, 0},
        {"an empty value", text("x", 1), true, 1},
    };
    for (const Case& c : cases) {
        API::PropertyValue hostValue;
        EXPECT_EQ(choice.writeValues(PropertyValueList{c.value}, hostValue), c.written) << c.what;
        EXPECT_EQ(hostValue.status, c.status) << c.what;
    }
}
