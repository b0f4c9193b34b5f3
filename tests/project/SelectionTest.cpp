// A drawing's selection on the stand-in project: reading it once, changing it
// (and when the read list may be kept), resolving section elements to the
// model elements they show, the highlight and the database texts.

#include "DrawingFixture.h"

#include "elements/Element.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "project/DrawingFilter.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace drawingtest {
namespace {

using orvanta::Drawing;
using orvanta::Element;
using orvanta::element_id;
using orvanta::ElementLink;
using orvanta::ElementLinkList;

using SelectionTest = DrawingTest;

// Keeps the list's order, so comparisons also check the order of the selection.
std::vector<orvanta::Guid> guidsOf(const ElementLinkList& list)
{
    std::vector<orvanta::Guid> guids;
    for (const ElementLink* link : list) {
        guids.push_back(link->getGuid());
    }
    return guids;
}

TEST_F(SelectionTest, NothingSelectedIsAskedForEveryTime)
{
    addElement(API::WallType);
    ElementLinkList appended;

    // A selection found empty is not kept, so each of the three calls reads the host again.
    EXPECT_FALSE(plan().loadSelection());
    EXPECT_EQ(std::unique_ptr<Element>(plan().getSelectedElement(element_id(), false)), nullptr);
    EXPECT_FALSE(plan().appendSelectedLinks(appended));
    EXPECT_TRUE(appended.empty());
    EXPECT_EQ(host.countRequests('GSEL'), 3u);
}

TEST_F(SelectionTest, SelectionIsReadOnceInTheHostsOrder)
{
    struct Case {
        std::int32_t kind;
        bool marquee;
    };
    const Case cases[] = {{API::SelectionElements, false},
                          {API::SelectionMarqueePolygon, true},
                          {API::SelectionMarqueeBox, true},
                          {API::SelectionMarqueeRotatedBox, true}};
    const std::vector<API::GuidRecord> placed = {addElement(API::ColumnType), addElement(API::WallType)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Column first, then wall; after resetCaches each round reads the selection afresh.
        hostProject().select(API::FloorPlanDatabase, {}, placed, c.kind, {{0, 0}, {1, 1}});
        resetCaches();
        host.clearLogs();

        const ElementLinkList* selected = plan().getSelectedLinks();
        ASSERT_NE(selected, nullptr);
        // The list keeps the host's order and the element types the host reports.
        EXPECT_EQ(guidsOf(*selected), (std::vector<orvanta::Guid>{toGuid(placed[0]), toGuid(placed[1])}));
        EXPECT_EQ((*selected)[0]->getElementId().type, API::ColumnType);
        EXPECT_EQ(plan().isMarqueeSelection(), c.marquee);
        EXPECT_TRUE(plan().hasSelection());
        EXPECT_EQ(host.countRequests('GSEL'), 1u);
    }
}

enum class Change { Select, SelectConst, Add, Remove, DeselectAll };

// selected gives positions in placed after the change; readAgain says whether reading the
// selection afterwards needs one new 'GSEL' request.
struct ChangeCase {
    const char* name;
    Change change;
    bool refused;
    std::vector<int> selected;  // positions among the placed elements afterwards
    bool readAgain;
};

TEST_F(SelectionTest, ChangesKeepTheListOnlyWhenTheHostTookIt)
{
    const ChangeCase cases[] = {
        {"select keeps the list", Change::Select, false, {1, 2}, false},
        {"select of a const list keeps a copy", Change::SelectConst, false, {1, 2}, false},
        {"a refused select keeps nothing", Change::Select, true, {}, true},
        {"add asks again", Change::Add, false, {0, 1}, true},
        {"remove asks again", Change::Remove, false, {}, true},
        {"deselect asks again", Change::DeselectAll, false, {}, true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case places three new elements, the host selects the first, and the list holds the
        // second and third.
        const std::vector<API::GuidRecord> placed = {addElement(API::WallType), addElement(API::WallType),
                                                     addElement(API::ColumnType)};
        hostProject().select(API::FloorPlanDatabase, {}, {placed[0]});
        resetCaches();
        ElementLinkList list;
        for (int position : {1, 2}) {
            list.append(linkOf(placed[static_cast<std::size_t>(position)], plan()));
        }
        if (c.refused) {
            host.injectFailure('SELE', API::ErrGeneral, 1);
        }

        switch (c.change) {
        case Change::Select:
            plan().select(list);
            break;
        case Change::SelectConst:
            plan().select(static_cast<const ElementLinkList&>(list));
            break;
        case Change::Add:
            plan().addToSelection(*list[0]);
            break;
        case Change::Remove:
            plan().removeFromSelection(linkOf(placed[0], plan()));
            break;
        case Change::DeselectAll:
            plan().deselectAll();
            break;
        }
        // A refused change leaves the host's error as the drawing's last error; a successful one
        // leaves 0.
        EXPECT_EQ(plan().getLastError(), c.refused ? API::ErrGeneral : 0);
        host.clearLogs();

        std::vector<orvanta::Guid> expected;
        std::vector<API::GuidRecord> expectedRecords;
        for (int position : c.selected) {
            expected.push_back(toGuid(placed[static_cast<std::size_t>(position)]));
            expectedRecords.push_back(placed[static_cast<std::size_t>(position)]);
        }
        const ElementLinkList* read = plan().getSelectedLinks();
        EXPECT_EQ(read != nullptr ? guidsOf(*read) : std::vector<orvanta::Guid>(), expected);
        // A select kept its own list, so no read is needed; add, remove, deselect and a refused
        // select drop the list and read the host again.
        EXPECT_EQ(host.countRequests('GSEL'), c.readAgain ? 1u : 0u);
        // The host's own selection must match the expected positions in order, whether or not the
        // drawing read it again.
        const std::vector<API::GuidRecord> inHost = hostProject().getSelectedGuids(API::FloorPlanDatabase);
        ASSERT_EQ(inHost.size(), expectedRecords.size());
        for (std::size_t index = 0; index < inHost.size(); ++index) {
            EXPECT_EQ(toGuid(inHost[index]), expected[index]);
        }
    }
}

enum class Reload { None, Select, RefusedSelect, Add, Remove, DeselectThenHost };

struct LookupCase {
    const char* name;
    Reload reload;
    std::vector<int> selected;  // positions among the placed elements afterwards
};

TEST_F(SelectionTest, SelectedOnlyLoadsFollowTheHeldSelection)
{
    const LookupCase cases[] = {
        {"the host's selection as read", Reload::None, {0, 1}},
        {"a select replaces it", Reload::Select, {2, 3}},
        {"a refused select holds nothing", Reload::RefusedSelect, {}},
        {"an addition is read again", Reload::Add, {0, 1, 2}},
        {"a removal is read again", Reload::Remove, {1}},
        {"after a deselect the host's next one", Reload::DeselectThenHost, {3}},
    };
    // loadElement uses this filter so that only elements in the held selection load.
    const Drawing::Filter selectedOnly(true, false);
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<API::GuidRecord> placed = {addElement(API::WallType), addElement(API::WallType),
                                                     addElement(API::ColumnType), addElement(API::WallType)};
        hostProject().select(API::FloorPlanDatabase, {}, {placed[0], placed[1]});
        resetCaches();
        // Returns whether the plan loads the element at a position of placed under the
        // selected-only filter.
        auto loads = [&](std::size_t position) {
            return std::unique_ptr<Element>(plan().loadElement(linkOf(placed[position], plan()), &selectedOnly)) !=
                   nullptr;
        };
        // A first lookup, so that a stale answer would show after the change.
        EXPECT_TRUE(loads(0));
        EXPECT_FALSE(loads(2));

        ElementLinkList list;
        for (std::size_t position : {2u, 3u}) {
            list.append(linkOf(placed[position], plan()));
        }
        switch (c.reload) {
        case Reload::None:
            break;
        case Reload::RefusedSelect:
            host.injectFailure('SELE', API::ErrGeneral, 1);
            [[fallthrough]];
        case Reload::Select:
            plan().select(list);
            break;
        case Reload::Add:
            plan().addToSelection(*list[0]);
            break;
        case Reload::Remove:
            plan().removeFromSelection(linkOf(placed[0], plan()));
            break;
        case Reload::DeselectThenHost:
            plan().deselectAll();
            // The host changes its selection behind the plan's back after the deselect; the next
            // lookup must see placed[3].
            hostProject().select(API::FloorPlanDatabase, {}, {placed[3]});
            break;
        }

        for (std::size_t position = 0; position < placed.size(); ++position) {
            SCOPED_TRACE(position);
            const bool expected =
                std::find(c.selected.begin(), c.selected.end(), static_cast<int>(position)) != c.selected.end();
            EXPECT_EQ(loads(position), expected);
        }
    }
}

TEST_F(SelectionTest, SelectedElementOfATypeIsTheLastListed)
{
    const std::vector<API::GuidRecord> placed = {addElement(API::WallType), addElement(API::ColumnType),
                                                 addElement(API::WallType), addElement(API::ColumnType)};
    // All four are selected, in the order wall, column, wall, column.
    hostProject().select(API::FloorPlanDatabase, {}, placed);
    resetCaches();
    struct Case {
        const char* name;
        element_id type;
        int expected;  // -1: none
    };
    const Case cases[] = {
        {"the last selected of any type", element_id(), 3},
        {"the last wall", element_id(API::WallType), 2},
        {"the last column", element_id(API::ColumnType), 3},
        {"no door is selected", element_id(API::DoorType), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both useThisDrawing values must give the same element here.
        for (bool useThisDrawing : {false, true}) {
            std::unique_ptr<Element> element(plan().getSelectedElement(c.type, useThisDrawing));
            if (c.expected < 0) {
                EXPECT_EQ(element, nullptr);
            } else {
                ASSERT_NE(element, nullptr);
                EXPECT_EQ(element->getGuid(), toGuid(placed[static_cast<std::size_t>(c.expected)]));
            }
        }
    }
}

TEST_F(SelectionTest, SectionSelectionResolvesToTheModelElements)
{
    API::GuidRecord sectionGuid;
    Drawing& section = addSection("S-1", &sectionGuid);
    const API::GuidRecord wall = addElement(API::WallType, 0, 1);
    const API::GuidRecord column = addElement(API::ColumnType, 0, 1);
    // The door is not shown in the section, so it never takes part in the section's selection.
    addElement(API::DoorType);
    const API::GuidRecord shownWall =
        hostProject().addSectionElement(API::SectionDatabase, sectionGuid, wall).record.header.guid;
    const API::GuidRecord shownColumn =
        hostProject().addSectionElement(API::SectionDatabase, sectionGuid, column).record.header.guid;

    // Selecting model elements in the section selects the section elements
    // that show them.
    ElementLinkList models;
    models.append(linkOf(wall, plan()));
    models.append(linkOf(column, plan()));
    // The links point into the plan; selecting them in the section selects the section elements
    // that show them, in the same order.
    section.select(static_cast<const ElementLinkList&>(models));
    EXPECT_EQ(section.getLastError(), 0);
    const std::vector<API::GuidRecord> inHost = hostProject().getSelectedGuids(API::SectionDatabase, sectionGuid);
    ASSERT_EQ(inHost.size(), 2u);
    EXPECT_EQ(toGuid(inHost[0]), toGuid(shownWall));
    EXPECT_EQ(toGuid(inHost[1]), toGuid(shownColumn));

    // Read back, the section elements become the plan elements they show.
    resetCaches();
    // After resetCaches the section drawing is looked up again, so the read below starts from the
    // host.
    Drawing& reread = sectionOf(sectionGuid);
    ElementLinkList resolved;
    ASSERT_TRUE(reread.appendSelectedLinks(resolved));
    ASSERT_EQ(resolved.size(), 2u);
    const ElementLink& first = *resolved[0];
    EXPECT_EQ(first.getGuid(), toGuid(wall));
    EXPECT_EQ(first.getElementId().type, API::WallType);
    EXPECT_EQ(first.getDatabaseLink().getType(), API::FloorPlanDatabase);
    // The resolved link keeps the section element it came from as its view, while its own Guid,
    // type and database are those of the plan element.
    EXPECT_EQ(first.getViewElementId().type, ElementLink::SectionElementType);
    EXPECT_EQ(first.getViewGuid(), toGuid(shownWall));
    EXPECT_EQ(first.getViewDatabase(), &reread);
    EXPECT_EQ(resolved[1]->getGuid(), toGuid(column));

    // The last selected element is the column, loaded from the plan database rather than from the
    // section.
    std::unique_ptr<Element> last(reread.getSelectedElement(element_id(), false));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getGuid(), toGuid(column));
    EXPECT_EQ(last->getLink().getDatabaseLink().getType(), API::FloorPlanDatabase);
}

TEST_F(SelectionTest, HighlightReplacesThePreviousOne)
{
    const std::vector<API::GuidRecord> placed = {addElement(API::WallType), addElement(API::WallType),
                                                 addElement(API::WallType)};
    const API::RGBAColor red{1.0, 0.0, 0.0, 1.0};
    auto listOf = [&](std::vector<int> positions) {
        ElementLinkList list;
        for (int position : positions) {
            list.append(linkOf(placed[static_cast<std::size_t>(position)], plan()));
        }
        return list;
    };
    auto highlighted = [&] { return hostProject().highlight.size(); };

    EXPECT_TRUE(plan().highlight(listOf({0, 1}), red, false));
    EXPECT_EQ(highlighted(), 2u);
    // After this call only placed[2] is highlighted, so the earlier two are gone.
    EXPECT_TRUE(plan().highlight(listOf({2}), red, true));
    EXPECT_EQ(highlighted(), 1u);
    EXPECT_EQ(toGuid(hostProject().highlight[0].guid), toGuid(placed[2]));
    host.clearLogs();
    // An empty list ends the highlight with one 'HGEL' request; a second empty call finds nothing
    // highlighted and sends none.
    EXPECT_TRUE(plan().highlight(listOf({}), red, false));
    EXPECT_EQ(highlighted(), 0u);
    EXPECT_EQ(host.countRequests('HGEL'), 1u);
    host.clearLogs();
    EXPECT_TRUE(plan().highlight(listOf({}), red, false));
    EXPECT_EQ(host.countRequests('HGEL'), 0u) << "nothing to end";
}

TEST_F(SelectionTest, DatabaseTexts)
{
    API::GuidRecord guid;
    Drawing& section = addSection("S-1", &guid);
    API::HostDatabase& database = *hostProject().findDatabase(API::SectionDatabase, guid);
    database.title = "Section S-1";
    database.reference = "A1";

    EXPECT_EQ(std::string(section.getDatabaseName().cStr()), "S-1");
    EXPECT_EQ(std::string(section.getDatabaseTitle().cStr()), "Section S-1");
    EXPECT_EQ(std::string(section.getDatabaseReference().cStr()), "A1");

    const std::string longText(200, 'r');
    EXPECT_TRUE(section.setDatabaseReference(orvanta::String(longText.c_str())));
    // A 200-character reference is stored cut to 127 characters, and the call still reports
    // success.
    EXPECT_EQ(database.reference, std::string(127, 'r'));
    EXPECT_TRUE(section.setDatabaseName(orvanta::String("S-2")));
    EXPECT_EQ(database.name, "S-2");

    // Once 'GDBI' fails, the name reads empty and the rename is refused, so the host keeps "S-2".
    host.injectFailure('GDBI', API::ErrGeneral);
    EXPECT_TRUE(section.getDatabaseName().isEmpty());
    EXPECT_FALSE(section.setDatabaseName(orvanta::String("S-3")));
    EXPECT_EQ(database.name, "S-2");
}

}  // namespace
}  // namespace drawingtest
