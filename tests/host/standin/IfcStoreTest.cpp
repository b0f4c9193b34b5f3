// The stand-in host's IFC data: the requests read, set and remove an
// element's IFC properties and attributes, and the project file's "ifc"
// section loads what it saved and refuses what it cannot use.

#include "standin/HostProject.h"
#include "standin/IfcStore.h"
#include "host/standin/StoreRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

using API::makeGuid;

const API::GuidRecord WallGuid = makeGuid(0x100);

// Builds a single-value IfcLabel property that carries text and is filed under name in the
// property set set; later code also uses it only for its singleValue, or leaves text empty when
// the property is only named for removal.
API::IFCProperty label(const char* name, const char* set, const char* text)
{
    API::IFCProperty property;
    property.head.propertyName = name;
    property.head.propertySetName = set;
    property.singleValue.valueType = "IfcLabel";
    property.singleValue.stringValue = text;
    return property;
}

class IfcStoreTest : public ::testing::Test {
protected:
    // Sends one request through the store's request table with a null second argument and returns
    // the error code the handler wrote. The EXPECT_TRUE fails the test if the selector is not one
    // the table answers, in which case NoError comes back unchanged.
    API::ErrorCode ask(API::Selector selector, void* parameter)
    {
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer(selector, parameter, nullptr, &result));
        return result;
    }

    API::HostProject project;
    // Members are set up in declaration order, so project must come first: store refers into it,
    // and requests is built from store.
    API::IfcStore& store = project.getIfc();
    const standintest::StoreRequests requests = standintest::StoreRequests::of(store);
};

}  // namespace

TEST_F(IfcStoreTest, RequestsReadSetAndRemove)
{
    store.addProperty(WallGuid, label("Width", "Pset", "1"));
    // The true argument files Depth among the element's preview properties (the next test reads it
    // back from previewProperties). A storedOnly query therefore counts 1 (Width) and a full query
    // counts 2.
    store.addProperty(WallGuid, label("Depth", "Pset", "2"), true);

    struct Case {
        bool storedOnly;
        std::size_t count;
    } reads[] = {{true, 1}, {false, 2}};
    for (const auto& c : reads) {
        API::IFCPropertyQuery query;
        query.element = WallGuid;
        query.storedOnly = c.storedOnly;
        ASSERT_EQ(ask('GIFP', &query), API::NoError);
        EXPECT_EQ(query.properties.size(), c.count) << c.storedOnly;
    }

    // The changes run in order against the same element. The first one turns Width's text into
    // "9", and the three refusals that follow must leave that value as it is.
    struct Change {
        const char* what;
        API::Selector selector;
        API::IFCPropertyWrite write;
        API::ErrorCode result;
    } changes[] = {
        {"set replaces by name and set", 'SIFP', {WallGuid, label("Width", "Pset", "9")}, API::NoError},
        {"set without set name", 'SIFP', {WallGuid, label("Width", "", "9")}, API::ErrBadParameters},
        {"set for no element", 'SIFP', {API::GuidRecord(), label("Width", "Pset", "9")}, API::ErrBadParameters},
        {"remove an unknown property", 'RIFP', {WallGuid, label("Height", "Pset", "")}, API::ErrNotFound},
    };
    for (auto& c : changes) {
        EXPECT_EQ(ask(c.selector, &c.write), c.result) << c.what;
    }
    // Width reads "9" and the stored list still holds one entry, so the set replaced the property
    // matched by name and set name instead of adding a second one. The refused sets added nothing,
    // and Depth does not count here because it is a preview property.
    ASSERT_NE(store.findProperty(WallGuid, "Width", "Pset"), nullptr);
    EXPECT_EQ(store.findProperty(WallGuid, "Width", "Pset")->singleValue.stringValue, "9");
    EXPECT_EQ(store.findElement(WallGuid)->properties.size(), 1u);

    // Removal matches on name and set name only, so the label's text can stay empty.
    API::IFCPropertyWrite removal{WallGuid, label("Width", "Pset", "")};
    EXPECT_EQ(ask('RIFP', &removal), API::NoError);
    EXPECT_EQ(store.findProperty(WallGuid, "Width", "Pset"), nullptr);

    // Sets the Name attribute to the IfcLabel value "Wall". The two flags are given in their
    // declared order.
    API::IFCAttributeWrite attribute{WallGuid, {"Name", "IfcLabel", "Wall", true, false}};
    EXPECT_EQ(ask('SIFA', &attribute), API::NoError);
    API::IFCAttributeQuery attributes;
    attributes.element = WallGuid;
    ASSERT_EQ(ask('GIFA', &attributes), API::NoError);
    ASSERT_EQ(attributes.attributes.size(), 1u);
    EXPECT_EQ(attributes.attributes[0].value, "Wall");
    // An element the store has never seen is not an error for a reference query; it answers with
    // an empty list.
    API::IFCReferenceQuery references;
    references.element = makeGuid(0x999);
    EXPECT_EQ(ask('GIFR', &references), API::NoError);
    EXPECT_TRUE(references.references.empty());
    EXPECT_EQ(ask('GIFR', nullptr), API::ErrBadParameters);
    // 'GPEV' is not an IFC request, so answer returns false and leaves the error code alone.
    API::ErrorCode untouched = API::NoError;
    EXPECT_FALSE(requests.answer('GPEV', nullptr, nullptr, &untouched));
}

TEST_F(IfcStoreTest, TheSectionLoadsWhatItSaved)
{
    // A store with nothing in it saves as JSON null.
    EXPECT_TRUE(store.save().is_null());
    // A table-valued property with one defining value and one defined value. The defined value is
    // switched to the real primitive 1.5, so nested value lists and a non-text primitive both have
    // to survive the round trip.
    API::IFCProperty table = label("Loads", "Pset", "");
    table.head.propertyType = API::IfcTableValue;
    table.head.flag = true;
    table.definingValues = {label("", "", "low").singleValue};
    table.definedValues = {label("", "", "1").singleValue};
    table.definedValues[0].primitiveType = API::IfcPrimitiveReal;
    table.definedValues[0].realValue = 1.5;
    store.addProperty(WallGuid, table);
    store.addProperty(WallGuid, label("Depth", "Pset", "2"), true);
    store.addAttribute(WallGuid, {"GlobalId", "IfcGloballyUniqueId", "abc", true, false});
    API::IFCClassificationReference reference;
    reference.name = "Ss_25";
    reference.hasLocation = true;
    reference.classification.edition = "2015";
    // The reference goes on a second element that has no properties, so the section must also keep
    // an element that has only references.
    store.addReference(makeGuid(0x200), reference);

    const std::string text = project.saveText();
    API::HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(text, &error)) << error;
    // Saving the loaded project must give back the same text exactly, which catches any field that
    // load drops or reorders.
    EXPECT_EQ(loaded.saveText(), text);
    const API::IFCProperty* read = loaded.getIfc().findProperty(WallGuid, "Loads", "Pset");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->head.flag);
    ASSERT_EQ(read->definedValues.size(), 1u);
    EXPECT_EQ(read->definedValues[0].realValue, 1.5);
    EXPECT_EQ(loaded.getIfc().findElement(WallGuid)->previewProperties.size(), 1u);
    EXPECT_EQ(loaded.getIfc().findElement(makeGuid(0x200))->references[0].classification.edition, "2015");
}

TEST_F(IfcStoreTest, AnUnusableSectionIsRefusedNamingThePlace)
{
    // The WALL placeholder in the cases is replaced by this quoted Guid text. A real Guid is
    // needed to get past the element check, so that the later checks can be reached.
    const std::string wall = "\"" + API::guidText(WallGuid) + "\"";
    // Each message gives the JSON path down to the faulty member. The duplicate is reported at
    // elements[1], the second time the element is listed.
    struct Case {
        const char* section;
        const char* message;
    } cases[] = {
        {"[]", "ifc: expected an object"},
        {"{\"elements\": {}}", "ifc.elements: expected an array"},
        {"{\"elements\": [{\"element\": \"x\"}]}", "ifc.elements[0].element: \"x\" is not a Guid"},
        {"{\"elements\": [{}]}", "ifc.elements[0].element: the null Guid names no element"},
        {"{\"elements\": [{\"element\": WALL}, {\"element\": WALL}]}",
         "ifc.elements[1].element: the element is listed twice"},
        {"{\"elements\": [{\"element\": WALL, \"properties\": [{\"propertyType\": \"single\"}]}]}",
         "ifc.elements[0].properties[0].propertyType: expected a whole number"},
        {"{\"elements\": [{\"element\": WALL, \"properties\": [{\"list\": [{\"real\": true}]}]}]}",
         "ifc.elements[0].properties[0].list[0].real: expected a number"},
        {"{\"elements\": [{\"element\": WALL, \"attributes\": [{\"hasValue\": 1}]}]}",
         "ifc.elements[0].attributes[0].hasValue: expected true or false"},
    };
    // This property exists before every load. The check after each refusal shows that a refused
    // section leaves what the store already held in place.
    store.addProperty(WallGuid, label("Width", "Pset", "1"));
    for (const auto& c : cases) {
        std::string section = c.section;
        // Replaces every WALL in turn until none is left; 4 is the length of "WALL".
        for (std::size_t at; (at = section.find("WALL")) != std::string::npos;)
            section.replace(at, 4, wall);
        try {
            store.load(nlohmann::json::parse(section));
            ADD_FAILURE() << c.section << " was taken";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message) << c.section;
        }
        EXPECT_NE(store.findProperty(WallGuid, "Width", "Pset"), nullptr) << "the store changed for " << c.section;
    }
}
