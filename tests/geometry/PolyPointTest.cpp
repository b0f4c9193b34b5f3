/*
 * Tests the vertex and crossing point types: when a PolyPoint's arc angle counts as straight, that
 * arc angle and tag survive cloning and assignment, and how the arc angle is derived from a radius
 * line or a tangent line. It then tests InterPoint's two edge references and the List of
 * InterPoint collector. The collector filters added crossings by position, stamps them with the
 * references' index and contour, exchanges sides through swap, and removes duplicates per contour.
 */
#include "geometry/InterPoint.h"
#include "geometry/PolyPoint.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvanta;
using geometrytest::isAt;

TEST(PolyPointTest, StraightWithinTheTolerance)
{
    EXPECT_TRUE(PolyPoint(CadPoint(), 0.000009, 0).isStraight());
    EXPECT_FALSE(PolyPoint(CadPoint(), 0.000011, 0).isStraight());
    EXPECT_FALSE(PolyPoint(CadPoint(), -0.000011, 0).isStraight());
}

TEST(PolyPointTest, CopiesAndClonesKeepArcAndTag)
{
    const PolyPoint vertex(CadPoint(1, 2, 3), 0.5, 77);
    // Cloning through a CadPoint reference still yields a PolyPoint carrying both the arc angle
    // and the tag.
    const std::unique_ptr<CadPoint> clone(static_cast<const CadPoint&>(vertex).clone());
    const auto* typed = dynamic_cast<const PolyPoint*>(clone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->arcAngle, 0.5);
    EXPECT_EQ(typed->getTag(), 77);
    PolyPoint assigned;
    assigned = vertex;
    EXPECT_TRUE(isAt(assigned, 1, 2, 3));
    EXPECT_EQ(assigned.tag, 77);
    // Assigning a plain CadPoint replaces only the coordinates; tag 77 stays.
    assigned = CadPoint(9, 9, 9);
    EXPECT_EQ(assigned.tag, 77);
    EXPECT_TRUE(isAt(assigned, 9, 9, 9));
    const PolyPoint fromCoord(API_Coord{4, 5}, -1, 3);
    EXPECT_TRUE(isAt(fromCoord, 4, 5, 0));
}

TEST(PolyPointTest, ArcFromRadius)
{
    const Line radius(CadPoint(0, 0, 0), CadPoint(1, 0, 0));
    struct Case {
        CadPoint point;
        double angle;
    };
    // The radius runs from the centre (0,0) to (1,0), and the arc angle is the sweep from there to
    // the vertex. Points below give negative angles, such as -π/2, while a vertex back at (1,0)
    // gives a full 2π rather than 0.
    const Case cases[] = {
        {CadPoint(1, 0, 0), twoPi},
        {CadPoint(-1, 0, 0), pi},
        {CadPoint(0, 1, 0), halfPi},
        {CadPoint(0, -1, 0), -halfPi},
    };
    for (const Case& c : cases) {
        PolyPoint vertex(c.point, 0, 0);
        vertex.setArcFromRadius(radius);
        EXPECT_NEAR(vertex.arcAngle, c.angle, 1e-7) << c.point.getX() << "," << c.point.getY();
    }
    PolyPoint noRadius(CadPoint(1, 1, 0), 3, 0);
    // A zero-length radius gives no centre, and the earlier angle 3 is reset to 0.
    noRadius.setArcFromRadius(Line(CadPoint(), CadPoint()));
    EXPECT_EQ(noRadius.arcAngle, 0.0);
}

TEST(PolyPointTest, ArcFromTangent)
{
    const Line tangent(CadPoint(-1, 0, 0), CadPoint(0, 0, 0));
    struct Case {
        CadPoint point;
        double angle;
    };
    // The tangent arrives at the origin heading +x. The arc angle is twice the angle from the
    // tangent to the chord: π/4 to (1,1) gives π/2, and π/2 to (0,2) gives π. Points on the right
    // come out negative.
    const Case cases[] = {
        {CadPoint(1, 1, 0), halfPi},    // left: counter-clockwise quarter
        {CadPoint(1, -1, 0), -halfPi},  // right: clockwise quarter
        {CadPoint(0, 2, 0), pi},        // half circle on the left
        {CadPoint(5, 0, 0), 0},         // on the tangent line
    };
    for (const Case& c : cases) {
        PolyPoint vertex(c.point, 0, 0);
        vertex.setArcFromTangent(tangent);
        EXPECT_NEAR(vertex.arcAngle, c.angle, 1e-12) << c.point.getX() << "," << c.point.getY();
    }
    PolyPoint vertex(CadPoint(1, 1, 0), 2, 0);
    // A tangent along z has no plan direction, so the earlier angle 2 is reset to 0.
    vertex.setArcFromTangent(Line(CadPoint(0, 0, 0), CadPoint(0, 0, 5)));
    EXPECT_EQ(vertex.arcAngle, 0.0);
}

TEST(InterPointTest, ReferencesTravelWithTheCrossing)
{
    // The 4 and 8 are the positions stored in the first and second reference.
    InterPoint crossing(CadPoint(1, 2, 3), 4, 8);
    crossing.refs[0].index = 5;
    const std::unique_ptr<CadPoint> clone(static_cast<const CadPoint&>(crossing).clone());
    const auto* typed = dynamic_cast<const InterPoint*>(clone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->refs[0].index, 5);
    // Assigning a CadPoint keeps both references.
    crossing = CadPoint(0, 0, 0);
    EXPECT_EQ(crossing.refs[1].position, 8);
    crossing.swapReferences();
    EXPECT_EQ(crossing.refs[0].position, 8);
    EXPECT_EQ(crossing.refs[1].index, 5);
}

TEST(IntersectionCollectorTest, FiltersByPositionAndLabelsTheEdges)
{
    List<InterPoint> found(InterPoint::Reference{14, 3, 0}, InterPoint::Reference{14, 7, 2});
    // Positions 1 and 4 fail the filters, so add returns false and nothing is stored.
    EXPECT_FALSE(found.add(new InterPoint(CadPoint(), 1, 4)));  // beyond the end of one edge
    EXPECT_TRUE(found.add(new InterPoint(CadPoint(), 8, 2)));   // at shared end points
    ASSERT_EQ(found.size(), 1u);
    // The accepted crossing takes index 3 from the first reference, and index 7 and contour 2 from
    // the second.
    EXPECT_EQ(found.front()->refs[0].index, 3);
    EXPECT_EQ(found.front()->refs[1].index, 7);
    EXPECT_EQ(found.front()->refs[1].contour, 2);

    List<InterPoint> anySecond(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{0, 0, 0});
    EXPECT_TRUE(anySecond.wantsPosition(0));
    EXPECT_FALSE(anySecond.wantsPosition(1));
    EXPECT_TRUE(anySecond.add(new InterPoint(CadPoint(), 4, 0)));
    EXPECT_TRUE(anySecond.accepts(1, 32));
}

TEST(IntersectionCollectorTest, SwappedCallsServeTheSecondSide)
{
    List<InterPoint> found(InterPoint::Reference{14, 1, 0}, InterPoint::Reference{0, 2, 0});
    // While swapped, the routine reports its own edge first, so the filter of reference 2 applies
    // to side 0 of each added crossing.
    found.swap();
    // The routine now works for the second edge: its own side is filter 2.
    EXPECT_FALSE(found.wantsPosition(0));
    EXPECT_TRUE(found.wantsPosition(1));
    // The crossing reports positions (0,4) from the swapped side; swapping back moves the 4 onto
    // the first edge and gives it index 1.
    EXPECT_TRUE(found.add(new InterPoint(CadPoint(), 0, 4)));
    found.swap();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->refs[0].position, 4);
    EXPECT_EQ(found.front()->refs[0].index, 1);
}

TEST(IntersectionCollectorTest, RemoveDuplicatesKeepsTheLastOfEachContour)
{
    List<InterPoint> found;
    auto* first = new InterPoint(CadPoint(1, 1, 0), 4, 4);
    // This point lies 5e-6 from the first in x and 7 higher in z, yet the two are still treated as
    // duplicates, and the later one is kept.
    auto* second = new InterPoint(CadPoint(1.000005, 1, 7), 2, 2);
    found.add(first);
    found.add(second);
    auto* onHole = new InterPoint(CadPoint(1, 1, 0), 4, 4);
    auto* otherHole = new InterPoint(CadPoint(1, 1, 0), 4, 4);
    found.add(onHole);
    found.add(otherHole);
    // The contours are changed after adding; the two crossings at the same place now differ in
    // contour, so both survive.
    onHole->refs[1].contour = 1;
    otherHole->refs[1].contour = 2;
    found.removeDuplicates(1e-5);
    // Three remain: the second point, which replaced the first, followed by the two hole crossings
    // in insertion order.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found.front(), second);
    EXPECT_EQ(found.back(), otherHole);
}
