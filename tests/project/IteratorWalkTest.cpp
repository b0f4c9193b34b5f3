// Walks over the elements of a drawing: which elements a filter lets through,
// the order and the end of a walk, and which walks store elements back.

#include "DrawingFixture.h"

#include "elements/Element.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/Drawing.h"
#include "project/DrawingFilter.h"
#include "project/ElementIterator.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace drawingtest {
namespace {

using orvanta::Drawing;
using orvanta::element_id;
using orvanta::ElementLink;
using orvanta::ElementLinkList;

using IteratorWalkTest = DrawingTest;

std::vector<orvanta::Guid> visitForward(Drawing& drawing, const Drawing::Filter& filter)
{
    std::vector<orvanta::Guid> visited;
    Drawing::iterator it;
    drawing.begin(it, false, filter);
    for (; !it.isEnd(); ++it) {
        visited.push_back(it->getGuid());
    }
    return visited;
}

std::vector<orvanta::Guid> visitBackward(Drawing& drawing, const Drawing::Filter& filter)
{
    std::vector<orvanta::Guid> visited;
    Drawing::reverse_iterator it;
    drawing.rbegin(it, false, filter);
    for (; !it.isEnd(); ++it) {
        visited.push_back(it->getGuid());
    }
    return visited;
}

struct WalkCase {
    const char* name;
    Drawing::Filter filter;
    std::vector<int> expected;  // positions among the placed elements, in walk order
    std::size_t queries;        // element list queries
};

TEST_F(IteratorWalkTest, FiltersChooseTheVisitedElements)
{
    // The four elements are placed in this order, so a position in a case's expected list is an
    // index into this vector; position 2, for example, is the second wall.
    const std::vector<API::GuidRecord> placed = {addElement(API::WallType), addElement(API::ColumnType),
                                                 addElement(API::WallType), addElement(API::DoorType)};
    // The case table expects walls before columns ({0, 2, 1}) and two queries. The walk therefore
    // goes type by type, in the order the types were added, not in placement order.
    Drawing::Filter wallsAndColumns{element_id(API::WallType)};
    wallsAndColumns.addType(element_id(API::ColumnType));
    // Two variations of the door type: the case table expects only the door at position 3, found
    // with a single query for both variations.
    Drawing::Filter twoDoorVariations(element_id(API::DoorType, 1));
    twoDoorVariations.addType(element_id(API::DoorType, 2));
    // The default filter takes every element in placement order. A type that no element has gives
    // an empty walk but still costs one query.
    const WalkCase cases[] = {
        {"every element", Drawing::Filter(), {0, 1, 2, 3}, 1},
        {"one type", Drawing::Filter(element_id(API::WallType)), {0, 2}, 1},
        {"two types, one query each", wallsAndColumns, {0, 2, 1}, 2},
        {"two variations of one type, one query", twoDoorVariations, {3}, 1},
        {"a type nobody has", Drawing::Filter(element_id(API::SlabType)), {}, 1},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns the case's positions into the guids the walk must yield.
        std::vector<orvanta::Guid> expected;
        for (int position : c.expected) {
            expected.push_back(toGuid(placed[static_cast<std::size_t>(position)]));
        }
        // The logs are cleared just before the forward walk, so the 'ELIS' count sees only that
        // walk; the count and the backward walk run after this check.
        host.clearLogs();
        EXPECT_EQ(visitForward(plan(), c.filter), expected);
        EXPECT_EQ(host.countRequests('ELIS'), c.queries);
        // countElements must agree with the length of a walk under the same filter.
        EXPECT_EQ(plan().countElements(c.filter), static_cast<std::int32_t>(expected.size()));
        // The backward walk must give exactly the forward list, reversed.
        EXPECT_EQ(visitBackward(plan(), c.filter), std::vector<orvanta::Guid>(expected.rbegin(), expected.rend()));
    }
}

TEST_F(IteratorWalkTest, RenovationTestsUseTheFiltersOwnOrTheActiveRenovationFilter)
{
    // Two renovation filters with different guids: hiding has showDemolished false, showing keeps
    // its default. Both go into the host's list, where they can be looked up by guid.
    API::RenovationFilter hiding;
    hiding.guid = API::makeGuid(0xF1);
    hiding.showDemolished = false;
    API::RenovationFilter showing;
    showing.guid = API::makeGuid(0xF2);
    hostProject().renovationFilters.push_back(hiding);
    hostProject().renovationFilters.push_back(showing);
    const API::GuidRecord kept = addElement(API::WallType);
    const API::GuidRecord demolished = addElement(API::WallType);
    // Gives the second wall renovation status 3. The cases below expect hiding to leave that
    // status out and showing to keep it.
    hostProject().findElement(demolished)->record.header.renovationStatus = 3;
    const std::vector<orvanta::Guid> both = {toGuid(kept), toGuid(demolished)};
    const std::vector<orvanta::Guid> keptOnly = {toGuid(kept)};

    struct Case {
        const char* name;
        std::int32_t flags;
        API::GuidRecord own;     // the filter's renovation filter (null: the active one)
        API::GuidRecord active;  // the host's active renovation filter
        bool selectedOnly;
        std::vector<orvanta::Guid> expected;
    };
    // Without the RenovationTest flag, both walls pass whichever filter is active. With the flag,
    // the filter's own renovationFilter decides when it is set, and the host's active one decides
    // otherwise. Selected-only walks are tested the same way.
    const Case cases[] = {
        {"no renovation test", 0, {}, hiding.guid, false, both},
        {"the active filter", Drawing::Filter::RenovationTest, {}, hiding.guid, false, keptOnly},
        {"the active filter shows everything", Drawing::Filter::RenovationTest, {}, showing.guid, false, both},
        {"the filter's own wins", Drawing::Filter::RenovationTest, showing.guid, hiding.guid, false, both},
        {"the filter's own hides", Drawing::Filter::RenovationTest, hiding.guid, showing.guid, false, keptOnly},
        {"selected elements are tested too", Drawing::Filter::RenovationTest, {}, hiding.guid, true, keptOnly},
        {"selected without a test", 0, {}, hiding.guid, true, both},
    };
    // Selects both walls, so the selected-only cases start from the same two elements as the
    // others.
    hostProject().select(API::FloorPlanDatabase, {}, {kept, demolished});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hostProject().getState().renovationFilter = c.active;
        // Each case starts from what the framework knows at the start of a host call, so the newly
        // set active filter is the one read.
        resetCaches();
        // The null element_id puts no type restriction on the walk; the third argument makes it
        // selected-only.
        Drawing::Filter filter(c.flags, element_id(), c.selectedOnly, false);
        // A default GuidRecord in own becomes the null guid here, which leaves the choice to the
        // host's active filter.
        filter.renovationFilter = toGuid(c.own);
        EXPECT_EQ(visitForward(plan(), filter), c.expected);
        EXPECT_EQ(plan().countElements(filter), static_cast<std::int32_t>(c.expected.size()));
    }
}

TEST_F(IteratorWalkTest, ElementsDeletedDuringTheWalkArePassedOver)
{
    const API::GuidRecord first = addElement(API::WallType);
    const API::GuidRecord second = addElement(API::WallType);
    const API::GuidRecord third = addElement(API::WallType);

    Drawing::iterator it;
    // begin runs before the removal, so the walk's link list still holds the link to second; the
    // loop must step over that link rather than yield it.
    plan().begin(it, false, Drawing::Filter());
    hostProject().removeElement(second);
    std::vector<orvanta::Guid> visited;
    for (; !it.isEnd(); ++it) {
        visited.push_back(it->getGuid());
    }

    EXPECT_EQ(visited, (std::vector<orvanta::Guid>{toGuid(first), toGuid(third)}));
}

TEST_F(IteratorWalkTest, WalksWithoutLoadableElementsEndAtOnce)
{
    // Each of the three links points at an element that is removed from the host right after it is
    // linked.
    auto gone = std::make_shared<ElementLinkList>();
    for (int count = 0; count < 3; ++count) {
        const API::GuidRecord guid = addElement(API::WallType);
        gone->append(linkOf(guid, plan()));
        hostProject().removeElement(guid);
    }
    const Drawing::Filter filter;

    // An iterator built straight from a link list starts at the first loadable element. With none
    // loadable, forward and reverse walks, and a walk over an empty list, all start at the end.
    EXPECT_TRUE(Drawing::iterator(gone, filter).isEnd());
    EXPECT_TRUE(Drawing::reverse_iterator(gone, filter).isEnd());
    EXPECT_TRUE(Drawing::reverse_iterator(std::make_shared<ElementLinkList>(), filter).isEnd());

    // After the selection is emptied, a walk built with Filter(true, false) has nothing to visit
    // and counts zero.
    hostProject().select(API::FloorPlanDatabase, {}, {});
    Drawing::iterator selected;
    plan().begin(selected, true, Drawing::Filter(true, false));
    EXPECT_TRUE(selected.isEnd());
    EXPECT_EQ(plan().countElements(Drawing::Filter(true, false)), 0);
}

TEST_F(IteratorWalkTest, MisuseThrows)
{
    // failure runs action and returns the TracedException's type and message joined by a space, or
    // "no exception". Exceptions of any other type leave the lambda uncaught.
    auto failure = [](auto&& action) {
        try {
            action();
        } catch (const orvanta::TracedException& exception) {
            return std::string(exception.getType().cStr()) + " " + exception.getMessage().cStr();
        }
        return std::string("no exception");
    };
    // A default-constructed iterator is already at the end and reports write-back as on.
    Drawing::iterator end;
    EXPECT_TRUE(end.isEnd());
    EXPECT_TRUE(end.isWriteBack());

    const std::string read = failure([&] { end.getReference(); });
    const std::string step = failure([&] { end.moveForward(true); });
    // rfind(text, 0) == 0 is a prefix test: the exception type must be out_of_range, and the
    // message must name the method that threw.
    EXPECT_EQ(read.rfind("out_of_range ", 0), 0u) << read;
    EXPECT_NE(read.find("::getReference"), std::string::npos) << read;
    EXPECT_EQ(step.rfind("out_of_range ", 0), 0u) << step;
    EXPECT_NE(step.find("::moveForward"), std::string::npos) << step;

    // A list holding one default ElementLink. Building a walk on it loads that link's record at
    // once, and the test expects a bad_alloc raised from loadLinkedRecord.
    auto nowhere = std::make_shared<ElementLinkList>();
    nowhere->append(ElementLink());
    const std::string build = failure([&] { Drawing::iterator walk{nowhere, Drawing::Filter()}; });
    EXPECT_EQ(build.rfind("bad_alloc ", 0), 0u) << build;
    EXPECT_NE(build.find("::loadLinkedRecord"), std::string::npos) << build;
}

// ---- Write-back -------------------------------------------------------------------

enum class Walk { WriteBack, NoWriteBack, Const };

struct WriteBackCase {
    const char* name;
    Walk walk;
    int leaveAfter;  // leave the loop after changing this many elements; 0: walk to the end
    // When set, release(true) is called on the current element before the loop is left.
    bool releaseOnLeaving;
    // How many of the three columns must end up with layer index 7 in the host, and how many
    // 'MELM' requests are expected.
    int stored;
};

TEST_F(IteratorWalkTest, WalksStoreWhatTheyLetGoOf)
{
    // With leaveAfter 2 the walk changes two columns but has stepped past only the first, so one
    // is stored. Calling release(true) before leaving stores the second as well, giving 2.
    const WriteBackCase cases[] = {
        {"write-back stores every element", Walk::WriteBack, 0, false, 3},
        {"without write-back nothing is stored", Walk::NoWriteBack, 0, false, 0},
        {"a const walk stores nothing", Walk::Const, 0, false, 0},
        {"left early: the elements stepped past are stored", Walk::WriteBack, 2, false, 1},
        {"left early after release: the current one is stored too", Walk::WriteBack, 2, true, 2},
    };
    for (const WriteBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<API::GuidRecord> columns;
        // Three new columns per case; they are removed at the end of the case, so the next case's
        // filter finds only its own.
        for (int count = 0; count < 3; ++count) {
            columns.push_back(addElement(API::ColumnType, 0, 1));
        }
        const Drawing::Filter filter{element_id(API::ColumnType)};
        // Cleared here so the 'MELM' count below covers this case alone.
        host.clearLogs();
        {
            // The iterators are scoped to this block, so they are gone before the host records are
            // read.
            Drawing::iterator it;
            Drawing::const_iterator constIt;
            // Both kinds of walk are driven through IteratorBase, so one loop serves every case.
            Drawing::IteratorBase* walk = &it;
            if (c.walk == Walk::Const) {
                plan().begin(constIt, filter);
                walk = &constIt;
            } else {
                plan().begin(it, c.walk == Walk::WriteBack, filter);
            }
            int changed = 0;
            while (!walk->isEnd()) {
                // The change is made on the walk's own element and reaches the host only when the
                // walk stores it.
                walk->getReference().editHostRecord().header.layerIndex = 7;
                ++changed;
                // changed is at least 1 here, so with leaveAfter 0 the loop runs to the end.
                if (changed == c.leaveAfter) {
                    if (c.releaseOnLeaving) {
                        walk->release(true);
                    }
                    break;
                }
                // The case table counts each element stepped past in a write-back walk as stored.
                walk->moveForward(true);
            }
        }
        int stored = 0;
        for (const API::GuidRecord& guid : columns) {
            // Counts the columns whose stored layer index is 7, then removes each column so later
            // cases do not see it.
            stored += hostProject().findElement(guid)->record.header.layerIndex == 7 ? 1 : 0;
            hostProject().removeElement(guid);
        }
        EXPECT_EQ(stored, c.stored);
        // Each stored element costs exactly one 'MELM' request.
        EXPECT_EQ(host.countRequests('MELM'), static_cast<std::size_t>(c.stored));
    }
}

TEST_F(IteratorWalkTest, ConstCopyOfAWalkHasItsOwnElement)
{
    addElement(API::WallType);
    addElement(API::WallType);
    Drawing::iterator it;
    plan().begin(it, true, Drawing::Filter());
    // The const copy gets its own element. Editing it leaves the original's record at layer index
    // 1, and stepping the copy to its end stores nothing and leaves the original where it was.
    Drawing::const_iterator copy(it);
    host.clearLogs();

    copy->editHostRecord().header.layerIndex = 9;
    EXPECT_EQ(it->getHostRecord().header.layerIndex, 1);
    EXPECT_EQ(copy.getPosition(), it.getPosition());
    // Two steps from the first of the two walls reach the end.
    ++copy;
    ++copy;
    EXPECT_TRUE(copy.isEnd());
    EXPECT_EQ(host.countRequests('MELM'), 0u);
    EXPECT_FALSE(it.isEnd());
}

// ---- Cut planes -------------------------------------------------------------------

TEST_F(IteratorWalkTest, SectionWalksTestTheModelElementsTheyShow)
{
    API::GuidRecord sectionGuid;
    Drawing& section = addSection("S-1", &sectionGuid);
    const API::GuidRecord wall = addElement(API::WallType);
    const API::GuidRecord column = addElement(API::ColumnType);
    const API::GuidRecord door = addElement(API::DoorType);
    // Each model element is shown in the section through a section element; the walk has to see
    // through these to the model elements.
    for (const API::GuidRecord& shown : {wall, column, door}) {
        hostProject().addSectionElement(API::SectionDatabase, sectionGuid, shown);
    }
    Drawing::Filter filter{element_id(API::WallType)};
    filter.addType(element_id(API::ColumnType));
    host.clearLogs();

    ElementLinkList links;
    // collectLinks fills links and returns how many matched. The door is filtered out, one query
    // serves both types, and the links keep the section element type.
    EXPECT_EQ(section.collectLinks(filter, &links), 2);
    EXPECT_EQ(host.countRequests('ELIS'), 1u);
    ASSERT_EQ(links.size(), 2u);
    for (const ElementLink* link : links) {
        EXPECT_EQ(link->getElementId().type, ElementLink::SectionElementType);
    }
    EXPECT_EQ(section.countElements(filter), 2);

    // The walk itself yields the guids of the shown model elements: the wall, then the column.
    std::vector<orvanta::Guid> visited = visitForward(section, filter);
    EXPECT_EQ(visited, (std::vector<orvanta::Guid>{toGuid(wall), toGuid(column)}));
}

// ---- Filters and link lists -------------------------------------------------------

TEST(DrawingFilter, TypeListMatchesByTypeAndVariation)
{
    struct Case {
        const char* name;
        std::vector<element_id> added;
        std::size_t count;
        element_id asked;
        bool has;
    };
    // An empty list, or one holding the null type, counts as no types. Variation 0 added after a
    // non-zero variation of the same type adds no entry, yet hasType then answers true for it.
    // Variation 0 alone matches every variation, and two distinct variations are two entries.
    const Case cases[] = {
        {"no types take everything", {}, 0, element_id(5, 1), false},
        {"the null type takes everything", {element_id(5, 2), element_id()}, 0, element_id(5, 2), false},
        {"variation 0 after a variation adds nothing", {element_id(5, 2), element_id(5, 0)}, 1, element_id(5, 0), true},
        {"two variations are two types", {element_id(5, 2), element_id(5, 3)}, 2, element_id(5, 3), true},
        {"a wildcard matches every variation", {element_id(5, 0)}, 1, element_id(5, 7), true},
        {"another type does not match", {element_id(5, 0)}, 1, element_id(6, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing::Filter filter(0x10, element_id(), true, true);
        for (const element_id& id : c.added) {
            filter.addType(id);
        }
        EXPECT_EQ(filter.getTypeCount(), c.count);
        EXPECT_EQ(filter.hasType(c.asked), c.has);
        // matchesType is true for any type when the list is empty; otherwise it agrees with
        // hasType.
        EXPECT_EQ(filter.matchesType(c.asked), c.has || c.count == 0);
        // Reading one past the last entry gives the null type.
        EXPECT_TRUE(filter.getType(c.count).isNull());
    }
    const Drawing::Filter everything(false, false);
    EXPECT_EQ(everything.getTypeCount(), 0u);
    EXPECT_TRUE(everything.resolveSectionElements);
    // retypeLink keeps the link's own id under a filter with no types and takes the filter's type
    // otherwise, so (5, 3) under a filter on type 6 comes back with type 6.
    EXPECT_EQ(Drawing::retypeLink(ElementLink(element_id(5, 3)), everything).getElementId().variation, 3);
    EXPECT_EQ(Drawing::retypeLink(ElementLink(element_id(5, 3)), Drawing::Filter(element_id(6, 1))).getElementId().type,
              6);
}

TEST(ElementLinkListTest, SortsOnceAndCopiesDeeply)
{
    ElementLinkList list;
    list.append(ElementLink(element_id(6, 0)));
    list.append(ElementLink(element_id(2, 0)));
    // Sorting by type turns 6, 2 into 2, 6 and marks the list sorted.
    list.sort();
    EXPECT_TRUE(list.isSorted());
    EXPECT_EQ(list[0]->getElementId().type, 2);

    // Appending leaves the sorted mark set, so the second sort does nothing and type 1 stays last.
    list.append(ElementLink(element_id(1, 0)));
    list.sort();
    EXPECT_EQ(list[0]->getElementId().type, 2) << "a sorted list is not sorted again";

    // A null entry is allowed. clone keeps it null at the same position, keeps the sorted mark,
    // and makes new link objects, so the pointers differ.
    list.push_back(nullptr);
    std::unique_ptr<ElementLinkList> copy(list.clone());
    ASSERT_EQ(copy->size(), 4u);
    EXPECT_TRUE(copy->isSorted());
    EXPECT_EQ((*copy)[3], nullptr);
    EXPECT_NE((*copy)[0], list[0]);

    // find gives the position (type 1 is at 2). erase returns the index where the next element now
    // sits, which is the size for an index past the end.
    EXPECT_EQ(copy->find(ElementLink(element_id(1, 0))), 2u);
    EXPECT_TRUE(copy->contains(ElementLink(element_id(6, 0))));
    EXPECT_EQ(copy->erase(0), 0u);
    EXPECT_FALSE(copy->contains(ElementLink(element_id(2, 0))));
    EXPECT_EQ(copy->erase(10), copy->size());
    // appendCopies returns 3 for list's four entries, one of which is null.
    EXPECT_EQ(copy->appendCopies(list), 3u);
}

// What a walk shows of itself and of the host: the elements it visits, the
// requests it makes, and whether the links it has passed are still held.
struct WalkTrace {
    std::vector<orvanta::Guid> visited;
    std::vector<std::string> requests;
    // Set if, at any visited element, an earlier position of the link list still holds a non-null
    // link.
    bool passedLinksHeld = false;
};

TEST_F(IteratorWalkTest, ALoneWalkFreesThePassedLinksAndOtherwiseWalksAsASharedOne)
{
    // Walks filter over the plan; with shareLinks a second holder keeps the
    // link list, as a copy of the walk would. removed is taken out of the
    // host once the walk has started, so its link is passed over.
    const auto traceWalk = [this](const Drawing::Filter& filter, bool shareLinks,
                                  const std::vector<API::GuidRecord>& removed) {
        WalkTrace trace;
        // Both walks start from what the framework knows at a host call's start.
        resetCaches();
        host.clearLogs();
        Drawing::iterator it;
        plan().begin(it, false, filter);
        // With shareLinks the test holds its own reference to the walk's link list. The checks
        // below expect passed links to be kept while the list is shared and freed when the walk is
        // alone.
        const std::shared_ptr<ElementLinkList> holder = shareLinks ? it.getLinks() : nullptr;
        for (const API::GuidRecord& guid : removed)
            hostProject().removeElement(guid);
        for (; !it.isEnd(); ++it) {
            trace.visited.push_back(it->getGuid());
            // At each visited element, checks every earlier position of the link list for a link
            // still held.
            for (std::size_t position = 0; position < it.getPosition(); ++position)
                trace.passedLinksHeld = trace.passedLinksHeld || (*it.getLinks())[position] != nullptr;
        }
        // Each host request becomes a selector, arguments and result line, so the two walks'
        // request sequences can be compared exactly.
        for (const API::RequestLogEntry& entry : host.getRequestLog())
            trace.requests.push_back(std::to_string(entry.selector) + " " + entry.arguments + " " +
                                     std::to_string(entry.result));
        return trace;
    };
    const std::int32_t types[] = {API::WallType, API::ColumnType, API::DoorType, API::SlabType};
    // A fixed seed makes the twelve trials the same on every run.
    std::mt19937 random(35);
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::vector<API::GuidRecord> placed;
        // From 0 to 40 elements of random types per trial; zero gives an empty placement for that
        // trial.
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        for (int index = 0; index < count; ++index)
            placed.push_back(addElement(types[std::uniform_int_distribution<std::size_t>(0, 3)(random)]));
        Drawing::Filter filter;
        // The trials cycle through no type, walls only, and doors plus columns.
        if (trial % 3 == 1)
            filter = Drawing::Filter(element_id(API::WallType));
        else if (trial % 3 == 2) {
            filter = Drawing::Filter(element_id(API::DoorType));
            filter.addType(element_id(API::ColumnType));
        }
        // The lone walk must match the shared one in both visited elements and host requests.
        const WalkTrace shared = traceWalk(filter, true, {});
        const WalkTrace alone = traceWalk(filter, false, {});
        EXPECT_EQ(alone.visited, shared.visited);
        EXPECT_EQ(alone.requests, shared.requests);
        EXPECT_FALSE(alone.passedLinksHeld);

        // Elements that leave the host during a lone walk are passed over,
        // and their links are freed as well.
        std::vector<API::GuidRecord> removed;
        // Each placed element has a one-in-five chance of being removed once the thinned walk has
        // started.
        for (const API::GuidRecord& guid : placed)
            if (std::uniform_int_distribution<int>(0, 4)(random) == 0)
                removed.push_back(guid);
        // left is the shared walk's visit order with the removed elements taken out.
        std::vector<orvanta::Guid> left;
        for (const orvanta::Guid& guid : shared.visited)
            if (std::none_of(removed.begin(), removed.end(),
                             [&](const API::GuidRecord& gone) { return toGuid(gone) == guid; }))
                left.push_back(guid);
        const WalkTrace thinned = traceWalk(filter, false, removed);
        EXPECT_EQ(thinned.visited, left);
        EXPECT_FALSE(thinned.passedLinksHeld);
        // A passed position exists only from the second visited element on, so the shared walk
        // holds passed links exactly when it visited more than one element.
        EXPECT_EQ(shared.passedLinksHeld, shared.visited.size() > 1);
    }
}

}  // namespace
}  // namespace drawingtest
