// The stand-in host's library in the project file: the "library" section
// loads what it saved, and an unusable section is refused naming the place
// while the loaded library stays as it was; the parent walk answers as a
// plain walk that splits every id into texts.

#include "standin/LibraryStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace librarytest {

namespace {

using nlohmann::json;

// Uses every kind of member a section can hold. With standardParents set, six standard parts come
// first, so the lamp becomes part 7. Its two-column parameters hold their values row by row, and
// its CTXT section is null.
const char* const FullSection = R"({
    "standardParents": true,
    "libraries": [{"path": "/libraries/A", "name": "A"}, {"path": "/libraries/Embedded", "embedded": true}],
    "hostIds": {"7": "{00000000-0000-0000-0000-000000000001}-{00000000-0000-0000-0000-000000000002}"},
    "parts": [{
        "kind": 5, "name": "Street Lamp", "file": "Street Lamp.gsm", "location": "/libraries/A/Street Lamp.gsm",
        "flag3": 1, "flag4": 255, "owner": "ORVA", "recordValue": 3, "fixedSize": true, "detailFlag2": 1,
        "uniqueId": "{00000000-0000-0000-0000-000000000001}-{00000000-0000-0000-0000-000000000002}",
        "parentId": "{51A838E5-0F40-4F6D-A658-CF2845581749}-{0FEEC221-485B-4E33-AB14-BEF539A03456}",
        "a": 0.4, "b": 0.3,
        "parameters": [
            {"name": "A", "type": 2, "value": 0.4},
            {"name": "label", "type": 12, "value": "Lamp", "description": "Label", "flags": 2},
            {"name": "heights", "type": 2, "columns": 2, "values": [1, 2, 3, 4]},
            {"name": "names", "type": 12, "columns": 1, "values": ["x", ""]},
            {"name": "Geometry", "type": 15}
        ],
        "sections": {"2DSC": "RECT2 0, 0, A, B", "CTXT": null}
    }]
})";

TEST(LibraryStoreTest, TheSectionLoadsWhatItSaved)
{
    API::LibraryStore store;
    EXPECT_TRUE(store.save().is_null());
    store.load(json::parse(FullSection));
    ASSERT_EQ(store.getPartCount(), 7);  // the six standard parents first
    // The embedded library is the second entry in libraries, which gives index 1 when counted from
    // zero.
    EXPECT_EQ(store.getEmbeddedIndex(), 1);
    const API::StoredPart& lamp = *store.findPart(7);
    // The four-character owner code is kept as the value of the multicharacter constant 'ORVA'.
    EXPECT_EQ(lamp.ownerId, static_cast<std::uint32_t>('ORVA'));
    EXPECT_EQ(lamp.flag4, 255);
    EXPECT_EQ(lamp.detailFlag2, 1);
    ASSERT_EQ(lamp.parameters.size(), 5u);
    // Two columns with four values make two rows, stored flat in the order they were read.
    EXPECT_EQ(lamp.parameters[2].numbers, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(lamp.parameters[3].texts, (std::vector<std::string>{"x", ""}));
    EXPECT_TRUE(lamp.parameters[4].numbers.empty());
    EXPECT_EQ(lamp.sections.at('2DSC'), "RECT2 0, 0, A, B");
    // A section given as null is not kept as text; its code is listed among the missing sections
    // instead.
    EXPECT_EQ(lamp.missingSections, std::vector<std::uint32_t>{'CTXT'});
    // The lamp's parentId leads to a standard parent's id, so part 3 counts as a supertype of the
    // lamp.
    EXPECT_TRUE(store.isSubtype(lamp.uniqueId, store.findPart(3)->uniqueId));

    // Loading the saved section must reproduce it exactly and rebuild the six standard parents, so
    // the count is 7 again.
    const json saved = store.save();
    API::LibraryStore again;
    again.load(saved);
    EXPECT_EQ(again.save(), saved);
    EXPECT_EQ(again.getPartCount(), 7);
    EXPECT_EQ(again.getEmbeddedIndex(), 1);

    // After clear the store saves as null, the same as a new store.
    again.clear();
    EXPECT_TRUE(again.save().is_null());
}

// Every case is refused with the path to the faulty member. The hostIds key 40000 is refused even
// though it fits 16 unsigned bits, and three values cannot fill rows of two columns because one is
// left over.
TEST(LibraryStoreTest, AnUnusableSectionIsRefusedNamingThePlace)
{
    struct Case {
        const char* section;
        const char* message;
    } cases[] = {
        {R"([])", "library: expected an object"},
        {R"({"libraries": {}})", "library.libraries: expected an array"},
        {R"({"libraries": [{"name": "A"}]})", "library.libraries[0].path: expected the library's folder"},
        {R"({"hostIds": {"x": "{A}-{B}"}})", "library.hostIds.x: expected a 16-bit identifier"},
        {R"({"hostIds": {"40000": "{A}-{B}"}})", "library.hostIds.40000: expected a 16-bit identifier"},
        {R"({"hostIds": {"1": "plain"}})", "library.hostIds.1: \"plain\" is not a unique id \"{Guid}-{Guid}\""},
        {R"({"parts": {}})", "library.parts: expected an array"},
        {R"({"parts": [{"kind": "door"}]})", "library.parts[0].kind: expected a whole number"},
        {R"({"parts": [{"flag3": 256}]})", "library.parts[0].flag3: expected a whole number from 0 to 255"},
        {R"({"parts": [{"flag4": -1}]})", "library.parts[0].flag4: expected a whole number from 0 to 255"},
        {R"({"parts": [{"owner": "OWNER"}]})", "library.parts[0].owner: \"OWNER\" is not a four-character code"},
        {R"({"parts": [{"uniqueId": "{A}"}]})",
         "library.parts[0].uniqueId: \"{A}\" is not a unique id \"{Guid}-{Guid}\""},
        {R"({"parts": [{"a": "wide"}]})", "library.parts[0].a: expected a number"},
        {R"({"parts": [{"parameters": [{"type": 2}]}]})",
         "library.parts[0].parameters[0].name: expected a name of 1 to 31 bytes"},
        {R"({"parts": [{"parameters": [{"name": "A", "type": 17}]}]})",
         "library.parts[0].parameters[0].type: expected a parameter type from 1 to 16"},
        {R"({"parts": [{"parameters": [{"name": "A", "flags": 40000}]}]})",
         "library.parts[0].parameters[0].flags: expected a whole number from -32768 to 32767"},
        {R"({"parts": [{"parameters": [{"name": "g", "columns": 2, "values": [1, 2, 3]}]}]})",
         "library.parts[0].parameters[0].values: expected whole rows of values"},
        {R"({"parts": [{"parameters": [{"name": "g", "type": 12, "columns": 1, "values": [1]}]}]})",
         "library.parts[0].parameters[0].values[0]: expected a text"},
        {R"({"parts": [{"sections": {"PARD": "x"}}]})",
         "library.parts[0].sections.PARD: the parameter section is made of \"parameters\""},
        {R"({"parts": [{"sections": {"2DSC": 1}}]})", "library.parts[0].sections.2DSC: expected a text or null"},
    };
    // The store holds one part and one library before every load. A refused section must leave
    // both of them as they were, and the ASSERT stops at the first case that changed the part
    // count.
    API::LibraryStore store;
    API::StoredPart kept;
    kept.documentName = "Kept";
    store.addPart(kept);
    store.getLibraries().push_back({"/libraries/Kept", "Kept"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        try {
            store.load(json::parse(c.section));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        ASSERT_EQ(store.getPartCount(), 1);
        EXPECT_EQ(store.findPart(1)->documentName, "Kept");
        EXPECT_EQ(store.getLibraries().size(), 1u);
    }
}

// The parent walk as it was first written: every id split into new texts.
bool splitMain(const std::string& id, std::string& main)
{
    // An id splits only if it has at least 6 bytes, starts with '{', ends with '}' and contains
    // "}-{". The main part runs up to and including the first "}" of that joint, so "{A}-{1}"
    // gives "{A}", while "{}-{}" (5 bytes), "}-{" and "{F}-{1}x" do not split.
    const std::size_t joint = id.find("}-{");
    if (id.size() < 6 || id.front() != '{' || id.back() != '}' || joint == std::string::npos)
        return false;
    main = id.substr(0, joint + 1);
    return true;
}

std::string mainOf(const std::string& id)
{
    std::string main;
    // An id that does not split is its own main part, so "x" stays "x" and "" stays empty.
    return splitMain(id, main) ? main : id;
}

// The first part whose id has main as its main part, or null.
const API::StoredPart* firstWithMain(const API::LibraryStore& store, const std::string& main)
{
    // Looks at indexes 1 to the part count in order, so when several parts share a main part, the
    // lowest index wins.
    for (std::int32_t index = 1; index <= store.getPartCount(); ++index)
        if (mainOf(store.findPart(index)->uniqueId) == main)
            return store.findPart(index);
    return nullptr;
}

bool walkedSubtype(const API::LibraryStore& store, const std::string& own, const std::string& other)
{
    // If either main part is empty, the walk answers false. The step count allows at most part
    // count + 1 loop rounds, so a chain of parents that loops ends with false instead of going on
    // forever.
    const std::string target = mainOf(other);
    std::string current = mainOf(own);
    std::int32_t steps = 0;
    while (!current.empty() && !target.empty() && steps++ <= store.getPartCount()) {
        if (current == target)
            return true;
        const API::StoredPart* parent = firstWithMain(store, current);
        // The walk stops with false at a main part that no part has, or at a part that has no
        // parent.
        if (parent == nullptr || parent->parentId.empty())
            return false;
        current = mainOf(parent->parentId);
    }
    return false;
}

TEST(LibraryStoreTest, ParentWalkAnswersAsTheWalkOverSplitTexts)
{
    // Ids from a small pool, so parents chain, repeat, loop and miss; some
    // texts are no "{main}-{revision}" at all.
    const std::vector<std::string> ids = {
        "{A}-{1}", "{A}-{2}", "{B}-{1}", "{C}-{1}", "{D}-{9}", "{E}-{1}",  "{A}",
        "{B}-",    "}-{",     "{}-{}",   "x",       "",        "{F}-{1}x",
    };
    // A fixed seed makes every run build the same 200 libraries. Each library has 0 to 8 parts,
    // and about one part in four has no parent.
    std::mt19937 random(35);
    const auto pick = [&]() { return ids[random() % ids.size()]; };
    for (int library = 0; library < 200; ++library) {
        API::LibraryStore store;
        const int count = static_cast<int>(random() % 9);
        for (int i = 0; i < count; ++i) {
            API::StoredPart part;
            part.uniqueId = pick();
            part.parentId = random() % 4 == 0 ? std::string() : pick();
            store.addPart(part);
        }
        // Every ordered pair of the 13 ids is asked, 169 questions per library, and each answer
        // must match the plain walk.
        for (const std::string& own : ids)
            for (const std::string& other : ids)
                ASSERT_EQ(store.isSubtype(own, other), walkedSubtype(store, own, other))
                    << "library " << library << ": " << own << " of " << other;
    }
}

// The walk keeps answering as the plain one while parts are added between
// questions, made again in place, taken away (later parts move down) and the
// library is reloaded.
TEST(LibraryStoreTest, ParentWalkFollowsPartsAddedRemovedAndReloaded)
{
    const std::vector<std::string> ids = {"{A}-{1}", "{A}-{2}", "{B}-{1}", "{B}-{2}", "{C}-{1}", "{D}-{1}", ""};
    std::mt19937 random(36);
    const auto pick = [&]() { return ids[random() % ids.size()]; };
    API::LibraryStore store;
    API::RequestHandlers handlers;
    // The handlers answer through this one store, so requests and direct calls see the same parts.
    API::LibraryStore::registerHandlers(handlers, [&store]() -> API::LibraryStore& { return store; });
    const auto checkAll = [&](int step) {
        for (const std::string& own : ids)
            for (const std::string& other : ids)
                ASSERT_EQ(store.isSubtype(own, other), walkedSubtype(store, own, other))
                    << "step " << step << ": " << own << " of " << other;
    };
    int made = 0;
    for (int step = 0; step < 600; ++step) {
        // Actions 0-5 add a part, 6 makes one again in place, 7-8 delete one, and 9 reloads. On an
        // empty store, actions 6 to 8 fall through to the reload as well.
        const unsigned action = random() % 10;
        if (action < 6) {
            API::StoredPart part;
            part.uniqueId = pick();
            part.parentId = pick();
            // Each part gets a location of its own, so that making it again and deleting it by
            // location find exactly that part.
            part.location = "/library/part" + std::to_string(made++) + ".gsm";
            store.addPart(part);
        } else if (action == 6 && store.getPartCount() > 0) {
            // Made again in the place of a part, with other ids.
            const auto index = static_cast<std::int32_t>(random() % store.getPartCount()) + 1;
            // The part is made again at the location of an existing part, with overwrite turned
            // on. It keeps its index, as the check on record.index below confirms.
            IO::Location file(store.findPart(index)->location);
            API::LibraryPart record;
            record.location = &file;
            const std::string own = pick();
            const std::string parent = pick();
            // Each copy is at most one byte shorter than its buffer, so the ids from the pool
            // always fit.
            std::strncpy(record.ownUniqueId, own.c_str(), sizeof record.ownUniqueId - 1);
            std::strncpy(record.parentUniqueId, parent.c_str(), sizeof record.parentUniqueId - 1);
            std::int32_t overwrite = 1;
            API::ErrorCode result = API::NoError;
            ASSERT_TRUE(
                handlers.answer(API::Requests::SetLibraryPartOverwrite::selector, &overwrite, nullptr, &result));
            ASSERT_TRUE(handlers.answer(API::Requests::CreateLibraryPart::selector, &record, nullptr, &result));
            ASSERT_EQ(result, API::NoError);
            ASSERT_EQ(record.index, index);
        } else if (action < 9 && store.getPartCount() > 0) {
            const auto index = static_cast<std::int32_t>(random() % store.getPartCount()) + 1;
            const IO::Location file(store.findPart(index)->location);
            API::ErrorCode result = API::NoError;
            // Deleting by location moves every later part down one index, which changes which part
            // firstWithMain finds first.
            ASSERT_TRUE(handlers.answer(API::Requests::DeleteLibraryPart::selector, const_cast<IO::Location*>(&file),
                                        nullptr, &result));
            ASSERT_EQ(result, API::NoError);
        } else {
            // Reloaded as saved, then with the parts in the reverse order.
            nlohmann::json section = store.save();
            if (!section.is_null() && section.contains("parts")) {
                std::reverse(section["parts"].begin(), section["parts"].end());
                store.load(section);
            }
        }
        checkAll(step);
    }
}

}  // namespace

}  // namespace librarytest
