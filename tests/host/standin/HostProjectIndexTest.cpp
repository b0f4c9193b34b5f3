// The stand-in finds elements by Guid and by type through its indexes: placed,
// removed one by one or with their database, retyped, saved and loaded, and
// never one it does not hold.

#include "standin/HostProject.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using API::GuidRecord;
using API::HostProject;

// Checks that HostProject's lookups by Guid and by type agree with the elements it holds. A table
// of fixed cases covers lookup by Guid. Two seeded random runs compare the indexed answers with a
// plain walk over getElements after every step. The steps mix adds, removals, retypes, dropping
// and re-adding a database, and save-and-load round trips through reload, so an index that misses
// an update or is lost on load fails at the step that caused it.
constexpr std::int32_t WorksheetDatabase = 12;

TEST(HostProjectIndex, FindsWhatIsPlacedAndForgetsWhatIsRemoved)
{
    HostProject project;
    const GuidRecord worksheet = API::makeGuid(0x70);
    project.addDatabase(WorksheetDatabase, "Worksheet", worksheet);
    const GuidRecord kept = project.addElement(API::WallType).record.header.guid;
    const GuidRecord removed = project.addElement(API::WallType).record.header.guid;
    // This element sits in the worksheet database, so only the database removal below takes it out
    // of the Guid index.
    const GuidRecord drawn = project.addElementTo(WorksheetDatabase, worksheet, API::ObjectType).record.header.guid;
    ASSERT_TRUE(project.removeElement(removed));
    ASSERT_TRUE(project.removeDatabase(WorksheetDatabase, worksheet));

    struct Case {
        const char* name;
        GuidRecord guid;
        bool found;
    };
    // Each case pairs a Guid with whether findElement must return an element for it; the
    // default-constructed Guid is the null one and must never match.
    const Case cases[] = {{"placed", kept, true},
                          {"removed", removed, false},
                          {"removed with its database", drawn, false},
                          {"never placed", API::makeGuid(0x71), false},
                          {"the null Guid", GuidRecord(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const API::HostElement* element = project.findElement(c.guid);
        // ASSERT stops the case on a wrong found flag, so the next line only checks that a
        // returned element holds the asked Guid rather than some other one.
        ASSERT_EQ(element != nullptr, c.found);
        EXPECT_TRUE(element == nullptr || element->record.header.guid == c.guid);
    }
    // A Guid given up is not handed out twice.
    EXPECT_NE(project.addElement(API::WallType, 0, 1, kept).record.header.guid, kept);
}

// A seeded source of random choices: pick(n) answers 0 to n - 1.
class Picker {
public:
    explicit Picker(unsigned seed) : random(seed) {}
    // Draws uniformly from 0 to count - 1. count must be at least 1, since 0 would wrap the upper
    // bound to the largest size_t, and every caller here guards that. A fixed seed replays the
    // same choices, so a failing seed reproduces.
    std::size_t operator()(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

private:
    std::mt19937 random;
};

// Saves the project and loads it again, as the host program does.
testing::AssertionResult reload(HostProject& project)
{
    // Loading goes into a fresh project and replaces the caller's only on success, so a failed
    // load leaves the project as it was and reports the loader's error text.
    std::string error;
    HostProject loaded;
    if (!loaded.loadText(project.saveText(), &error))
        return testing::AssertionFailure() << error;
    project = std::move(loaded);
    return testing::AssertionSuccess();
}

// The elements of a type as a walk over the whole project finds them.
std::vector<const API::HostElement*> walkForType(const HostProject& project, std::int32_t typeId)
{
    // Pointers are collected in getElements order, so the type index must answer in the same order
    // and with the same addresses.
    std::vector<const API::HostElement*> list;
    for (const API::HostElement& element : project.getElements())
        if (element.record.header.typeId == typeId)
            list.push_back(&element);
    return list;
}

TEST(HostProjectIndex, ElementsOfATypeAnswerAsAWalkOverRandomProjects)
{
    const std::int32_t types[] = {API::WallType, API::ObjectType, API::ColumnType, API::SlabType, API::LineType};
    const GuidRecord worksheet = API::makeGuid(0x70);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Picker pick(seed);
        HostProject project;
        project.addDatabase(WorksheetDatabase, "Worksheet", worksheet);
        std::vector<GuidRecord> placed;
        // Each step draws an action from 0 to 19: 0 adds to the worksheet, 1 to 8 add to the
        // default database, 9 to 13 remove, 14 to 17 retype, 18 drops and re-adds the worksheet
        // and 19 reloads. An empty list forces an add.
        for (int step = 0; step < 300; ++step) {
            const std::size_t action = pick(20);
            const std::int32_t type = types[pick(std::size(types))];
            if (action < 9 || placed.empty()) {
                placed.push_back(action == 0
                                     ? project.addElementTo(WorksheetDatabase, worksheet, type).record.header.guid
                                     : project.addElement(type).record.header.guid);
            } else if (action < 14) {
                // placed never shrinks, so this Guid may already be gone; the failed removal's
                // result is ignored, and the indexes must stay as they were.
                project.removeElement(placed[pick(placed.size())]);
            } else if (action < 18) {
                project.setElementType(placed[pick(placed.size())], type);
            } else if (action == 18) {
                project.removeDatabase(WorksheetDatabase, worksheet);
                project.addDatabase(WorksheetDatabase, "Worksheet", worksheet);
            } else {
                ASSERT_TRUE(reload(project));
            }
            // Every type is compared after every step, and the step number in the message locates
            // a stale entry within its seed.
            for (const std::int32_t typeId : types)
                ASSERT_EQ(project.getElementsOfType(typeId), walkForType(project, typeId)) << "step " << step;
        }
    }
}

// What every element links and relates to, as a walk over the project answers it.
std::vector<std::vector<GuidRecord>> connectionsOf(const HostProject& project)
{
    std::vector<std::vector<GuidRecord>> all;
    for (const API::HostElement& element : project.getElements()) {
        // Each entry starts with the element's own Guid, which the removal case uses to drop the
        // removed element's entry whole.
        std::vector<GuidRecord>& targets = all.emplace_back(1, element.record.header.guid);
        for (const API::ElementLinkRecord& link : element.links)
            targets.push_back(link.to);
        targets.emplace_back();  // the null Guid parts links from relations
        for (const API::TypedRelationRecord& relation : element.relations)
            targets.push_back(relation.second);
    }
    return all;
}

TEST(HostProjectIndex, RemovingAnElementDropsWhatPointsAtItAsAWalkWould)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Picker pick(seed);
        HostProject project;
        std::vector<GuidRecord> placed;
        for (int step = 0; step < 300; ++step) {
            const std::size_t action = pick(20);
            // one and other may be the same Guid or an already removed one; requests on such pairs
            // may fail and their results are ignored.
            const GuidRecord one = placed.empty() ? GuidRecord() : placed[pick(placed.size())];
            const GuidRecord other = placed.empty() ? GuidRecord() : placed[pick(placed.size())];
            if (action < 5 || placed.empty()) {
                // Now and then a Guid given up comes back.
                const GuidRecord wanted = action == 0 && !placed.empty() ? one : GuidRecord();
                // wanted is null except for action 0; a Guid still in use is not given again, as
                // the first test shows.
                placed.push_back(project.addElement(API::WallType, 0, 1, wanted).record.header.guid);
            } else if (action < 10) {
                project.addLink(one, other, static_cast<std::uint32_t>(step));
            } else if (action < 13) {
                project.addRelation(one, other, step % 2 == 0 ? 0x52454C41U : 0x52454C42U);  // "RELA", "RELB"
            } else if (action == 13) {
                // A link removed by a request leaves the element's list alone otherwise.
                if (API::HostElement* element = project.findElement(one); element != nullptr && !element->links.empty())
                    element->links.erase(element->links.begin());
            } else if (action == 14) {
                ASSERT_TRUE(reload(project));
            } else {
                // The expectation is built before removal: the removed element's entry goes, and
                // its Guid is erased from every other entry. For example {A, B, null, B} with one
                // equal to B becomes {A, null}. The separator survives because one comes from
                // placed.
                std::vector<std::vector<GuidRecord>> expected;
                for (std::vector<GuidRecord> targets : connectionsOf(project))
                    if (targets.front() != one) {
                        std::erase(targets, one);
                        expected.push_back(targets);
                    }
                project.removeElement(one);
                // The whole structure is compared, so survivors keep their order and the order of
                // their links and relations.
                ASSERT_EQ(connectionsOf(project), expected) << "step " << step;
            }
        }
    }
}

}  // namespace
