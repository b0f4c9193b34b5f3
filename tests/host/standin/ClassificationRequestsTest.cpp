// The stand-in's classification and property-definition requests: systems
// and items by Guid, root items, children, an item's system and parent,
// creating and changing systems, items, groups and definitions, each from
// the open project's store and each failing when a failure is injected.

#include "host/api/AttributeRecords.h"
#include "host/api/HostRequests.h"
#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "host/standin/StoreRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

using API::makeGuid;

// A parent of 0 leaves parentGuid as a default GuidRecord, which the tests treat as a root item.
// The name is built from the id, so id "A" gives the name "Name A".
API::ClassificationItem item(std::uint32_t guid, std::uint32_t system, std::uint32_t parent, const char* id)
{
    API::ClassificationItem record;
    record.guid = makeGuid(guid);
    record.systemGuid = makeGuid(system);
    record.parentGuid = parent == 0 ? API::GuidRecord() : makeGuid(parent);
    record.id = id;
    record.name = std::string("Name ") + id;
    return record;
}

// System 1 with root items 11 and 13 and item 12 under 11; system 2 with no
// items; group 900 with definition 3.
class ClassificationRequestsTest : public ::testing::Test {
protected:
    // Items are added after the systems they name, and item 12 after its parent 11. The group is
    // given type 2, the value a newly created group is later expected to report.
    void SetUp() override
    {
        store.addSystem({makeGuid(1), "Uniclass"});
        store.addSystem({makeGuid(2), "OmniClass"});
        store.addItem(item(11, 1, 0, "A"));
        store.addItem(item(12, 1, 11, "A1"));
        store.addItem(item(13, 1, 0, "B"));
        store.addGroup({makeGuid(900), 2, "Walls"});
        API::PropertyDefinition definition;
        definition.guid = makeGuid(3);
        definition.groupGuid = makeGuid(900);
        definition.name = "Rating";
        definition.collectionType = 1;
        store.addDefinition(definition);
    }

    // EXPECT_TRUE checks that the selector is answered at all, apart from the ErrorCode it
    // reports. result starts as NoError so it holds a defined value even if answer leaves it
    // untouched.
    API::ErrorCode ask(API::Selector selector, void* first, void* second = nullptr)
    {
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer(selector, first, second, &result));
        return result;
    }

    // On any error the returned vector is simply empty, so it cannot tell a failed listing from an
    // owner with no items. The unknown-owner checks therefore call ask directly.
    std::vector<API::GuidRecord> listed(API::Selector selector, std::uint32_t owner)
    {
        API::ClassificationItemList list;
        list.owner = makeGuid(owner);
        std::vector<API::GuidRecord> guids;
        if (ask(selector, &list) == API::NoError)
            for (const auto& record : list.items)
                guids.push_back(record.guid);
        return guids;
    }

    // Members are initialised in declaration order, so store exists before requests is built over
    // it with of(); swapping these two lines would hand of() an unconstructed store.
    API::PropertyStore store;
    const standintest::StoreRequests requests = standintest::StoreRequests::of(store);
};

}  // namespace

TEST_F(ClassificationRequestsTest, ItemListsAndRelations)
{
    using Guids = std::vector<API::GuidRecord>;
    // Roots come back in the order they were added, 11 then 13; item 12 is left out because it has
    // a parent.
    EXPECT_EQ(listed('GCRI', 1), (Guids{makeGuid(11), makeGuid(13)}));
    EXPECT_EQ(listed('GCRI', 2), Guids{});
    EXPECT_EQ(listed('GCCH', 11), Guids{makeGuid(12)});
    EXPECT_EQ(listed('GCCH', 13), Guids{});
    // Guid 99 matches neither a system nor an item, and both listings report ErrNotFound instead
    // of an empty list.
    API::ClassificationItemList unknown;
    unknown.owner = makeGuid(99);
    EXPECT_EQ(ask('GCRI', &unknown), API::ErrNotFound);
    EXPECT_EQ(ask('GCCH', &unknown), API::ErrNotFound);

    // Each case asks one relation of one item. 'GCIY' is expected to fill a system record passed
    // as the second pointer, and 'GCIP' a parent item record.
    struct Case {
        API::Selector selector;
        std::uint32_t asked;
        API::ErrorCode result;
        std::uint32_t answer;
    } cases[] = {
        {'GCIY', 12, API::NoError, 1},     {'GCIP', 12, API::NoError, 11},
        {'GCIP', 11, API::ErrNotFound, 0},  // a root item has no parent
        {'GCIY', 99, API::ErrNotFound, 0}, {'GCIP', 99, API::ErrNotFound, 0},
    };
    for (const auto& c : cases) {
        API::ClassificationItem asked;
        asked.guid = makeGuid(c.asked);
        API::ClassificationSystem system;
        API::ClassificationItem parent;
        void* answer = c.selector == 'GCIY' ? static_cast<void*>(&system) : static_cast<void*>(&parent);
        EXPECT_EQ(ask(c.selector, &asked, answer), c.result) << c.asked;
        // Answers are compared only on success, because a failing request gives no promise about
        // the output record.
        if (c.result == API::NoError) {
            EXPECT_EQ(c.selector == 'GCIY' ? system.guid : parent.guid, makeGuid(c.answer)) << c.asked;
        }
    }
    // Item 12 exists, but with no second pointer to receive the system the request is refused with
    // ErrBadParameters.
    API::ClassificationItem asked;
    asked.guid = makeGuid(12);
    EXPECT_EQ(ask('GCIY', &asked, nullptr), API::ErrBadParameters);
}

TEST_F(ClassificationRequestsTest, CreatingAndChangingItemsAndSystems)
{
    // The cases run in order against one store, so the two successful ones add items: "C" becomes
    // a third root of system 1, and "A0" becomes a second child of 11. Of the failures, parent 11
    // belongs to system 1 rather than 2, and item 12 cannot anchor a root because it sits under
    // 11.
    struct Case {
        const char* what;
        std::uint32_t system, parent, before;
        const char* id;
        API::ErrorCode result;
    } cases[] = {
        {"root item last", 1, 0, 0, "C", API::NoError},
        {"child before its sibling", 1, 11, 12, "A0", API::NoError},
        {"no identifier", 1, 0, 0, "", API::ErrBadParameters},
        {"unknown system", 7, 0, 0, "X", API::ErrBadParameters},
        {"parent of another system", 2, 11, 0, "X", API::ErrBadParameters},
        {"before an item that is no sibling", 1, 0, 12, "X", API::ErrBadParameters},
    };
    for (const auto& c : cases) {
        API::ClassificationItemCreation creation;
        creation.item.id = c.id;
        creation.systemGuid = makeGuid(c.system);
        creation.parentGuid = c.parent == 0 ? API::GuidRecord() : makeGuid(c.parent);
        creation.before = c.before == 0 ? API::GuidRecord() : makeGuid(c.before);
        EXPECT_EQ(ask('CCIT', &creation), c.result) << c.what;
        // A successful creation writes a non-null guid into creation.item.guid; a refused one
        // leaves it null.
        EXPECT_EQ(API::isNull(creation.item.guid), c.result != API::NoError) << c.what;
    }
    // The roots are now 11, 13 and the new "C".
    EXPECT_EQ(listed('GCRI', 1).size(), 3u);
    const auto children = listed('GCCH', 11);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1], makeGuid(12));  // the new child went before item 12

    // The change asks for system 2 and no parent, yet only its texts are applied.
    API::ClassificationItem change = item(12, 2, 0, "A2");
    change.description = "Framed";
    EXPECT_EQ(ask('MCIT', &change), API::NoError);
    EXPECT_EQ(change.systemGuid, makeGuid(1));  // texts change, the place stays
    EXPECT_EQ(change.parentGuid, makeGuid(11));
    EXPECT_EQ(change.description, "Framed");
    // An item cannot be changed to have an empty id, just as one cannot be created without one.
    change.id.clear();
    EXPECT_EQ(ask('MCIT', &change), API::ErrBadParameters);
    change = item(99, 1, 0, "Z");
    EXPECT_EQ(ask('MCIT', &change), API::ErrNotFound);

    API::ClassificationSystem system;
    // A default system record has no name and is refused before any guid is assigned.
    EXPECT_EQ(ask('CCSY', &system), API::ErrBadParameters);  // no name
    system.name = "CoClass";
    system.editionDate = {2021, 3, 4};
    EXPECT_EQ(ask('CCSY', &system), API::NoError);
    ASSERT_FALSE(API::isNull(system.guid));
    // The modification finds the system by the guid that creation wrote back. 'GCSY' then reads it
    // again given only that guid.
    system.editionVersion = "1.1";
    EXPECT_EQ(ask('MCSY', &system), API::NoError);
    API::ClassificationSystem read;
    read.guid = system.guid;
    EXPECT_EQ(ask('GCSY', &read), API::NoError);
    EXPECT_EQ(read.editionVersion, "1.1");
    EXPECT_EQ(read.editionDate, (API::EditionDate{2021, 3, 4}));
    read.guid = makeGuid(98);
    EXPECT_EQ(ask('MCSY', &read), API::ErrNotFound);
}

TEST_F(ClassificationRequestsTest, CreatingAndChangingGroupsAndDefinitions)
{
    // "Walls" is already taken by group 900, so the name check refuses the group with ErrNameUsed.
    API::PropertyGroup group{API::GuidRecord(), 0, "Walls"};
    EXPECT_EQ(ask('CPGR', &group), API::ErrNameUsed);
    group.name = "";
    EXPECT_EQ(ask('CPGR', &group), API::ErrBadParameters);
    group.name = "Fire";
    EXPECT_EQ(ask('CPGR', &group), API::NoError);
    // The created group reports type 2 although 0 was passed in.
    EXPECT_EQ(group.groupType, 2);
    group.name = "Fire safety";
    EXPECT_EQ(ask('MPGR', &group), API::NoError);
    group.guid = makeGuid(98);
    EXPECT_EQ(ask('MPGR', &group), API::ErrNotFound);

    // The definition asks to be StaticBuiltInDefinition, but creation stores it as
    // CustomDefinition.
    API::PropertyDefinition definition;
    definition.definitionType = API::StaticBuiltInDefinition;
    definition.groupGuid = makeGuid(900);
    definition.name = "Finish";
    EXPECT_EQ(ask('CPDF', &definition), API::ErrBadParameters);  // no collection type
    definition.collectionType = 1;
    EXPECT_EQ(ask('CPDF', &definition), API::NoError);
    EXPECT_EQ(definition.definitionType, API::CustomDefinition);
    definition.name = "Surface finish";
    EXPECT_EQ(ask('MPDF', &definition), API::NoError);
    // Pointing an existing definition at unknown group 97 is a bad parameter, not ErrNotFound.
    definition.groupGuid = makeGuid(97);
    EXPECT_EQ(ask('MPDF', &definition), API::ErrBadParameters);

    // A list with no group guid returns every definition: the fixture's definition 3 plus "Surface
    // finish".
    API::PropertyDefinitionList all;
    EXPECT_EQ(ask('GPDL', &all), API::NoError);
    EXPECT_EQ(all.definitions.size(), 2u);
    API::PropertyDefinitionList ofGroup;
    ofGroup.groupGuid = group.guid;
    EXPECT_EQ(ask('GPDL', &ofGroup), API::NoError);
    EXPECT_TRUE(ofGroup.definitions.empty());
}

TEST_F(ClassificationRequestsTest, EveryRequestFailsWhenAFailureIsInjected)
{
    const API::Selector selectors[] = {'GCRI', 'GCCH', 'GCIY', 'GCIP', 'CCIT', 'MCIT',
                                       'CCSY', 'MCSY', 'CPGR', 'MPGR', 'CPDF', 'MPDF'};
    // Each round switches the failure on, clears the log, makes one request, and switches the
    // failure off again with NoError. That keeps the following rounds and the final listing
    // unaffected.
    for (API::Selector selector : selectors) {
        store.failSelector(selector, API::ErrGeneral);
        store.clearLog();
        API::ClassificationItemCreation record;  // never read: the failure answers first
        API::ClassificationSystem answer;
        EXPECT_EQ(ask(selector, &record, &answer), API::ErrGeneral) << selector;
        // The failed request is still logged, exactly once.
        EXPECT_EQ(store.getLog(), std::vector<API::Selector>{selector});
        store.failSelector(selector, API::NoError);
    }
    // Two roots remain, so neither the failed 'CCIT' nor any other failed request changed the
    // store.
    EXPECT_EQ(listed('GCRI', 1).size(), 2u);
}

TEST(ClassificationSectionTest, ItemsMustHangInTheirSystem)
{
    // Wraps a guid's text form in JSON quotes.
    const auto text = [](std::uint32_t number) { return "\"" + API::guidText(makeGuid(number)) + "\""; };
    const std::string system = "\"systems\": [{\"guid\": " + text(1) + ", \"name\": \"S\"}]";
    struct Case {
        std::string items;
        const char* message;
    } cases[] = {
        {"[{\"guid\": " + text(11) + ", \"system\": " + text(2) + "}]",
         "properties.items[0].system: no such classification system"},
        {"[{\"guid\": " + text(11) + ", \"system\": " + text(1) + ", \"parent\": " + text(12) + "}]",
         "properties.items[0].parent: no such item in the item's system"},
        {"[{\"guid\": " + text(11) + ", \"system\": " + text(1) + ", \"parent\": " + text(12) +
             "}, {\"guid\": " + text(12) + ", \"system\": " + text(1) + ", \"parent\": " + text(11) + "}]",
         "properties.items[0].parent: the parents lead back to the item"},
    };
    // Each case loads into its own fresh store. Load errors name the failing field under
    // "properties.items[n]".
    for (const auto& c : cases) {
        API::PropertyStore store;
        try {
            store.load(nlohmann::json::parse("{" + system + ", \"items\": " + c.items + "}"));
            ADD_FAILURE() << c.items << " was taken";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message) << c.items;
        }
    }
    // The items are valid here: the child 12 comes after its parent 11 in the list. Saving writes
    // the parent back as guid text and keeps the description.
    API::PropertyStore store;
    store.load(nlohmann::json::parse("{" + system + ", \"items\": [{\"guid\": " + text(11) +
                                     ", \"system\": " + text(1) + ", \"description\": \"D\"}, {\"guid\": " + text(12) +
                                     ", \"system\": " + text(1) + ", \"parent\": " + text(11) + "}]}"));
    EXPECT_EQ(store.save()["items"][1]["parent"], API::guidText(makeGuid(11)));
    EXPECT_EQ(store.save()["items"][0]["description"], "D");
}
