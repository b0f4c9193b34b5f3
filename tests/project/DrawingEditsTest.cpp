// Element edits of a drawing: changes by field mask and of header fields,
// transformations, deleting, the element tools, observation, pairs and the
// single-element requests; each reports the host's answer.

#include "DrawingFixture.h"

#include "host/api/EditRecords.h"
#include "attributes/Layer.h"
#include "attributes/Storey.h"
#include "elements/Element.h"
#include "runtime/Host.h"
#include "geometry/CadPoint.h"
#include "project/Drawing.h"
#include "project/ElementEdit.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>

using drawingtest::DrawingTest;
using drawingtest::ProbeElement;
using orvanta::CadPoint;
using orvanta::Drawing;
using orvanta::Element;
using orvanta::ElementEdit;
using orvanta::ElementLink;
using orvanta::ElementLinkList;

namespace {

class DrawingEditsTest : public DrawingTest {
protected:
    /// A column of the floor plan at (x, y) on layer 1.
    API::HostElement& addColumn(double x, double y)
    {
        // The third argument is the layer index, 1 here, as the helper's comment says.
        API::HostElement& column = hostProject().addElement(API::ColumnType, 0, 1);
        column.record.column().origin = API_Coord{x, y};
        return column;
    }

    /// The framework's element of guid, read in drawing.
    std::unique_ptr<Element> load(const API::GuidRecord& guid, Drawing& drawing)
    {
        // EXPECT_NE marks the test failed when the element is missing but still returns the null
        // pointer, so callers that dereference it must assert first.
        std::unique_ptr<Element> element(drawing.getElement(linkOf(guid, drawing)));
        EXPECT_NE(element, nullptr);
        return element;
    }

    /// The number of requests logged since the last clear.
    std::size_t requests(API::Selector selector) const { return host.countRequests(selector); }
};

/// A transformation the host cannot carry out.
class OtherTransformation : public orvanta::Transformation {
public:
    // Only clone is defined, and Drawing methods refuse this transformation without sending an
    // 'EDIT', as ApplyTransformReportsRefusals checks.
    OtherTransformation* clone() const override { return new OtherTransformation(*this); }
};

// Compares within 1e-9 because a rotation by pi/2 leaves rounding residue in the coordinates.
void expectAt(const API_Coord& point, double x, double y)
{
    EXPECT_NEAR(point.x, x, 1e-9);
    EXPECT_NEAR(point.y, y, 1e-9);
}

}  // namespace

// Each tool is run with a one-element list, then with an empty list, and then under one injected
// failure. The empty list still reaches the host, which gives 2 logged requests before the failing
// call.
TEST_F(DrawingEditsTest, ToolsReportTheHostsAnswer)
{
    using Tool = std::function<bool(Drawing&, ElementLinkList&)>;
    struct Case {
        const char* what;
        API::Selector selector;
        Tool tool;
    };
    // The const rows take const ElementLinkList& in the lambda, which covers the const overloads.
    // The tool code row goes through applyTool with the selector passed explicitly.
    const Case cases[] = {
        {"lock", 'LOCK', [](Drawing& d, ElementLinkList& l) { return d.lockElements(l); }},
        {"unlock", 'ULCK', [](Drawing& d, ElementLinkList& l) { return d.unlockElements(l); }},
        {"group", 'GRUP', [](Drawing& d, ElementLinkList& l) { return d.groupElements(l); }},
        {"ungroup", 'UGRP', [](Drawing& d, const ElementLinkList& l) { return d.ungroupElements(l); }},
        {"const lock", 'LOCK', [](Drawing& d, const ElementLinkList& l) { return d.lockElements(l); }},
        {"tool code", 'OBA1', [](Drawing& d, const ElementLinkList& l) { return d.applyTool('OBA1', l); }},
    };
    const API::GuidRecord wall = addElement(API::WallType);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElementLinkList list;
        list.append(linkOf(wall, plan()));
        // Clears the logs per case, so the count of 2 does not include requests from earlier
        // cases.
        host.clearLogs();
        EXPECT_TRUE(c.tool(plan(), list));
        EXPECT_EQ(plan().getLastError(), API::NoError);

        ElementLinkList empty;  // still asked, with an empty array
        EXPECT_TRUE(c.tool(plan(), empty));
        EXPECT_EQ(host.countRequests(c.selector), 2u);

        // The count 1 makes only the next request with this selector fail; the DELM test below
        // uses 2 for two failing calls.
        host.injectFailure(c.selector, API::ErrGeneral, 1);
        EXPECT_FALSE(c.tool(plan(), list));
        EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
    }
}

TEST_F(DrawingEditsTest, AToolCodeOutsideTheDrawingOrderIsNotSent)
{
    ElementLinkList list;
    list.append(linkOf(addElement(API::WallType), plan()));
    host.clearLogs();
    // Code 0, a named tool's own selector and an unknown code are all refused locally with
    // ErrBadParameters.
    for (const std::int32_t code : {0, 'LOCK', 'XXXX'}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(plan().applyTool(code, list));
        EXPECT_EQ(plan().getLastError(), API::ErrBadParameters);
    }
    // The log stays empty, so none of the three codes reached the host.
    EXPECT_TRUE(host.getRequestLog().empty());
}

TEST_F(DrawingEditsTest, NothingIsSentWhenTheDrawingCannotBeMadeCurrent)
{
    API::GuidRecord sectionGuid;
    Drawing& section = addSection("S-1", &sectionGuid);
    const API::GuidRecord column =
        hostProject().addElementTo(API::SectionDatabase, sectionGuid, API::ColumnType).record.header.guid;
    const ElementLink link = linkOf(column, section);
    ElementLinkList list;
    list.append(link);
    std::unique_ptr<Element> element = load(column, section);
    const orvanta::Layer layer(orvanta::AttributeLink(), 5);
    const ElementEdit drag = ElementEdit::drag(CadPoint(1.0, 0.0, 0.0));
    const ElementLink other = linkOf(addElement(API::WallType), plan());  // the floor plan is current now

    using Operation = std::function<bool(Drawing&)>;
    struct Case {
        const char* what;
        API::Selector selector;
        Operation operation;
    };
    const Case cases[] = {
        {"deleteElement", 'DELM', [&](Drawing& d) { return d.deleteElement(link); }},
        {"deleteElements", 'DELM', [&](Drawing& d) { return d.deleteElements(list); }},
        {"deleteElements of a const list", 'DELM',
         [&](Drawing& d) { return d.deleteElements(static_cast<const ElementLinkList&>(list)); }},
        {"lockElements", 'LOCK', [&](Drawing& d) { return d.lockElements(list); }},
        {"ungroupElements", 'UGRP', [&](Drawing& d) { return d.ungroupElements(list); }},
        {"applyTool", 'OFR1', [&](Drawing& d) { return d.applyTool('OFR1', list); }},
        {"rewriteLayer", 'MELM', [&](Drawing& d) { return d.rewriteLayer(link); }},
        {"changeElement", 'MELM', [&](Drawing& d) { return d.changeElement(*element); }},
        {"changeHeader", 'MELM', [&](Drawing& d) { return d.changeHeader(*element, &layer, nullptr, nullptr); }},
        {"applyTransform of a link", 'EDIT',
         [&](Drawing& d) {
             ElementLink moved = link;
             return d.applyTransform(moved, drag);
         }},
        {"applyTransform of a list", 'EDIT', [&](Drawing& d) { return d.applyTransform(list, drag); }},
        {"requestRPAS", 'RPAS', [&](Drawing& d) { return d.requestRPAS(link); }},
        {"requestDRWE", 'DRWE', [&](Drawing& d) { return d.requestDRWE(list); }},
    };
    // With no count, every 'CDAT' request fails until clearFailures, so section cannot become
    // current.
    host.injectFailure('CDAT', API::ErrGeneral);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clearLogs();
        EXPECT_FALSE(c.operation(section));
        // None of the operations may send its own selector, yet each one tried to make the drawing
        // current at least once.
        EXPECT_EQ(requests(c.selector), 0u);
        EXPECT_GE(requests('CDAT'), 1u);
    }
    // Observation and pairs need no current database.
    EXPECT_TRUE(section.setObserved(link, true));
    EXPECT_TRUE(section.pairElement(link, other));
    host.clearFailures();
    // The column is still in the host, which shows that the earlier delete sent nothing; once
    // failures are cleared, the delete goes through.
    EXPECT_NE(hostProject().findElement(column), nullptr);
    EXPECT_TRUE(section.deleteElement(link));
}

TEST_F(DrawingEditsTest, LockingSetsTheElementsLock)
{
    const API::GuidRecord wall = addElement(API::WallType);
    ElementLinkList list;
    list.append(linkOf(wall, plan()));
    ASSERT_TRUE(plan().lockElements(list));
    // A fresh link is taken each time, so isLocked reflects the host's state after the request.
    EXPECT_TRUE(linkOf(wall, plan()).isLocked());
    ASSERT_TRUE(plan().unlockElements(list));
    EXPECT_FALSE(linkOf(wall, plan()).isLocked());
}

TEST_F(DrawingEditsTest, DeletingReportsTheHostsAnswer)
{
    const API::GuidRecord first = addElement(API::WallType);
    const API::GuidRecord second = addElement(API::WallType);
    EXPECT_TRUE(plan().deleteElement(linkOf(first, plan())));
    EXPECT_EQ(hostProject().findElement(first), nullptr);

    ElementLinkList list;
    list.append(linkOf(second, plan()));
    const ElementLinkList& constList = list;
    // Two failures cover the const and the non-const overload; the third call then goes through.
    host.injectFailure('DELM', API::ErrGeneral, 2);
    EXPECT_FALSE(plan().deleteElements(constList));  // refused: not reported as done
    EXPECT_FALSE(plan().deleteElements(list));
    EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
    EXPECT_NE(hostProject().findElement(second), nullptr);
    EXPECT_TRUE(plan().deleteElements(constList));
    EXPECT_EQ(hostProject().findElement(second), nullptr);
    EXPECT_EQ(list.size(), 1u);  // the const list is not emptied
}

TEST_F(DrawingEditsTest, RewritingTheLayerTouchesOnlyTheLayer)
{
    API::HostElement& element = hostProject().addElement(API::WallType, 0, 4);
    element.record.header.drawIndex = 7;  // a field the zeroed record would clear
    host.clearLogs();
    EXPECT_TRUE(plan().rewriteLayer(linkOf(element.record.header.guid, plan())));
    // Exactly one 'MELM' request is sent, and both layer 4 and drawIndex 7 survive, so the write
    // keeps the other header fields.
    EXPECT_EQ(host.countRequests('MELM'), 1u);
    EXPECT_EQ(element.record.header.layerIndex, 4);
    EXPECT_EQ(element.record.header.drawIndex, 7);

    const orvanta::ElementLink unknown(orvanta::Host::toGuid(API::makeGuid(999)), &plan());
    // Guid 999 is not in the project, so the rewrite fails and an error is recorded.
    EXPECT_FALSE(plan().rewriteLayer(unknown));
    EXPECT_NE(plan().getLastError(), API::NoError);
}

TEST_F(DrawingEditsTest, ObservingTwiceAndStoppingTwiceSucceed)
{
    const API::GuidRecord wall = addElement(API::WallType);
    const orvanta::ElementLink link = linkOf(wall, plan());
    host.clearLogs();
    EXPECT_TRUE(plan().setObserved(link, true));
    EXPECT_TRUE(hostProject().findElement(wall)->observed);
    EXPECT_TRUE(plan().setObserved(link, true));  // the host answers "already observed"
    EXPECT_TRUE(plan().setObserved(link, false));
    EXPECT_FALSE(hostProject().findElement(wall)->observed);
    EXPECT_TRUE(plan().setObserved(link, false));  // the host answers "not observed"
    // All four calls reach the host, including the two repeats whose answers the drawing accepts
    // as success.
    EXPECT_EQ(requests('OBSV'), 4u);
    EXPECT_EQ(plan().getLastError(), API::NoError);  // not recorded

    // Each answer is good only for its own direction; other refusals are reported.
    host.injectFailure('OBSV', API::ErrNotObserved, 1);
    // ErrNotObserved is accepted only when observation is stopped, so here, while starting, it is
    // a failure; the same goes for ErrAlreadyObserved the other way round.
    EXPECT_FALSE(plan().setObserved(link, true));
    host.injectFailure('OBSV', API::ErrAlreadyObserved, 1);
    EXPECT_FALSE(plan().setObserved(link, false));
    EXPECT_FALSE(plan().setObserved(ElementLink(toGuid(API::makeGuid(999)), nullptr), true));
}

// ---- Changes by field mask ------------------------------------------------------

TEST_F(DrawingEditsTest, ChangeElementTakesTheMaskedFields)
{
    struct Case {
        const char* what;
        bool layerMask;
        double thickness;
    };
    const Case cases[] = {
        {"a mask of the layer field changes only the layer", true, 0.2},
        {"without a mask every field is written", false, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& wall = hostProject().addElement(API::WallType, 0, 1);
        wall.record.wall().thickness = 0.2;
        std::unique_ptr<Element> element = load(wall.record.header.guid, plan());
        std::unique_ptr<Element> source(element->clone());
        source->editHostRecord().header.layerIndex = 3;
        source->editHostRecord().wall.thickness = 0.5;
        std::unique_ptr<Element> mask(element->clone());
        // The mask is a zeroed record with only layerIndex's four bytes set to 0xFF, which marks
        // that field alone to be written.
        mask->editHostRecord() = API::Element{};
        std::memset(&mask->editHostRecord().header.layerIndex, 0xFF, sizeof(std::int32_t));
        const std::uint64_t stampBefore = wall.record.header.modificationStamp;

        // With the mask, only layer 3 is written and the thickness stays 0.2; with nullptr, both
        // layer 3 and thickness 0.5 go through.
        ASSERT_TRUE(plan().changeElement(*element, source.get(), c.layerMask ? mask.get() : nullptr));
        EXPECT_EQ(wall.record.header.layerIndex, 3);
        EXPECT_DOUBLE_EQ(wall.record.wall().thickness, c.thickness);
        // The host moves the modification stamp on each accepted change.
        EXPECT_NE(wall.record.header.modificationStamp, stampBefore);
        // The element takes the header the host answered and a link here.
        EXPECT_EQ(element->getHostRecord().header.modificationStamp, wall.record.header.modificationStamp);
        EXPECT_TRUE(element->getLink().getDatabaseLink().isSameDatabase(plan().getDatabaseLink()));
    }
}

TEST_F(DrawingEditsTest, ChangeElementFromAnotherElementChangesOnlyTheElement)
{
    API::HostElement& target = hostProject().addElement(API::WallType, 0, 1);
    API::HostElement& other = hostProject().addElement(API::WallType, 0, 1);
    other.record.wall().thickness = 0.7;
    std::unique_ptr<Element> element = load(target.record.header.guid, plan());
    std::unique_ptr<Element> source = load(other.record.header.guid, plan());
    other.record.wall().thickness = 0.9;  // what the host holds now stays
    // source's record as read (thickness 0.7) is written onto target.
    ASSERT_TRUE(plan().changeElement(*element, source.get()));
    EXPECT_DOUBLE_EQ(target.record.wall().thickness, 0.7);
    EXPECT_DOUBLE_EQ(other.record.wall().thickness, 0.9);
    // The element keeps the target's Guid and does not take the source's.
    EXPECT_EQ(element->getGuid(), toGuid(target.record.header.guid));
}

TEST_F(DrawingEditsTest, ChangeElementWritesTheMemoWithTheElementsId)
{
    API::HostElement& wall = hostProject().addElement(API::WallType, 0, 1);
    wall.elementId = "W-1";
    wall.memo["textContent"].set("old");
    std::unique_ptr<Element> element = load(wall.record.header.guid, plan());
    // The probe's text is written as the memo's textContent, while the host keeps the element id
    // it already had.
    static_cast<ProbeElement&>(*element).text = "new";
    ASSERT_TRUE(plan().changeElement(*element));
    EXPECT_EQ(wall.memo["textContent"].bytes(), "new");
    EXPECT_EQ(wall.elementId, "W-1");

    // A record that says it has a memo, and no memo to write: nothing is sent.
    static_cast<ProbeElement&>(*element).text.clear();
    element->editHostRecord().header.hasMemo = true;
    host.clearLogs();
    EXPECT_FALSE(plan().changeElement(*element));
    EXPECT_EQ(requests('MELM'), 0u);
    EXPECT_EQ(wall.memo["textContent"].bytes(), "new");
}

TEST_F(DrawingEditsTest, ChangeElementReportsTheHostsRefusal)
{
    API::HostElement& wall = hostProject().addElement(API::WallType, 0, 1);
    std::unique_ptr<Element> element = load(wall.record.header.guid, plan());
    // Leaves one drag pending, which changeElement would send after a successful change.
    element->addTransform(ElementEdit::drag(CadPoint(1.0, 0.0, 0.0)).clone());
    host.injectFailure('MELM', API::ErrNotMine, 1);
    host.clearLogs();
    EXPECT_FALSE(plan().changeElement(*element));
    EXPECT_EQ(plan().getLastError(), API::ErrNotMine);
    EXPECT_EQ(requests('EDIT'), 0u);  // no edits after a refused change
    // The drag stays pending, with 1 left, because it was never sent.
    EXPECT_EQ(element->getTransformCount(), 1);
}

// ---- Transformations ------------------------------------------------------------

TEST_F(DrawingEditsTest, ChangeElementAppliesPendingTransformationsInOrder)
{
    // A quarter turn, pi/2, about the origin.
    const double quarter = std::numbers::pi / 2.0;
    enum class Failing { None, First, Second };
    struct Case {
        const char* what;
        Failing failing;
        bool changed;
        double x;
        double y;
        std::int32_t pending;
    };
    const Case cases[] = {
        // Turned about the origin first, then moved: (1, 0) -> (0, 1) -> (1, 1).
        {"both in the order they were added", Failing::None, true, 1.0, 1.0, 0},
        {"the first fails: the second stays pending", Failing::First, false, 1.0, 0.0, 1},
        {"the second fails: the first is done", Failing::Second, false, 0.0, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& column = addColumn(1.0, 0.0);
        std::unique_ptr<Element> element = load(column.record.header.guid, plan());
        // The rotation is queued first; the second entry is either a drag by (1, 0) or a
        // transformation the host cannot apply.
        element->addTransform(ElementEdit::rotate(CadPoint(0.0, 0.0, 0.0), quarter).clone());
        if (c.failing == Failing::Second)
            element->addTransform(new OtherTransformation());
        else
            element->addTransform(ElementEdit::drag(CadPoint(1.0, 0.0, 0.0)).clone());
        // When the first 'EDIT' fails, the column stays at (1, 0) and the drag stays pending. When
        // OtherTransformation fails second, the rotation has already moved the column to (0, 1)
        // and nothing is left pending.
        if (c.failing == Failing::First)
            host.injectFailure('EDIT', API::ErrLocked, 1);
        // The change leaves a link of the floor plan; a failed edit leaves it
        // as the change gave it, the 3D window's link is gone either way.
        element->assignLink(linkOf(column.record.header.guid, model()));
        // changeElement reports false as soon as any pending transformation fails, even though the
        // change itself was accepted.
        EXPECT_EQ(plan().changeElement(*element), c.changed);
        expectAt(column.record.column().origin, c.x, c.y);
        EXPECT_EQ(element->getTransformCount(), c.pending);
        EXPECT_TRUE(element->getLink().getDatabaseLink().isSameDatabase(plan().getDatabaseLink()));
    }
}

TEST_F(DrawingEditsTest, ApplyTransformsKeepsTheLinkWhenOneFails)
{
    API::HostElement& column = addColumn(0.0, 0.0);
    std::unique_ptr<Element> element = load(column.record.header.guid, model());
    element->addTransform(ElementEdit::drag(CadPoint(1.0, 0.0, 0.0)).clone());
    element->addTransform(ElementEdit::drag(CadPoint(0.0, 1.0, 0.0)).clone());
    // The first drag, by (1, 0), fails and is dropped. The untried drag, by (0, 1), stays pending,
    // so the next call ends at (0, 1), not (1, 1).
    host.injectFailure('EDIT', API::ErrLocked, 1);
    EXPECT_FALSE(plan().applyTransforms(*element));
    // On failure, the element keeps its link to the 3D window.
    EXPECT_TRUE(element->getLink().getDatabaseLink().isSameDatabase(model().getDatabaseLink()));
    EXPECT_EQ(element->getTransformCount(), 1);

    EXPECT_TRUE(plan().applyTransforms(*element));
    expectAt(column.record.column().origin, 0.0, 1.0);
    // After success, the element's link moves to the floor plan.
    EXPECT_TRUE(element->getLink().getDatabaseLink().isSameDatabase(plan().getDatabaseLink()));
    EXPECT_TRUE(plan().applyTransforms(*element));  // nothing pending
}

TEST_F(DrawingEditsTest, EditsOfThe3DWindowAreCarriedOutInTheFloorPlan)
{
    // The stand-in refuses edits while the 3D window is current, as the host does.
    API::HostElement& column = addColumn(0.0, 0.0);
    ElementLink link = linkOf(column.record.header.guid, model());
    // The drag by (2, 3) lands in the host even though it was asked of the 3D window, and the link
    // still names the 3D window afterwards.
    ASSERT_TRUE(model().applyTransform(link, ElementEdit::drag(CadPoint(2.0, 3.0, 0.0))));
    expectAt(column.record.column().origin, 2.0, 3.0);
    EXPECT_TRUE(link.getDatabaseLink().isSameDatabase(model().getDatabaseLink()));
    EXPECT_EQ(model().getLastError(), API::NoError);

    std::unique_ptr<Element> element = load(column.record.header.guid, model());
    ASSERT_TRUE(model().applyTransform(*element, ElementEdit::elevate(1.5)));
    ASSERT_TRUE(model().applyTransform(*element, ElementEdit::mirror(CadPoint(0, 0, 0), CadPoint(1, 0, 0))));
    // Elevating leaves x and y alone, and mirroring in the x axis turns (2, 3) into (2, -3).
    expectAt(column.record.column().origin, 2.0, -3.0);
    EXPECT_TRUE(element->getLink().getDatabaseLink().isSameDatabase(model().getDatabaseLink()));
}

TEST_F(DrawingEditsTest, ApplyTransformReportsRefusals)
{
    struct Case {
        const char* what;
        bool ownTransformation;
        bool locked;
        bool unknown;
        std::size_t edits;
        API::ErrorCode error;
    };
    // A transformation the host cannot carry out is refused before any 'EDIT' is sent, so its last
    // error is not checked. The other two cases reach the host once and record its refusal.
    const Case cases[] = {
        {"a transformation the host cannot carry out", false, false, false, 0, API::NoError},
        {"a locked element", true, true, false, 1, API::ErrLocked},
        {"an element the drawing does not hold", true, false, true, 1, API::ErrBadId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& column = addColumn(0.0, 0.0);
        column.record.header.lockId = c.locked ? 1 : 0;
        ElementLink link =
            c.unknown ? ElementLink(toGuid(API::makeGuid(999)), &plan()) : linkOf(column.record.header.guid, plan());
        const ElementLink before = link;
        host.clearLogs();
        const bool applied = c.ownTransformation
                                 ? plan().applyTransform(link, ElementEdit::drag(CadPoint(1.0, 0.0, 0.0)))
                                 : plan().applyTransform(link, OtherTransformation());
        EXPECT_FALSE(applied);
        EXPECT_EQ(requests('EDIT'), c.edits);
        if (c.edits > 0) {
            EXPECT_EQ(plan().getLastError(), c.error);
        }
        // In every case the link and the column's origin come back unchanged.
        EXPECT_TRUE(link == before);
        expectAt(column.record.column().origin, 0.0, 0.0);
    }
}

TEST_F(DrawingEditsTest, ApplyTransformToAListSendsOneRequest)
{
    API::HostElement& first = addColumn(0.0, 0.0);
    API::HostElement& second = addColumn(5.0, 5.0);
    const ElementEdit drag = ElementEdit::drag(CadPoint(1.0, 1.0, 0.0));

    host.clearLogs();
    // An empty list succeeds without sending anything.
    EXPECT_TRUE(plan().applyTransform(ElementLinkList(), drag));
    EXPECT_EQ(requests('EDIT'), 0u);

    ElementLinkList list;
    list.append(linkOf(first.record.header.guid, plan()));
    list.append(linkOf(second.record.header.guid, plan()));
    // One 'EDIT' moves both columns by (1, 1): (0, 0) goes to (1, 1) and (5, 5) goes to (6, 6).
    EXPECT_TRUE(plan().applyTransform(list, drag));
    EXPECT_EQ(requests('EDIT'), 1u);
    expectAt(first.record.column().origin, 1.0, 1.0);
    expectAt(second.record.column().origin, 6.0, 6.0);

    second.record.header.lockId = 1;  // one locked element: nothing moves
    EXPECT_FALSE(plan().applyTransform(list, drag));
    EXPECT_EQ(plan().getLastError(), API::ErrLocked);
    // first stays at (1, 1), so the list moves all or nothing.
    expectAt(first.record.column().origin, 1.0, 1.0);

    host.clearLogs();
    // A transformation the host cannot carry out is refused without any request, even for a list.
    EXPECT_FALSE(plan().applyTransform(list, OtherTransformation()));
    EXPECT_EQ(requests('EDIT'), 0u);
}

// ---- Header fields --------------------------------------------------------------

TEST_F(DrawingEditsTest, ChangeHeaderWritesOnlyTheGivenFields)
{
    hostProject().addStorey(1, 3.0, "First Floor");
    // Resetting the caches lets plan().findStorey see the storey just added.
    resetCaches();
    const orvanta::Layer layer(orvanta::AttributeLink(), 5);
    const orvanta::Guid filter = toGuid(API::makeGuid(77));
    struct Case {
        const char* what;
        bool withLayer;
        bool withStorey;
        bool withGuid;
        std::int32_t layerIndex;
        std::int16_t floorIndex;
        bool filterSet;
    };
    // Fields that are not given keep the wall's own values: layer 1, floor 0 and no renovation
    // filter Guid.
    const Case cases[] = {
        {"the layer", true, false, false, 5, 0, false},
        {"the storey", false, true, false, 1, 1, false},
        {"the further Guid", false, false, true, 1, 0, true},
        {"all three", true, true, true, 5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& wall = hostProject().addElement(API::WallType, 0, 1);
        wall.record.wall().thickness = 0.2;
        std::unique_ptr<Element> element = load(wall.record.header.guid, plan());
        element->editHostRecord().wall.thickness = 0.9;  // not a header field: stays in the host
        const orvanta::Storey* storey = plan().findStorey(1);
        ASSERT_NE(storey, nullptr);
        ASSERT_TRUE(plan().changeHeader(*element, c.withLayer ? &layer : nullptr, c.withStorey ? storey : nullptr,
                                        c.withGuid ? &filter : nullptr));
        EXPECT_EQ(wall.record.header.layerIndex, c.layerIndex);
        EXPECT_EQ(wall.record.header.floorIndex, c.floorIndex);
        EXPECT_EQ(wall.record.header.renovationFilterGuid == API::makeGuid(77), c.filterSet);
        EXPECT_DOUBLE_EQ(wall.record.wall().thickness, 0.2);
        // After the write, the element takes the host's new header, including the stamp, and keeps
        // its own Guid.
        EXPECT_EQ(element->getHostRecord().header.modificationStamp, wall.record.header.modificationStamp);
        EXPECT_EQ(element->getGuid(), toGuid(wall.record.header.guid));
    }
}

TEST_F(DrawingEditsTest, ChangeHeaderRefusals)
{
    const orvanta::Layer layer(orvanta::AttributeLink(), 5);
    API::HostElement& wall = hostProject().addElement(API::WallType, 0, 1);
    std::unique_ptr<Element> element = load(wall.record.header.guid, plan());

    host.clearLogs();
    EXPECT_TRUE(plan().changeHeader(*element, nullptr, nullptr, nullptr));             // nothing to write
    EXPECT_FALSE(addSection("S-1").changeHeader(*element, &layer, nullptr, nullptr));  // another database
    EXPECT_EQ(requests('MELM'), 0u);
    // Neither call sent anything, so the element still has layer 1.
    EXPECT_EQ(element->getLayer().getIndex(), 1);

    // The host refuses: the element keeps the value it was given, the host not.
    host.injectFailure('MELM', API::ErrNotMine, 1);
    EXPECT_FALSE(plan().changeHeader(*element, &layer, nullptr, nullptr));
    EXPECT_EQ(plan().getLastError(), API::ErrNotMine);
    EXPECT_EQ(element->getLayer().getIndex(), 5);
    EXPECT_EQ(wall.record.header.layerIndex, 1);
}

// ---- Pairs and single-element requests -----------------------------------------

TEST_F(DrawingEditsTest, PairsAreSentForEveryEntry)
{
    const API::GuidRecord owner = addElement(API::WallType);
    const API::GuidRecord first = addElement(API::ColumnType);
    const API::GuidRecord second = addElement(API::ColumnType);
    const ElementLink ownerLink = linkOf(owner, plan());
    ElementLinkList list;
    list.append(linkOf(first, plan()));
    list.append(ElementLink(toGuid(API::makeGuid(999))));  // unknown: refused, the rest still tried
    list.append(linkOf(second, plan()));
    host.clearLogs();

    // Three 'PAIR' requests go out, one per entry. The unknown entry fails, so the call returns
    // false, yet both columns end up paired in list order.
    EXPECT_FALSE(plan().pairElements(ownerLink, list));
    EXPECT_EQ(requests('PAIR'), 3u);
    EXPECT_EQ(requests('CDAT') + requests('GDAT'), 0u);  // pairs need no current database
    EXPECT_EQ(hostProject().findElement(owner)->pairs, (std::vector<API::GuidRecord>{first, second}));
    EXPECT_EQ(plan().getLastError(), API::NoError);  // not recorded

    EXPECT_TRUE(plan().unpairElement(ownerLink, linkOf(first, plan())));
    EXPECT_FALSE(plan().unpairElement(ownerLink, linkOf(first, plan())));  // no longer paired
    EXPECT_TRUE(plan().pairElement(ownerLink, linkOf(first, plan())));
    ElementLinkList both;
    both.append(linkOf(first, plan()));
    both.append(linkOf(second, plan()));
    // Unpairing both entries leaves the owner with no pairs at all.
    EXPECT_TRUE(plan().unpairElements(ownerLink, both));
    EXPECT_TRUE(hostProject().findElement(owner)->pairs.empty());
}

TEST_F(DrawingEditsTest, SingleElementRequests)
{
    const API::GuidRecord wall = addElement(API::WallType);
    const ElementLink unknown(toGuid(API::makeGuid(999)), nullptr);

    host.clearLogs();
    EXPECT_TRUE(plan().requestRPAS(linkOf(wall, plan())));
    EXPECT_FALSE(plan().requestRPAS(unknown));
    // The unknown Guid makes the host answer ErrBadId, which is recorded as the last error.
    EXPECT_EQ(plan().getLastError(), API::ErrBadId);
    EXPECT_EQ(requests('RPAS'), 2u);

    // 'DRWE' goes out for every entry and leaves the last error alone. The
    // list is built first: making a link reads its header through the drawing.
    const ElementLink wallLink = linkOf(wall, plan());
    ElementLinkList list;
    list.append(wallLink);
    list.append(unknown);
    list.append(wallLink);
    // The one failure is taken by the requestRPAS call that follows.
    host.injectFailure('RPAS', API::ErrGeneral, 1);
    EXPECT_FALSE(plan().requestRPAS(wallLink));
    EXPECT_FALSE(plan().requestDRWE(list));
    EXPECT_EQ(requests('DRWE'), 3u);
    // ErrGeneral is still the refused 'RPAS' answer, because requestDRWE failed on the unknown
    // entry without recording an error.
    EXPECT_EQ(plan().getLastError(), API::ErrGeneral);
    // Removing the unknown entry at index 1 leaves two wall links, and both requests succeed.
    list.erase(std::size_t{1});
    EXPECT_TRUE(plan().requestDRWE(list));
}
