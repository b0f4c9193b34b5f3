// The project file's "properties" section: groups, definitions, values of
// placed and default elements, classification systems, items and the items
// of elements load what was saved, and an unusable section is refused.

#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "host/standin/StoreRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

using API::makeGuid;

// Builds a string Variant; all other fields keep their defaults.
API::Variant text(const char* value)
{
    API::Variant variant;
    variant.type = API::VariantString;
    variant.text = value;
    return variant;
}

// Group 1 with definition 2 (a choice of two keyed values, available for
// item 5 of system 4); values for element 9 and for walls' default element.
void fill(API::PropertyStore& store)
{
    store.addGroup({makeGuid(1), 2, "Walls"});
    API::PropertyDefinition definition;
    definition.guid = makeGuid(2);
    definition.groupGuid = makeGuid(1);
    definition.name = "Finish";
    // The collection type and the enum values are stored as given; this test only checks that they
    // survive a save and a load.
    definition.collectionType = 3;
    definition.valueType = API::VariantString;
    definition.editable = false;
    definition.expressions = {"1+1"};
    // Each possible value pairs a guid key with a display Variant. The distinct keys 20 and 21 let
    // the loaded value be checked by key as well as by text.
    definition.possibleEnumValues = {{{API::VariantGuid, 0, 0, false, "", makeGuid(20)}, text("Oak")},
                                     {{API::VariantGuid, 0, 0, false, "", makeGuid(21)}, text("Ash")}};
    definition.availability = {makeGuid(5)};
    store.addDefinition(definition);
    API::PropertyValue value;
    value.status = 2;
    // Element 9 gets the second value ("Ash") and the default gets the first ("Oak"), so the two
    // lookups cannot be confused after loading.
    value.enumSingle = definition.possibleEnumValues[1];
    store.setElementValue(makeGuid(9), makeGuid(2), value);
    value.enumSingle = definition.possibleEnumValues[0];
    // Default values and default items are keyed by the pair 1, 0 together with the definition or
    // item.
    store.setDefaultValue(1, 0, makeGuid(2), value);
    store.addSystem({makeGuid(4), "Uniclass"});
    store.addItem({makeGuid(5), makeGuid(4), "Ss_25", "Walls"});
    // Both element 9 and the default are classified under item 5, which belongs to system 4 added
    // just above.
    store.classify(makeGuid(9), makeGuid(5));
    store.classifyDefault(1, 0, makeGuid(5));
}

}  // namespace

TEST(PropertyStoreTest, TheSectionLoadsWhatItSaved)
{
    API::HostProject project;
    // An empty store saves as JSON null.
    EXPECT_TRUE(project.getProperties().save().is_null());
    fill(project.getProperties());
    const std::string text = project.saveText();
    API::HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(text, &error)) << error;
    // The reloaded project saves to the same text, so the section survives a round trip unchanged.
    EXPECT_EQ(loaded.saveText(), text);

    const API::PropertyStore& store = loaded.getProperties();
    const API::PropertyValue* value = store.findElementValue(makeGuid(9), makeGuid(2));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->enumSingle.display.text, "Ash");
    EXPECT_EQ(value->enumSingle.key.guidValue, makeGuid(21));
    ASSERT_NE(store.findDefaultValue(1, 0, makeGuid(2)), nullptr);
    EXPECT_EQ(store.findDefaultValue(1, 0, makeGuid(2))->enumSingle.display.text, "Oak");
    EXPECT_EQ(store.itemsOf(makeGuid(9)), std::vector<API::GuidRecord>{makeGuid(5)});
    EXPECT_EQ(store.defaultItemsOf(1, 0), std::vector<API::GuidRecord>{makeGuid(5)});

    API::PropertyDefinitionList definitions;
    API::ErrorCode result = API::NoError;
    // StoreRequests answers host requests from the loaded store; the 'GPDL' request fills the
    // definition list.
    const standintest::StoreRequests requests = standintest::StoreRequests::of(loaded.getProperties());
    ASSERT_TRUE(requests.answer('GPDL', &definitions, nullptr, &result));
    ASSERT_EQ(definitions.definitions.size(), 1u);
    EXPECT_FALSE(definitions.definitions[0].editable);  // a default that differs from the record's is kept
    EXPECT_EQ(definitions.definitions[0].expressions, std::vector<std::string>{"1+1"});
    EXPECT_EQ(definitions.definitions[0].availability, std::vector<API::GuidRecord>{makeGuid(5)});
}

TEST(PropertyStoreTest, AnUnusableSectionIsRefusedNamingThePlace)
{
    // Quoted guid texts to paste into the JSON sections below.
    const std::string two = "\"" + API::guidText(makeGuid(2)) + "\"";
    const std::string five = "\"" + API::guidText(makeGuid(5)) + "\"";
    struct Case {
        std::string section;
        const char* message;
    } cases[] = {
        {"[]", "properties: expected an object"},
        {"{\"groups\": 1}", "properties.groups: expected an array"},
        {"{\"groups\": [{\"name\": \"G\"}]}", "properties.groups[0].guid: the null Guid names nothing"},
        {"{\"definitions\": [{\"guid\": " + two + "}, {\"guid\": " + two + "}]}",
         "properties.definitions[1].guid: listed twice"},
        {"{\"definitions\": [{\"guid\": " + two + ", \"editable\": \"no\"}]}",
         "properties.definitions[0].editable: expected true or false"},
        {"{\"definitions\": [{\"guid\": " + two + ", \"availability\": [1]}]}",
         "properties.definitions[0].availability[0]: 1 is not a Guid"},
        {"{\"elementValues\": [{\"element\": " + five + ", \"definition\": " + two + "}]}",
         "properties.elementValues[0].definition: no such definition"},
        {"{\"defaultValues\": [{\"typeId\": 3000000000}]}",
         "properties.defaultValues[0].typeId: 3000000000 is out of range"},
        {"{\"elementItems\": [{\"element\": " + two + ", \"items\": [" + five + "]}]}",
         "properties.elementItems[0].items[0]: no such classification item"},
    };
    // The store is filled once, and every refused section must leave element 9's value in place,
    // so a load either takes a whole section or changes nothing.
    API::PropertyStore store;
    fill(store);
    // Definition 2 and item 5 exist in the filled store, yet sections that refer to them without
    // defining them are refused, so references are checked against the section being loaded.
    for (const auto& c : cases) {
        try {
            store.load(nlohmann::json::parse(c.section));
            // Reaching this line means the section was accepted, which fails the case.
            ADD_FAILURE() << c.section << " was taken";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message) << c.section;
        }
        EXPECT_NE(store.findElementValue(makeGuid(9), makeGuid(2)), nullptr) << "the store changed for " << c.section;
    }
}
