// The view requests of a drawing on the stand-in project: zoom, visible box,
// scale and the pixel size, with the host failing or the window having no
// pixels.

#include "DrawingFixture.h"

#include "geometry/CadPoint.h"
#include "geometry/Cube.h"
#include "project/Drawing.h"
#include "project/Plan.h"

#include <gtest/gtest.h>

#include <memory>

namespace drawingtest {
namespace {

using orvanta::Cube;

using DrawingViewTest = DrawingTest;

// Answers the view state of the host's floor plan database, looked up with a default-constructed
// second argument; the result is dereferenced directly, so that database must exist.
API::ViewState& planView(API::HostProject& project)
{
    return project.findDatabase(API::FloorPlanDatabase, {})->view;
}

TEST_F(DrawingViewTest, ScaleAndPixelSize)
{
    struct Case {
        const char* name;
        // Zero means no pixels.
        double pixelSize;  // of the host's window; 0: no pixels
        // 0 means no failure is injected.
        API::Selector failing;
        double scale;
        double expectedPixel;
    };
    // Each round resets the pixel size and a scale of 100. A failing scale request makes getScale
    // answer 0 while the pixel size still comes out as 0.02. A failing conversion makes the pixel
    // size 0 while the scale stays 100.
    const Case cases[] = {
        {"a sized window", 0.02, 0, 100.0, 0.02},
        {"a window without pixels", 0.0, 0, 100.0, 0.0},
        {"the scale request fails", 0.02, 'GSCL', 0.0, 0.02},
        {"the conversion fails", 0.02, 'PTOC', 100.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planView(hostProject()).pixelSize = c.pixelSize;
        planView(hostProject()).scale = 100.0;
        // Cleared every round so that one case's injected failure does not carry into the next.
        host.clearFailures();
        if (c.failing != 0) {
            host.injectFailure(c.failing, API::ErrGeneral);
        }
        EXPECT_DOUBLE_EQ(plan().getScale(), c.scale);
        EXPECT_NEAR(plan().getPixelSize(), c.expectedPixel, 1e-9);
    }
    host.clearFailures();
    // changeScale writes a new scale that getScale then reads back.
    EXPECT_TRUE(plan().changeScale(50.0, false));
    EXPECT_DOUBLE_EQ(plan().getScale(), 50.0);
}

TEST_F(DrawingViewTest, ZoomAndBoxes)
{
    planView(hostProject()).extent = {-5.0, -5.0, 40.0, 30.0};

    // The Cube arguments give max x, y, z first and then min x, y, z, as the zoom read back shows:
    // 10,8 is the top right corner and 2,1 the bottom left.
    EXPECT_TRUE(plan().zoomTo(Cube(10.0, 8.0, 0.0, 2.0, 1.0, 0.0)));
    const API_Box zoom = planView(hostProject()).zoom;
    EXPECT_EQ(zoom.xMin, 2.0);
    EXPECT_EQ(zoom.yMin, 1.0);
    EXPECT_EQ(zoom.xMax, 10.0);
    EXPECT_EQ(zoom.yMax, 8.0);

    // getBox(false) answers the shown zoom box and getBox(true) the extent; the test owns each
    // result through unique_ptr.
    std::unique_ptr<Cube> shown(plan().getBox(false));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getMax().x(), 10.0);
    std::unique_ptr<Cube> extent(plan().getBox(true));
    ASSERT_NE(extent, nullptr);
    EXPECT_EQ(extent->getMin().x(), -5.0);

    // zoomAll sets the zoom to the extent, so the zoom's maximum x becomes the extent's 40.
    EXPECT_TRUE(plan().zoomAll());
    EXPECT_EQ(planView(hostProject()).zoom.xMax, 40.0);

    // With the zoom request failing, getBox answers null instead of a box.
    host.injectFailure('GZOM', API::ErrGeneral, 1);
    EXPECT_EQ(std::unique_ptr<Cube>(plan().getBox(false)), nullptr);
}

TEST_F(DrawingViewTest, RedrawAndRebuildRequests)
{
    // One redraw and two rebuild requests reach the host, and the value 3 from the last request is
    // the one recorded.
    EXPECT_TRUE(plan().requestDRDB());
    EXPECT_TRUE(plan().requestRBDB());
    EXPECT_TRUE(plan().requestRBLD(3));
    EXPECT_EQ(planView(hostProject()).redraws, 1);
    EXPECT_EQ(planView(hostProject()).rebuilds, 2);
    EXPECT_EQ(planView(hostProject()).rebuildValue, 3);

    host.injectFailure('DRDB', API::ErrGeneral, 1);
    EXPECT_FALSE(plan().requestDRDB());
}

TEST_F(DrawingViewTest, MousePositionWithoutAWindowIsTheOrigin)
{
    // No window is set up in this fixture, so the position comes back as the origin.
    orvanta::CadPoint point = plan().getMousePosition();
    EXPECT_EQ(point.x(), 0.0);
    EXPECT_EQ(point.y(), 0.0);
    EXPECT_EQ(point.z(), 0.0);
}

}  // namespace
}  // namespace drawingtest
