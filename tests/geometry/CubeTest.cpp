/*
 * Checks Cube, an axis-aligned box held as two corners: sizes, plan area and volume, the calls
 * that move or reshape the corners, point classification, containment and overlap, and building
 * boxes from host box records. Several boxes are built with the larger corner first. This shows
 * which calls read the corners as stored and which work on the ordered extents.
 */
#include "geometry/Cube.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "host/modeler/ModelerRecords.h"

#include <gtest/gtest.h>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::throwsTraced;

TEST(CubeTest, SizesWorkOnUnorderedCornersAndCheckTheAxis)
{
    const Cube box(CadPoint(2, 3, 4), CadPoint(0, 0, 0));
    EXPECT_EQ(box.getSize(0), 2);
    EXPECT_EQ(box.getSize(1), 3);
    EXPECT_EQ(box.getSize(2), 4);
    EXPECT_EQ(box.getSizeY(), 3);
    EXPECT_TRUE(throwsTraced([&] { box.getSize(3); }, "out_of_range", "Cube::getSize"));
    EXPECT_TRUE(throwsTraced([&] { box.getSize(-1); }, "out_of_range", "Cube::getSize"));
    // The area is the plan area, 2 * 3 = 6, not the surface area of the six faces.
    EXPECT_EQ(box.getArea(), 6);
    EXPECT_EQ(box.getVolume(), 24);
    EXPECT_EQ(box.getLargestSize(), 4);
}

TEST(CubeTest, CornersStayUntilNormalised)
{
    Cube box(CadPoint(2, 2, 2), CadPoint(0, 0, 0));
    EXPECT_TRUE(isAt(box.getMin(), 2, 2, 2));
    // Converting to the host plan box orders the corners, even though getMin above still returned
    // the stored (2, 2, 2).
    const API_Box plan = box;
    EXPECT_EQ(plan.xMin, 0);
    EXPECT_EQ(plan.xMax, 2);
    Cube inflated(box);
    box.normalise();
    EXPECT_TRUE(isAt(box.getMin(), 0, 0, 0));
    EXPECT_TRUE(isAt(box.getMax(), 2, 2, 2));
    // Inflate works from the ordered extents 0..2, so the copy that was never normalised still
    // gives -1..3.
    inflated.inflate(1);
    EXPECT_TRUE(isAt(inflated.getMin(), -1, -1, -1));
    EXPECT_TRUE(isAt(inflated.getMax(), 3, 3, 3));
}

TEST(CubeTest, ExtendAnchorsAndMoves)
{
    Cube box(0, 0, 0, 1, 1, 1);
    box.extend(CadPoint(2, -1, 0.5));
    EXPECT_TRUE(isAt(box.getMin(), 0, -1, 0));
    EXPECT_TRUE(isAt(box.getMax(), 2, 1, 1));
    box.extend(Cube(5, 5, 5, -5, 0, 0));
    EXPECT_TRUE(isAt(box.getMin(), -5, -1, 0));
    EXPECT_TRUE(isAt(box.getMax(), 5, 5, 5));

    const Cube anchored(0, 0, 5, 4, 2, 9);
    // Anchors lie on the bottom face (z 5) in a 3 by 3 grid, numbered row by row from minimum y
    // with x rising. Index 0 is (0, 0), 2 is (4, 0), 4 is the centre (2, 1) and 8 is the far
    // corner (4, 2).
    EXPECT_TRUE(isAt(anchored.getAnchor(4), 2, 1, 5));
    EXPECT_TRUE(isAt(anchored.getAnchor(0), 0, 0, 5));
    EXPECT_TRUE(isAt(anchored.getAnchor(8), 4, 2, 5));
    EXPECT_TRUE(isAt(anchored.getAnchor(2), 4, 0, 5));

    Cube moved(CadPoint(4, 2, 9), CadPoint(0, 0, 5));
    // The lower corner (0, 0, 5) lands on (10, 10, 10), a shift of (10, 10, 5). The stored first
    // corner (4, 2, 9) therefore becomes (14, 12, 14), and getMin still returns it.
    moved.moveTo(CadPoint(10, 10, 10));
    EXPECT_TRUE(isAt(moved.getMin(), 14, 12, 14));
    moved.centreOn(CadPoint());
    EXPECT_TRUE(isAt(moved.getCentre(), 0, 0, 0));
    Cube scaled(0, 0, 0, 2, 2, 2);
    scaled.scale(2);
    EXPECT_TRUE(isAt(scaled.getMin(), -1, -1, -1));
}

TEST(CubeTest, PlanTurnAboutTheCentre)
{
    Cube box(8, 9, 2, 12, 11, 4);
    // A quarter turn about the plan centre (10, 10) makes the 4 by 2 footprint 2 by 4. Both z
    // values land on the middle height 3.
    box.rotate(halfPi);
    EXPECT_NEAR(box.getWidth(), 2, 1e-12);
    EXPECT_NEAR(box.getDepth(), 4, 1e-12);
    EXPECT_TRUE(isAt(box.getCentre(), 10, 10, 3, 1e-12));
    EXPECT_EQ(box.getHeight(), 0);

    Cube almost(8, 9, 2, 12, 11, 4);
    almost.rotate(0.000009);
    EXPECT_TRUE(isAt(almost.getMin(), 8, 9, 3));
    EXPECT_TRUE(isAt(almost.getMax(), 12, 11, 3));
}

TEST(CubeTest, ClassifyPoints)
{
    const Cube unit(0, 0, 0, 1, 1, 1);
    struct Case {
        CadPoint point;
        int code;
        int code2D;
    };
    // The codes are 1 for outside, 4 for a corner and 16 for inside or on a face. A vertical edge
    // counts as a face in 3D but as a corner in plan. A point above the box is inside in plan. A
    // point 0.000009 past a corner is within the 1e-5 tolerance, so it is still a corner.
    const Case cases[] = {
        {CadPoint(0, 0.5, 0.5), 16, 16},  // on one face only
        {CadPoint(0, 0, 0), 4, 4},        // at a corner
        {CadPoint(0, 0, 0.5), 16, 4},     // on a vertical edge
        {CadPoint(1.1, 0.5, 0.5), 1, 1},  {CadPoint(0.5, 0.5, 1.1), 1, 16},
        {CadPoint(1.000009, 1, 1), 4, 4}, {CadPoint(0.5, 0.5, 0.5), 16, 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unit.classify(c.point, 1e-5), c.code) << c.point.getX() << " " << c.point.getZ();
        EXPECT_EQ(unit.classify2D(c.point, 1e-5), c.code2D) << c.point.getX() << " " << c.point.getZ();
    }
    const Cube reversed(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(reversed.classify(CadPoint(0.5, 0.5, 0.5), 1e-5), 16);
    EXPECT_EQ(reversed.classify(CadPoint(2, 0.5, 0.5), 1e-5), 1);
}

TEST(CubeTest, ContainmentAndOverlap)
{
    const Cube unit(0, 0, 0, 1, 1, 1);
    EXPECT_TRUE(unit.contains2D(unit, 1e-5));
    EXPECT_TRUE(unit.contains(Cube(0.2, 0.2, 0.2, 0.8, 0.8, 0.8), 1e-5));
    EXPECT_FALSE(unit.contains(Cube(0.2, 0.2, 0.2, 0.8, 0.8, 1.8), 1e-5));
    EXPECT_TRUE(unit.contains2D(Cube(0.2, 0.2, 0.2, 0.8, 0.8, 1.8), 1e-5));
    EXPECT_FALSE(unit.contains2D(Cube(0.2, 0.2, 0, 1.8, 0.8, 0), 1e-5));
    // Boxes that share only the edge x = 1 do not overlap. The next pair overlaps by 0.1 in plan,
    // although its z range lies wholly above.
    EXPECT_FALSE(unit.overlaps2D(Cube(1, 0, 0, 2, 1, 1)));
    EXPECT_TRUE(unit.overlaps2D(Cube(0.9, 0.9, 5, 2, 2, 6)));
    EXPECT_TRUE(unit == Cube(0.000001, 0, 0, 1, 1, 1));
    EXPECT_TRUE(unit.isEqual2D(Cube(0, 0, 7, 1, 1, 9), 1e-5));
}

TEST(CubeTest, HostBoxes)
{
    const Cube fromPlan(API_Box{1, 2, 3, 4});
    EXPECT_TRUE(isAt(fromPlan.getMax(), 3, 4, 0));
    API_Box3D elementBox;
    elementBox.xMin = 1;
    elementBox.zMax = 6;
    // Unset fields read as 0, so the max corner is (0, 0, 6).
    EXPECT_TRUE(isAt(Cube(elementBox).getMax(), 0, 0, 6));
    Box3D modelBox;
    modelBox.xMin = -1;
    modelBox.yMax = 2;
    modelBox.zMin = -3;
    const Cube fromModel(modelBox);
    EXPECT_TRUE(isAt(fromModel.getMin(), -1, 0, -3));
    EXPECT_TRUE(isAt(fromModel.getMax(), 0, 2, 0));
}
