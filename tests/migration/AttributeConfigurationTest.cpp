// Attribute configurations: the XML form of the map and its mappings, and
// finding and making mappings.

#include "AttributeConfiguration.h"

#include "MigrationTestSupport.h"

#include "support/InProcessFixture.h"

#include "project/AttributeCreators.h"
#include "attributes/AttributeLink.h"
#include "attributes/Fill.h"
#include "attributes/Pen.h"

#include "runtime/Host.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <string>

namespace migrationtest {

namespace {

using migration::AttributeConfiguration;
using migration::AttributeMapping;
using migration::AttributeMappingList;
using orvanta::String;

// Tests the XML form of attribute configurations and the finding and making of mappings. A
// configuration has a name, an edit time and an optional map from attribute type code to a list of
// mappings. Each mapping pairs an old index and name with a new one, plus a use flag. The XML
// tests build maps by hand with withTypes and compare written text with writeXML, readXML and
// expectWrittenAndReadBack. The AttributeMappings fixture puts pens and fills into an in-process
// project, so findMapping and makeMapping can read real names through the host's specification.
// The head string must match the name "Pens" and the text written for editTime().
const std::string head = "<attributeConfiguration edit=\"2024-05-17T10:30:00Z\"><name>Pens</name>";

// A configuration whose map holds one mapping per type given, in that order.
AttributeConfiguration withTypes(std::initializer_list<orvanta::attribute_id> types)
{
    AttributeConfiguration configuration(String("Pens"));
    // This call precedes getMap(), which is null on a fresh configuration (see the refused-types
    // test), so that there is a map to add to.
    configuration.getChild("attributeMap", String());
    for (orvanta::attribute_id type : types) {
        // Each list is allocated here and handed to the map by pointer.
        auto list = new AttributeMappingList;
        list->emplace_back();
        list->back().oldIndex = type;
        list->back().oldName = "old";
        // For the pen, type 1 gives old index 1 and new index 2, which is what mapping(1, 2)
        // expects.
        list->back().newIndex = static_cast<migration::attribute_index>(type + 1);
        list->back().newName = "new";
        configuration.getMap()->emplace(type, list);
    }
    configuration.setEditTime(editTime());
    return configuration;
}

// use is placed before the indices and stays empty by default, because a mapping in use writes no
// use element.
std::string mapping(int oldIndex, int newIndex, const char* use = "")
{
    return std::string("<mapping>") + use + "<oldIndex>" + std::to_string(oldIndex) +
           "</oldIndex><oldName>old</oldName><newIndex>" + std::to_string(newIndex) +
           "</newIndex><newName>new</newName></mapping>";
}

TEST(AttributeConfigurationXML, TheMapIsWrittenInTypeCodeOrder)
{
    struct Case {
        const char* name;
        std::initializer_list<orvanta::attribute_id> types;
        std::string map;
    };
    // Insertion order differs from the output: entries are written by ascending type code, pen 1,
    // fill 4, composite 5, finish 6 and material 17.
    const Case cases[] = {
        {"no entry", {}, ""},
        {"fills made before pens",
         {4, 1},
         "<attributeMap><attributeMapping key=\"pen\">" + mapping(1, 2) +
             "</attributeMapping><attributeMapping key=\"fill\">" + mapping(4, 5) +
             "</attributeMapping></attributeMap>"},
        {"every type",
         {17, 6, 5, 4, 1},
         "<attributeMap><attributeMapping key=\"pen\">" + mapping(1, 2) + "</attributeMapping>" +
             "<attributeMapping key=\"fill\">" + mapping(4, 5) + "</attributeMapping>" +
             "<attributeMapping key=\"composite\">" + mapping(5, 6) + "</attributeMapping>" +
             "<attributeMapping key=\"finish\">" + mapping(6, 7) + "</attributeMapping>" +
             "<attributeMapping key=\"material\">" + mapping(17, 18) + "</attributeMapping></attributeMap>"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AttributeConfiguration configuration = withTypes(test.types);
        AttributeConfiguration read;
        expectWrittenAndReadBack(configuration, read, head + test.map + "</attributeConfiguration>");
    }
    // An empty map ("no entry" above) and no map at all both write nothing between the name and
    // the closing tag.
    AttributeConfiguration none(String("Pens"));
    none.setEditTime(editTime());
    EXPECT_EQ(writeXML(none), head + "</attributeConfiguration>") << "no map";
}

TEST(AttributeConfigurationXML, UseIsWrittenOnlyWhenOff)
{
    AttributeConfiguration configuration = withTypes({1});
    // The second mapping copies the first and switches use off, so only the second writes
    // <use>0</use>.
    configuration.getMap()->at(1)->emplace_back(configuration.getMap()->at(1)->front());
    configuration.getMap()->at(1)->back().use = false;
    const std::string xml = head + "<attributeMap><attributeMapping key=\"pen\">" + mapping(1, 2) +
                            mapping(1, 2, "<use>0</use>") +
                            "</attributeMapping></attributeMap></attributeConfiguration>";
    EXPECT_EQ(writeXML(configuration), xml);
    AttributeConfiguration read;
    ASSERT_TRUE(readXML(xml, read));
    ASSERT_EQ(read.getMap()->at(1)->size(), 2u);
    // A mapping without a use element reads back with use on.
    EXPECT_TRUE(read.getMap()->at(1)->front().use);
    EXPECT_FALSE(read.getMap()->at(1)->back().use);
}

TEST(AttributeConfigurationXML, ReadsThatFail)
{
    const std::string map = "<attributeConfiguration><name>x</name><attributeMap>";
    // Each tail fails to read: a repeated key ("pen" twice), a key in the wrong case, an unknown
    // key, and two keyless entries.
    const char* tails[] = {
        "<attributeMapping key=\"pen\"/><attributeMapping key=\"fill\"/><attributeMapping key=\"pen\"/>",
        "<attributeMapping key=\"Pen\"/>",
        "<attributeMapping key=\"layer\"/>",
        "<attributeMapping/><attributeMapping/>",
    };
    for (const char* tail : tails) {
        SCOPED_TRACE(tail);
        AttributeConfiguration read;
        EXPECT_FALSE(readXML(map + tail + "</attributeMap></attributeConfiguration>", read));
    }
}

TEST(AttributeConfigurationXML, AnEntryWithoutKeyIsKeptUnderCodeZeroAndCannotBeWritten)
{
    AttributeConfiguration read;
    ASSERT_TRUE(readXML("<attributeConfiguration><name>x</name><attributeMap><attributeMapping>" + mapping(3, 4) +
                            "</attributeMapping></attributeMap></attributeConfiguration>",
                        read));
    // A missing key is read as type code 0. A second keyless entry collides there, which is why
    // the last tail above fails.
    ASSERT_EQ(read.getMap()->count(0), 1u);
    EXPECT_EQ(read.getMap()->at(0)->front().oldIndex, 3);
    // Code 0 has no key name, so writing this configuration fails.
    EXPECT_FALSE(writes(read));
}

TEST(AttributeConfiguration, ACopySharesItsMap)
{
    AttributeConfiguration original = withTypes({1});
    std::unique_ptr<orvanta::UserDataRecord> copy = original.clone();
    auto& configuration = dynamic_cast<AttributeConfiguration&>(*copy);
    configuration.getMap()->at(1)->front().newName = "changed";
    // A change made through the clone shows in the original, because both point at the same map.
    EXPECT_STREQ(original.getMap()->at(1)->front().newName.cStr(), "changed");
}

class AttributeMappings : public envtest::InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
        auto& attributes = host.getProject().getAttributes();
        // Entries are given as type, index and name: pens 3, 4 and 5 are Red, Blue and Green, and
        // fills 3 and 7 are Brick and Tile.
        attributes.put(1, 3, "Red");
        attributes.put(1, 4, "Blue");
        attributes.put(1, 5, "Green");
        attributes.put(4, 3, "Brick");
        attributes.put(4, 7, "Tile");
        orvanta::registerAttributeCreators();
    }
    // The attribute as the project's specification reads it; a negative
    // index keeps the record of its absolute value.
    static orvanta::Pen pen(std::int16_t index)
    {
        return orvanta::Pen(record(index, 1), orvanta::AttributeLink(index, 1));
    }
    static orvanta::Fill fill(std::int16_t index)
    {
        return orvanta::Fill(record(index, 4), orvanta::AttributeLink(index, 4));
    }
    static API::Attribute record(std::int16_t index, orvanta::attribute_id type)
    {
        std::unique_ptr<orvanta::Attribute> read = orvanta::Host::get().getSpecification()->getAttribute(
            orvanta::AttributeLink(static_cast<std::int16_t>(index < 0 ? -index : index), type));
        // An index with no attribute in the project gives a default host record.
        return read ? read->getHostRecord() : API::Attribute();
    }
};

TEST_F(AttributeMappings, AMappingIsFoundByIndexOrByNameWhicheverComesFirst)
{
    AttributeConfiguration configuration;
    EXPECT_EQ(configuration.findMapping(pen(3)), nullptr) << "no map";
    AttributeMapping* red = configuration.makeMapping(pen(3), pen(4), true);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(configuration.findMapping(fill(3)), nullptr) << "another type";

    red->oldIndex = 9;
    // Pen 3 no longer matches by index, but its name "Red" still matches.
    EXPECT_EQ(configuration.findMapping(pen(3)), red) << "by name when the index changed";
    red->oldIndex = 3;
    red->oldName = "Crimson";
    EXPECT_EQ(configuration.findMapping(pen(3)), red) << "by index when the name changed";

    // The first matches by name, the second by index: the first wins.
    red->oldIndex = 9;
    red->oldName = "Red";
    AttributeMapping second;
    second.oldIndex = 3;
    configuration.getMap()->at(1)->push_back(second);
    EXPECT_EQ(configuration.findMapping(pen(3)), &configuration.getMap()->at(1)->front());
    // Pen 5, "Green", matches neither entry by index or by name.
    EXPECT_EQ(configuration.findMapping(pen(5)), nullptr);
}

TEST_F(AttributeMappings, MakingAMappingUpdatesInPlaceAndTouchesTheRecord)
{
    AttributeConfiguration configuration;
    // The edit time is reset so that the touch made by makeMapping can be seen.
    configuration.setEditTime(orvanta::DateTime());
    AttributeMapping* made = configuration.makeMapping(pen(3), pen(4), true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->oldIndex, 3);
    EXPECT_STREQ(made->oldName.cStr(), "Red");
    EXPECT_EQ(made->newIndex, 4);
    EXPECT_STREQ(made->newName.cStr(), "Blue");
    EXPECT_FALSE(configuration.getEditTime() == orvanta::DateTime()) << "touched";
    configuration.makeMapping(pen(4), pen(5), true);

    // Pen 3 already has a mapping, so it is changed in place to new index 5 with use off. No third
    // entry is added.
    AttributeMapping* updated = configuration.makeMapping(pen(3), pen(5), false);
    EXPECT_EQ(updated, &configuration.getMap()->at(1)->front());
    ASSERT_EQ(configuration.getMap()->at(1)->size(), 2u);
    EXPECT_EQ(configuration.getMap()->at(1)->front().newIndex, 5);
    EXPECT_FALSE(configuration.getMap()->at(1)->front().use);
    EXPECT_EQ(configuration.getMap()->at(1)->back().oldIndex, 4);
}

TEST_F(AttributeMappings, AttributesOfTwoTypesAreRefused)
{
    AttributeConfiguration configuration;
    EXPECT_EQ(configuration.makeMapping(pen(3), fill(7), true), nullptr);
    // The refusal comes before anything is stored, so the configuration still has no map.
    EXPECT_EQ(configuration.getMap(), nullptr) << "no map made";
}

TEST_F(AttributeMappings, ANegativeIndexIsKeptAndMatchedAsItsAbsoluteValue)
{
    AttributeConfiguration configuration;
    AttributeMapping* made = configuration.makeMapping(pen(-3), pen(-4), true);
    ASSERT_NE(made, nullptr);
    // Both indices are stored as absolute values, so pen(-3) and pen(3) give the same mapping.
    EXPECT_EQ(made->oldIndex, 3);
    EXPECT_EQ(made->newIndex, 4);
    made->oldName = "other";
    // The name no longer matches, so this find succeeds by the stored index 3.
    EXPECT_EQ(configuration.findMapping(pen(3)), made);
}

}  // namespace

}  // namespace migrationtest
