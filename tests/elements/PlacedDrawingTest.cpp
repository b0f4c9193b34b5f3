// Drawings placed on layouts: the source view found through the navigator,
// outlines mapped between the layout and the view (exact inverses under a
// rotated and scaled view) and the refusals, the drawing link the host
// hands out, the record's texts, pens and memo byte.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Pen.h"
#include "elements/ElementCreators.h"
#include "elements/PlacedDrawing.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "project/NavigationData.h"
#include "project/Navigator.h"
#include "project/Project.h"
#include "project/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

using namespace orvanta;

namespace {
namespace placeddrawingtest {

// Builds a closed four-vertex outline at (10,5), (14,5), (14,8), (10,7.5), with no arcs and tag 0
// on each vertex. The caller takes the raw pointer, which these tests pass to adoptPolygon or wrap
// in a unique_ptr.
CadPolygon* outlineOf()
{
    auto* outline = new CadPolygon(0, 0, true);
    for (const auto& [x, y] : {std::pair{10.0, 5.0}, {14.0, 5.0}, {14.0, 8.0}, {10.0, 7.5}})
        outline->push_back(new PolyPoint(CadPoint(x, y, 0.0), 0.0, 0));
    return outline;
}

class PlacedDrawingTest : public envtest::InProcess {
protected:
    // Gives every test one layout database and one floor-plan view in the navigator, and sets the
    // view's transformation before the host singleton is reset. The refusal test edits the same
    // matrix and resets again, so a reset follows every change to it.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        API::HostProject& project = host.getProject();
        layout = project.addDatabase(API::LayoutDatabase, "Sheet").guid;
        API::NavigatorStore& store = project.getNavigator();
        API::NavigatorEntry& view = store.addView({}, 2, "Plan view", API::FloorPlanDatabase, {}, 0);
        // Turned by 30 degrees, scaled by 2 and moved by (1, 2, 0.5).
        const double c = std::cos(0.5235987755982988);
        const double s = std::sin(0.5235987755982988);
        API::StoredViewSettings settings;
        // Rows of a row-major 3x4 matrix: with c = cos 30° ≈ 0.866 and s = 0.5, the point (1, 0,
        // 0) lands at about (2.732, 3.0, 0.5).
        const double matrix[12] = {2 * c, -2 * s, 0, 1, 2 * s, 2 * c, 0, 2, 0, 0, 2, 0.5};
        std::memcpy(settings.transformation, matrix, sizeof matrix);
        view.settings = settings;
        viewGuid = view.guid;
        Host::get().reset();
    }

    /// Places a drawing of the view on the layout, at (10, 5), turned by 0.3
    /// and drawn at 0.5 x 0.02.
    API::HostElement& placeDrawing(bool withSource = true)
    {
        API::HostElement& placed = host.getProject().addElementTo(API::LayoutDatabase, layout, API::PlacedDrawingType);
        placed.record.placedDrawing().location = API_Coord{10.0, 5.0};
        placed.record.placedDrawing().angle = 0.3;
        placed.record.placedDrawing().scale1 = 0.5;
        placed.record.placedDrawing().scale2 = 0.02;
        // The read drawing reports back link code 7 and the view's guid. Without this source the
        // drawing has no view, which the refusal test relies on.
        if (withSource)
            placed.drawingSource = API::DrawingSource{7, viewGuid};
        return placed;
    }

    // Looks up the layout drawing by the element's database guid and builds the element from its
    // full record and header. The dynamic_cast gives null if create returns another element type,
    // and the caller owns the result.
    static std::unique_ptr<PlacedDrawing> read(const API::HostElement& placed)
    {
        Drawing* sheet = Host::get().getProject()->findDrawing(
            DatabaseLink(DatabaseLink::Layout, Host::toGuid(placed.databaseGuid)));
        return std::unique_ptr<PlacedDrawing>(dynamic_cast<PlacedDrawing*>(
            PlacedDrawing::create(placed.record.full(), ElementLink(placed.record.header, sheet))));
    }

    API::GuidRecord layout;
    API::GuidRecord viewGuid;
};

TEST_F(PlacedDrawingTest, TheSourceViewIsFoundThroughTheNavigatorAndForgottenWithTheLink)
{
    const std::unique_ptr<PlacedDrawing> drawing = read(placeDrawing());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->getLinkCode(), 7);
    EXPECT_EQ(drawing->getLinkGuid(), Host::toGuid(viewGuid));
    EXPECT_EQ(API::HostDriver::countLiveDrawingLinkObjects(), 0) << "the link's object is deleted";
    const NavigationData* source = drawing->getSourceView();
    ASSERT_NE(dynamic_cast<const View*>(source), nullptr);
    EXPECT_EQ(source->getGuid(), Host::toGuid(viewGuid));
    host.clearLogs();
    // A second call hands back the same view without a 'GDLN' request, because the source view is
    // held after the first lookup.
    EXPECT_EQ(drawing->getSourceView(), source);
    EXPECT_EQ(host.countRequests('GDLN'), 0u) << "held";
    const ElementLink same = drawing->getLink();
    // Assigning even the same link drops the held view, so the next lookup asks the host once
    // more.
    drawing->assignLink(same);
    EXPECT_NE(drawing->getSourceView(), nullptr);
    EXPECT_EQ(host.countRequests('GDLN'), 1u) << "asked again after assignLink";
}

TEST_F(PlacedDrawingTest, OutlinesInTheViewAndBackAreExactInverses)
{
    const std::unique_ptr<PlacedDrawing> drawing = read(placeDrawing());
    // The drawing sits at (10, 5), turned by 0.3 and scaled, inside a view rotated by 30 degrees
    // and scaled by 2, so mapping into the view moves the first x by more than 1.
    drawing->adoptPolygon(outlineOf());
    const std::unique_ptr<CadPolygon> original = drawing->getOutline();
    const std::unique_ptr<CadPolygon> inView = drawing->getOutlineInView();
    ASSERT_NE(inView, nullptr);
    EXPECT_GT(std::fabs((*inView)[0].getX() - (*original)[0].getX()), 1.0) << "mapped somewhere else";
    // Mapping back must undo both transforms: the vertices agree to 1e-9, z returns to 0, the
    // contour stays closed and the record's outlineFromView flag becomes 1.
    ASSERT_TRUE(drawing->setOutlineFromView(*inView));
    const std::unique_ptr<CadPolygon> back = drawing->getOutline();
    ASSERT_EQ(back->getVertexCount(), original->getVertexCount());
    for (std::int32_t i = 0; i < back->getVertexCount(); ++i) {
        EXPECT_NEAR((*back)[i].getX(), (*original)[i].getX(), 1e-9) << i;
        EXPECT_NEAR((*back)[i].getY(), (*original)[i].getY(), 1e-9) << i;
        EXPECT_NEAR((*back)[i].getZ(), 0.0, 1e-9) << i;
    }
    EXPECT_TRUE(back->isClosed());
    EXPECT_EQ(drawing->getHostRecord().placedDrawing.outlineFromView, 1);
}

TEST_F(PlacedDrawingTest, DrawingsWithoutAViewOrAnInverseAreRefused)
{
    struct Case {
        const char* what;
        bool withSource;
        double scale1;
        bool singularView;
        bool outlineInView;
        bool fromView;
    };
    // Without a source, neither direction works. A zero scale1 gives no outline in the view but
    // still accepts one from it. A singular view matrix maps into the view but not back.
    const Case cases[] = {
        {"no source", false, 0.5, false, false, false},
        {"zero scale gives no outline in the view", true, 0.0, false, false, true},
        {"a view matrix without inverse", true, 0.5, true, true, false},
    };
    for (const Case& c : cases) {
        API::NavigatorEntry* view = host.getProject().getNavigator().findItem(viewGuid);
        // All iterations share the navigator entry, so each pass rewrites the entries it needs; a
        // normal pass gives the upper-left block (2, -2s; 2s, 2c) with entry 2 zeroed.
        view->settings->transformation[0] = c.singularView ? 0.0 : 2.0;
        view->settings->transformation[1] = c.singularView ? 0.0 : view->settings->transformation[1];
        view->settings->transformation[2] = 0.0;
        // Zeroing entries 0, 4 and 8, with entry 1 above, empties the first column of the 3x3
        // part, so its determinant is 0. Entries 4 and 8 are not restored afterwards, so this case
        // has to stay last in the table.
        if (c.singularView) {
            view->settings->transformation[4] = 0.0;
            view->settings->transformation[8] = 0.0;
        }
        Host::get().reset();
        API::HostElement& placed = placeDrawing(c.withSource);
        placed.record.placedDrawing().scale1 = c.scale1;
        const std::unique_ptr<PlacedDrawing> drawing = read(placed);
        drawing->adoptPolygon(outlineOf());
        EXPECT_EQ(drawing->getOutlineInView() != nullptr, c.outlineInView) << c.what;
        const std::unique_ptr<CadPolygon> given(outlineOf());
        EXPECT_EQ(drawing->setOutlineFromView(*given), c.fromView) << c.what;
        // A refused mapping leaves the outlineFromView flag at 0.
        if (!c.fromView) {
            EXPECT_EQ(drawing->getHostRecord().placedDrawing.outlineFromView, 0) << c.what;
        }
    }
}

TEST_F(PlacedDrawingTest, RecordTextsPensAndTheMemoByte)
{
    API::HostElement& placed = placeDrawing();
    std::strcpy(placed.record.placedDrawing().text1, "Plan 1:50");
    std::strcpy(placed.record.placedDrawing().text2, "Ground");
    placed.record.placedDrawing().pen = 12;
    // text1Mode runs 0, 1, 2 while text2Mode runs 2, 1, 0. text1 is returned only at mode 2, and
    // text2 only when its own mode is 2 (outer mode 0); otherwise the text is empty.
    for (const std::int32_t mode : {0, 1, 2}) {
        placed.record.placedDrawing().text1Mode = mode;
        placed.record.placedDrawing().text2Mode = 2 - mode;
        const std::unique_ptr<PlacedDrawing> drawing = read(placed);
        EXPECT_EQ(drawing->getRecordText1(), mode == 2 ? "Plan 1:50" : "") << mode;
        EXPECT_EQ(drawing->getRecordText2(), mode == 0 ? "Ground" : "") << mode;
    }
    const std::unique_ptr<PlacedDrawing> drawing = read(placed);
    // Pen 1 is the record's pen 12; pen 2 comes back with index 0.
    EXPECT_EQ(std::unique_ptr<Pen>(drawing->getPen(1))->getIndex(), 12);
    EXPECT_EQ(std::unique_ptr<Pen>(drawing->getPen(2))->getIndex(), 0);
    // Setting pen index 2 leaves the record's pen at 12, while index 0 writes 5 into it.
    drawing->setPen(Pen(AttributeLink(std::int16_t{5}, AttributeType::Pen)), 2);
    EXPECT_EQ(drawing->getHostRecord().placedDrawing.pen, 12);
    drawing->setPen(Pen(AttributeLink(std::int16_t{5}, AttributeType::Pen)), 0);
    EXPECT_EQ(drawing->getHostRecord().placedDrawing.pen, 5);
    EXPECT_FALSE(drawing->makeHostElement()->header.hasMemo) << "neither outline nor drawing data";
    // Adopting an outline is enough for makeHostElement to set hasMemo.
    drawing->adoptPolygon(outlineOf());
    EXPECT_TRUE(drawing->makeHostElement()->header.hasMemo);
}

TEST_F(PlacedDrawingTest, ANewDrawingOfAViewKeepsItsGuidAndAsksNoMemo)
{
    // Creators are registered before the navigator is asked for a node. The key pairs the view
    // guid with 2, the same number passed to addView in SetUp.
    registerElementCreators();
    Navigator* navigator = Host::get().getNavigator();
    ASSERT_NE(navigator, nullptr);
    const Navigator::Node node = navigator->getNode(NavigationData::Key{Host::toGuid(viewGuid), 2});
    ASSERT_TRUE(node.isValid());
    // Built from a navigator item, the drawing takes the item's guid as its source and starts with
    // scale1 1.0 and value680 4.
    PlacedDrawing drawing(*node.getItem());
    EXPECT_EQ(drawing.getSourceItemGuid(), Host::toGuid(viewGuid));
    EXPECT_DOUBLE_EQ(drawing.getHostRecord().placedDrawing.scale1, 1.0);
    EXPECT_EQ(drawing.getHostRecord().placedDrawing.value680, 4);
    // Clearing the logs means only the two getters below are counted: a drawing made this way
    // gives null outline and drawing data without any 'GMEM' request.
    host.clearLogs();
    EXPECT_EQ(drawing.getOutline(), nullptr);
    EXPECT_EQ(drawing.getDrawingData(), nullptr);
    EXPECT_EQ(host.countRequests('GMEM'), 0u);
}

}  // namespace placeddrawingtest
}  // namespace
