/*
 * Tests Attribute objects read from and written to the in-process host project through the current
 * Specification, with two layers and one composite put into its attribute table before each test.
 * Creators registered per type turn host records into Attribute objects: getAttribute offers the
 * record to them in registration order, stops at the first non-null result and then applies an
 * optional Filter. Linked attributes read their record on first use, attributes without a
 * Specification start from a fresh record, and storeAttribute either creates a new host attribute
 * or changes an existing one. Further tests cover user data, definition memos, counts per type,
 * city lookup by coordinates, and that memory taken from the host is given back.
 */
#include "attributes/Attribute.h"

#include "support/InProcessFixture.h"
#include "support/MemoryLeakCheck.h"
#include "standin/HostProject.h"
#include "attributes/City.h"
#include "attributes/Layer.h"
#include "runtime/Host.h"
#include "foundation/MemoryBlock.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using orvanta::Attribute;
using orvanta::AttributeLink;
using orvanta::Host;
using orvanta::Layer;
using orvanta::Specification;
using orvanta::String;
namespace AttributeType = orvanta::AttributeType;

namespace {

// The creators a test registered, in the order they were called.
std::vector<std::string> calls;

// Records its call and returns null, so the registry has to move on to the next creator.
Attribute* refusingCreator(const API::Attribute&, const AttributeLink&)
{
    calls.push_back("refusing");
    return nullptr;
}

// layerCreator and secondLayerCreator build the same Layer but record different names, so a test
// can tell which one produced the result.
Attribute* layerCreator(const API::Attribute& record, const AttributeLink& link)
{
    calls.push_back("layer");
    return Layer::create(record, link);
}

Attribute* secondLayerCreator(const API::Attribute& record, const AttributeLink& link)
{
    calls.push_back("second");
    return Layer::create(record, link);
}

// Refuses every attribute.
class RefusingFilter : public Specification::Filter {
public:
    using Filter::Filter;
    bool accept(const Attribute&) const override { return false; }
};

class Attributes : public envtest::InProcess {
protected:
    // The creators append to the global calls vector, so each test starts with it empty; layer 2
    // gets flags 3 so that a record read from the host can be told apart from a fresh one.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        calls.clear();
        API::AttributeTable& table = attributes();
        table.put(AttributeType::Layer, 1, "Ground");
        table.put(AttributeType::Layer, 2, "Walls").header.flags = 3;
        table.put(AttributeType::Composite, 3, "Brick");
    }

    API::AttributeTable& attributes() { return host.getProject().getAttributes(); }
    // Dereferenced without a check: the fixture's host is expected to hold a current
    // Specification.
    Specification& specification() { return *Host::get().getSpecification(); }
};

}  // namespace

TEST_F(Attributes, TheRegistryTriesCreatorsInRegistrationOrder)
{
    // The first creator for Layer refuses, so the second must produce the result and the third
    // must never run.
    Specification::addCreator(AttributeType::Layer, &refusingCreator);
    Specification::addCreator(AttributeType::Layer, &layerCreator);
    Specification::addCreator(AttributeType::Layer, &secondLayerCreator);

    std::unique_ptr<Attribute> layer = specification().getAttribute(AttributeLink(2, AttributeType::Layer));
    ASSERT_NE(dynamic_cast<Layer*>(layer.get()), nullptr);
    // "second" is absent because the search stops at the first creator that returns an object.
    EXPECT_EQ(calls, (std::vector<std::string>{"refusing", "layer"}));
    EXPECT_EQ(layer->getName(), "Walls");
    EXPECT_EQ(layer->getFlags(), 3);
    EXPECT_EQ(layer->getLink().getSpecification(), &specification());
    EXPECT_TRUE(layer->isValid());

    // A refused result ends the search: the next creator is not tried.
    calls.clear();
    const RefusingFilter refusing(AttributeType::Layer);
    EXPECT_EQ(specification().getAttribute(AttributeLink(2, AttributeType::Layer), &refusing), nullptr);
    // The same two creators run again, so the filter judges the created attribute after the search
    // ends instead of sending the search on to later creators.
    EXPECT_EQ(calls, (std::vector<std::string>{"refusing", "layer"}));
}

TEST_F(Attributes, LookupsThatYieldNothing)
{
    Specification::addCreator(AttributeType::Layer, &layerCreator);
    Specification::addCreator(AttributeType::Composite, &layerCreator);
    attributes().put(AttributeType::Pen, 1, "Pen");
    const Specification::Filter fills(AttributeType::Fill);
    struct Case {
        const char* name;
        AttributeLink link;
        const Specification::Filter* filter;
        std::size_t hostReads;
    };
    // hostReads is 0 where the lookup is rejected before the host is asked (type None, index 0, a
    // negative layer index, a filter of another type) and 1 where the host is asked but nothing
    // comes of it (an index not in the table, or the Pen record at index 1, which no creator
    // takes).
    const Case cases[] = {
        {"type 0 (a storey or phase link)", AttributeLink(2, AttributeType::None), nullptr, 0},
        {"index 0", AttributeLink(0, AttributeType::Layer), nullptr, 0},
        {"negative index of a layer", AttributeLink(std::int16_t(-2), AttributeType::Layer), nullptr, 0},
        {"a filter of another type", AttributeLink(2, AttributeType::Layer), &fills, 0},
        {"an index the host does not hold", AttributeLink(9, AttributeType::Layer), nullptr, 1},
        {"a type without creator", AttributeLink(1, AttributeType::Pen), nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Logs are cleared before each case, so countRequests counts only this case's lookup.
        host.clearLogs();
        EXPECT_EQ(specification().getAttribute(c.link, c.filter), nullptr);
        EXPECT_EQ(host.countRequests(API::Requests::GetAttribute::selector), c.hostReads);
    }

    // A composite's negative index names the composite of its absolute value.
    calls.clear();
    EXPECT_EQ(specification().getAttribute(AttributeLink(std::int16_t(-3), AttributeType::Composite)), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"layer"});  // the record was read and offered
}

TEST_F(Attributes, ARecordIsLoadedOnFirstUse)
{
    Specification::addCreator(AttributeType::Layer, &layerCreator);

    // Constructing from a link reads nothing; the getName call below is what loads "Walls".
    Layer linked(AttributeLink(2, AttributeType::Layer));
    EXPECT_EQ(linked.getName(), "Walls");
    EXPECT_EQ(linked.getIndex(), 2);

    // Without a Specification nothing can be read: a new, unsaved layer.
    AttributeLink detached(5, AttributeType::Layer);
    detached.setSpecification(nullptr);
    Layer unsaved(detached);
    EXPECT_EQ(unsaved.getIndex(), 5);
    // With no Specification to read from, asking for the record gives a fresh Layer record, and
    // from then on the index reads 0 instead of the link's 5.
    EXPECT_EQ(unsaved.getHostRecord().header.typeID, AttributeType::Layer);
    EXPECT_EQ(unsaved.getIndex(), 0);
    EXPECT_EQ(unsaved.getLink().getType(), AttributeType::Layer);
    EXPECT_FALSE(unsaved.isValid());

    // resetLink makes a new attribute of the same kind and content.
    linked.resetLink();
    EXPECT_EQ(linked.getLink().getType(), AttributeType::Layer);
    EXPECT_EQ(linked.getLink().getIndex(), 0);
    EXPECT_EQ(linked.getLink().getSpecification(), nullptr);
    EXPECT_EQ(linked.getName(), "Walls");
}

TEST_F(Attributes, NamesAreCutToTheHostField)
{
    // A default Layer has no link, so setting its name needs no host read.
    Layer layer;
    std::string accented;
    // 130 two-byte characters are 260 bytes; the name is cut to the 127 whole characters that fit
    // in 255 bytes, which is 254 bytes, so no character is split.
    for (int i = 0; i < 130; ++i)
        accented += "\xC3\xA9";
    layer.setName(String(accented.c_str()));
    EXPECT_EQ(std::string(layer.getName().cStr()), accented.substr(0, 254));
    layer.setName(String("Short"));
    EXPECT_EQ(layer.getName(), "Short");
    layer.setFlags(16);
    EXPECT_EQ(layer.getFlags(), 16);
}

TEST_F(Attributes, UserData)
{
    Specification::addCreator(AttributeType::Layer, &layerCreator);
    // Layer 2 gets the 3 bytes "abc" as user data; the first case expects version 3 and platform 1
    // to come back for it.
    attributes().setUserData(AttributeType::Layer, 2, 3, 0x4D4D, "abc");
    struct Case {
        const char* name;
        std::int16_t index;
        bool failing;
        bool block;
        std::int32_t size;
        std::int16_t version;
        std::int16_t platform;
    };
    // Layer 1 has no user data but still yields an empty block, with version 0 and platform 2; a
    // host error yields no block and sets both outs to 0.
    const Case cases[] = {
        {"stored on a Mac", 2, false, true, 3, 3, 1},
        {"none stored", 1, false, true, 0, 0, 2},
        {"host error", 1, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layer layer(AttributeLink(c.index, AttributeType::Layer));
        if (c.failing) {
            // Makes the host answer the GetAttributeUserData request with ErrGeneral.
            host.injectFailure(API::Requests::GetAttributeUserData::selector, API::ErrGeneral, 1);
        }
        // The outs start at -1, so the checks show whether getUserData wrote them.
        std::int16_t version = -1;
        std::int16_t platform = -1;
        std::unique_ptr<orvanta::MemoryBlock> data = layer.getUserData(version, platform);
        ASSERT_EQ(data != nullptr, c.block);
        if (data != nullptr) {
            EXPECT_EQ(data->getSize(), c.size);
        }
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(platform, c.platform);
    }

    // An attribute that is not valid asks nothing and leaves the outs.
    host.clearLogs();
    Layer unsaved;
    std::int16_t version = -1;
    std::int16_t platform = -1;
    EXPECT_EQ(unsaved.getUserData(version, platform), nullptr);
    EXPECT_EQ(version, -1);
    // No request reaches the host, so validity is checked before the host is asked.
    EXPECT_EQ(host.countRequests(API::Requests::GetAttributeUserData::selector), 0u);
}

TEST_F(Attributes, StoringCreatesOrChanges)
{
    Specification::addCreator(AttributeType::Layer, &layerCreator);

    // A new layer gets the next index after 1 and 2, namely 3, and takes on the current
    // Specification.
    Layer created;
    created.setName(String("Roofs"));
    ASSERT_TRUE(specification().storeAttribute(created));
    EXPECT_EQ(created.getIndex(), 3);
    EXPECT_EQ(created.getLink().getSpecification(), &specification());
    EXPECT_EQ(created.getHostRecord().header.index, 3);
    ASSERT_NE(attributes().find(AttributeType::Layer, 3), nullptr);

    // Layer 2 is changed in place: the table still holds three layers (Ground, Walls, and the
    // Roofs just created).
    Layer changed(AttributeLink(2, AttributeType::Layer));
    changed.setName(String("Outer Walls"));
    ASSERT_TRUE(specification().storeAttribute(changed));
    EXPECT_EQ(changed.getIndex(), 2);
    EXPECT_STREQ(attributes().find(AttributeType::Layer, 2)->header.name, "Outer Walls");
    EXPECT_EQ(attributes().count(AttributeType::Layer), 3);

    // A name in use: the host refuses, the object stays as it was.
    Layer clash;
    clash.setName(String("Ground"));
    EXPECT_FALSE(specification().storeAttribute(clash));
    EXPECT_EQ(specification().getLastError(), API::ErrNameUsed);
    EXPECT_EQ(clash.getIndex(), 0);

    // A linked attribute whose record was never read is not stored as a new one.
    API::Attribute unread;
    // The record is cleared apart from its type and paired with a link to index 2, so the object
    // counts as linked but holds nothing read from the host.
    API::clearAttribute(unread);
    unread.header.typeID = AttributeType::Layer;
    Layer unreadable(unread, AttributeLink(2, AttributeType::Layer));
    host.clearLogs();
    // The store is refused before any CreateAttribute request, so the blank record never becomes
    // an extra layer.
    EXPECT_FALSE(specification().storeAttribute(unreadable));
    EXPECT_EQ(host.countRequests(API::Requests::CreateAttribute::selector), 0u);
    EXPECT_EQ(attributes().count(AttributeType::Layer), 3);
}

TEST_F(Attributes, DefinitionMemosCountsAndCities)
{
    // The negated index -3 names composite 3 "Brick"; the memo belongs to the caller, who must
    // give it back through disposeMemo.
    API::AttributeDefMemo* memo =
        specification().loadAttributeRecord(AttributeLink(std::int16_t(-3), AttributeType::Composite));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(specification().getLastError(), 0);
    Specification::disposeMemo(memo);
    // Index 8 is not in the table, so the result is null and ErrBadIndex is kept as the last
    // error.
    EXPECT_EQ(specification().loadAttributeRecord(AttributeLink(8, AttributeType::Composite)), nullptr);
    EXPECT_EQ(specification().getLastError(), API::ErrBadIndex);

    // SetUp put two layers, at indices 1 and 2.
    EXPECT_EQ(specification().getCount(AttributeType::Layer), 2);
    EXPECT_EQ(specification().getCount(AttributeType::None), 5);  // the highest indices

    Specification::addCreator(AttributeType::City, &orvanta::City::create);
    // Coordinates are stored in whole minutes: 60 * 40 is 40 degrees.
    API::Attribute& far = attributes().put(AttributeType::City, 1, "Far");
    far.city.latitude = 60 * 40;
    far.city.longitude = 60 * 10;
    API::Attribute& near = attributes().put(AttributeType::City, 2, "Near");
    near.city.latitude = 60 * 47;
    near.city.longitude = 60 * 19;
    // The first argument is compared with longitude and the second with latitude: Near, at 19 and
    // 47, is exactly 1 degree off on both and still matches, while 48.5 is 1.5 degrees from Near's
    // latitude and yields 0.
    EXPECT_EQ(specification().findCity(20.0, 48.0), 2);  // exactly 1 degree off both ways
    EXPECT_EQ(specification().findCity(20.0, 48.5), 0);
}

TEST_F(Attributes, HostMemoryIsGivenBack)
{
    Specification::addCreator(AttributeType::Layer, &layerCreator);
    attributes().setUserData(AttributeType::Layer, 2, 1, 0x5757, "user data");
    // A composite with one skin item and no line items, so its memo holds a skin handle.
    const std::int32_t composite = attributes().addComposite("Wall", {{1, 0x20, 1, 0, 0.2}}, {});
    // Created after the table is filled, so only allocations from here on are weighed.
    const MemoryLeakCheck check;
    {
        Layer layer(AttributeLink(2, AttributeType::Layer));
        std::int16_t version = 0;
        std::int16_t platform = 0;
        // The 9-byte block "user data" is freed when it leaves this scope, along with the layer.
        EXPECT_EQ(layer.getUserData(version, platform)->getSize(), 9);
    }
    API::AttributeDefMemo* memo =
        specification().loadAttributeRecord(AttributeLink(composite, AttributeType::Composite));
    ASSERT_NE(memo, nullptr);
    // The memo holds a skin handle from the host, which disposeMemo must free along with the memo.
    EXPECT_NE(memo->cwall_compItems, nullptr);
    Specification::disposeMemo(memo);
    // A failed memo read must leave nothing allocated either.
    host.injectFailure(API::Requests::GetAttributeDefMemo::selector, API::ErrGeneral, 1);
    EXPECT_EQ(specification().loadAttributeRecord(AttributeLink(composite, AttributeType::Composite)), nullptr);
    check.expectBalanced();
}
