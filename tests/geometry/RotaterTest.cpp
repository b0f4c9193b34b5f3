/*
 * Tests the three axis rotaters and the leveller. Two helpers take a point by value, turn that
 * copy in place and return it, so each expectation reads as a plain expression. The rotater tests
 * cover the tolerance that decides whether a rotater is active, quarter turns, inversion through a
 * clone, and turning vectors, lines, planes, arcs, poly edges and polygons with their holes. The
 * leveller tests check that each normal is turned onto +z, that invert undoes a levelling, and
 * that the plan rotation survives copying and assignment.
 */
#include "geometry/Leveller.h"
#include "geometry/XRotater.h"
#include "geometry/YRotater.h"
#include "geometry/ZRotater.h"

#include "GeometryExpect.h"
#include "geometry/CadArc.h"
#include "geometry/CadPolygon.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/Plane.h"
#include "geometry/PolyEdge.h"
#include "geometry/Vector4.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::isVector;

namespace {

// The point is a copy, so turning it never changes the caller's point, and rotate can be called on
// a const rotater.
CadPoint rotated(const Rotater& rotater, CadPoint point)
{
    rotater.rotate(point);
    return point;
}

CadPoint levelled(const Leveller& leveller, CadPoint point)
{
    leveller.level(point);
    return point;
}

}  // namespace

TEST(RotaterTest, AnglesWithinTheToleranceAreInactive)
{
    // An angle of 0.000009 lies under the tolerance of 1e-5, so the rotater stays inactive and the
    // point must come back exactly (tolerance 0); 0.000011 lies just over it and must turn (1,0,0)
    // toward +y.
    const ZRotater small(0.000009, 1e-5);
    EXPECT_FALSE(small.isActive());
    EXPECT_TRUE(isAt(rotated(small, CadPoint(1, 0, 0)), 1, 0, 0, 0));
    const ZRotater turning(0.000011, 1e-5);
    EXPECT_TRUE(turning.isActive());
    EXPECT_GT(rotated(turning, CadPoint(1, 0, 0)).getY(), 0.0);
}

TEST(RotaterTest, QuarterTurnsAboutEachAxis)
{
    YRotater ySet(0, 1e-5);
    // The test expects that a YRotater given its angle through setAngle turns (1,0,0) onto -z,
    // while one constructed with the same angle turns it onto +z.
    ySet.setAngle(halfPi, 1e-5);
    struct Case {
        const char* name;
        CadPoint result;
        double x, y, z;
    };
    const Case cases[] = {
        {"Z", rotated(ZRotater(halfPi, 1e-5), CadPoint(1, 0, 0)), 0, 1, 0},
        {"X", rotated(XRotater(halfPi, 1e-5), CadPoint(0, 1, 0)), 0, 0, 1},
        {"Y constructed", rotated(YRotater(halfPi, 1e-5), CadPoint(1, 0, 0)), 0, 0, 1},
        {"Y set", rotated(ySet, CadPoint(1, 0, 0)), 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(isAt(c.result, c.x, c.y, c.z, 1e-12)) << c.name;
    EXPECT_NEAR(ySet.getAngle(), halfPi, 1e-15);
    EXPECT_EQ(ySet.getAxis(), 1);
}

TEST(RotaterTest, InvertTurnsBack)
{
    const std::unique_ptr<Rotater> rotaters[] = {
        std::make_unique<XRotater>(0.7, 1e-5),
        std::make_unique<YRotater>(0.7, 1e-5),
        std::make_unique<ZRotater>(0.7, 1e-5),
    };
    for (const auto& rotater : rotaters) {
        const CadPoint turned = rotated(*rotater, CadPoint(1, 2, 3));
        // The clone is inverted, not the original, so the check applies the inverse to a point the
        // original turned; the axis number is printed to tell the three rotaters apart.
        std::unique_ptr<Rotater> inverse(rotater->clone());
        inverse->invert();
        EXPECT_TRUE(isAt(rotated(*inverse, turned), 1, 2, 3, 1e-12)) << rotater->getAxis();
    }
    // The angle 0.000001 is under the tolerance, and invert must leave it unchanged rather than
    // negate it.
    ZRotater inactive(0.000001, 1e-5);
    inactive.invert();
    EXPECT_EQ(inactive.getAngle(), 0.000001);
}

TEST(RotaterTest, TurnsVectorsLinesPlanesArcsAndPolygons)
{
    const ZRotater quarter(halfPi, 1e-5);
    Vector4 v(1, 0, 0);
    // Rotation turns x, y and z only; the w of 7 must come through untouched.
    v.w = 7;
    quarter.rotate(v);
    EXPECT_TRUE(isAt(v.toPoint(), 0, 1, 0, 1e-12));
    EXPECT_EQ(v.w, 7);

    Line line(CadPoint(1, 0, 0), CadPoint(2, 0, 0));
    quarter.rotate(line);
    EXPECT_TRUE(isAt(line.getEnd(), 0, 2, 0, 1e-12));

    // A normal along x is on the axis of the XRotater and stays put; the later turn about z moves
    // it onto +y.
    Plane plane(CadPoint(), Vector3(1, 0, 0));
    XRotater(halfPi, 1e-5).rotate(plane);
    EXPECT_TRUE(isVector(plane.getNormal(), 1, 0, 0, 1e-12));
    ZRotater(halfPi, 1e-5).rotate(plane);
    EXPECT_TRUE(isVector(plane.getNormal(), 0, 1, 0, 1e-12));

    CadArc arc(CadPoint(1, 0, 0), 1, halfPi, 0, Vector3(0, 0, 1));
    quarter.rotate(arc);
    // The arc tolerance is looser (1e-9) than the point tolerance; the start point (2,0,0) must
    // follow the centre onto +y.
    EXPECT_TRUE(isAt(arc.getCentre(), 0, 1, 0, 1e-9));
    EXPECT_TRUE(isAt(arc.getStartPoint(), 0, 2, 0, 1e-9));

    PolyEdge edge(CadPoint(1, 0, 0), PolyPoint(CadPoint(2, 0, 0), 0.5, 4));
    quarter.rotate(edge);
    EXPECT_TRUE(isAt(edge.getStart(), 0, 1, 0, 1e-12));
    EXPECT_TRUE(isAt(edge.getEnd(), 0, 2, 0, 1e-12));
    // The end's tag of 4 must survive the rotation along with its coordinates.
    EXPECT_EQ(edge.getEnd().tag, 4);

    CadPolygon polygon(Cube(0, 0, 0, 2, 1, 0), 0.0);
    // rotatePolygon must turn the holes as well: the hole's first corner (0.5,0.25) becomes
    // (-0.25,0.5).
    polygon.addHole(new CadPolygon(Cube(0.5, 0.25, 0, 1, 0.75, 0), 0.0));
    quarter.rotatePolygon(polygon);
    EXPECT_TRUE(isAt(polygon[1], 0, 2, 0, 1e-12));
    EXPECT_TRUE(isAt(polygon.getHole(0)[0], -0.25, 0.5, 0, 1e-12));
}

TEST(LevellerTest, TurnsTheNormalOntoUp)
{
    struct Case {
        Vector3 normal;
        CadPoint point;
        double x, y, z;
    };
    // Each point lies along its normal, so levelling must put it on +z at its own length; for
    // example (1,2,3) ends at height sqrt(14). A normal already up leaves (3,4,5) unchanged.
    const Case cases[] = {
        {Vector3(1, 0, 0), CadPoint(1, 0, 0), 0, 0, 1},
        {Vector3(0, 0, -1), CadPoint(0, 0, -1), 0, 0, 1},
        {Vector3(0, 1, 1), CadPoint(0, 1, 1), 0, 0, std::sqrt(2.0)},
        {Vector3(0, -1, 0), CadPoint(0, -1, 0), 0, 0, 1},
        {Vector3(1, 2, 3), CadPoint(1, 2, 3), 0, 0, std::sqrt(14.0)},
        {Vector3(0, 0, 1), CadPoint(3, 4, 5), 3, 4, 5},
    };
    for (const Case& c : cases) {
        const Leveller leveller(c.normal, 0.0, 1e-5);
        EXPECT_TRUE(isAt(levelled(leveller, c.point), c.x, c.y, c.z, 1e-12))
            << c.normal.x << " " << c.normal.y << " " << c.normal.z;
    }
}

TEST(LevellerTest, InvertUndoesTheLevel)
{
    const Vector3 normals[] = {Vector3(0, 1, 1), Vector3(1, 2, 3), Vector3(-1, 0.5, -2), Vector3(0, 0, -1)};
    for (const Vector3& normal : normals) {
        // A plan rotation of 0.3 is included, so invert must undo the plan turn as well as the
        // tilt.
        Leveller leveller(normal, 0.3, 1e-5);
        const CadPoint there = levelled(leveller, CadPoint(4, -5, 6));
        leveller.invert();
        EXPECT_TRUE(isAt(levelled(leveller, there), 4, -5, 6, 1e-12)) << normal.x << " " << normal.y;
    }
    // Inverting a fresh leveller maps up back onto the normal: (0,0,sqrt 2) returns to (0,1,1).
    Leveller leveller(Vector3(0, 1, 1), 0.0, 1e-5);
    leveller.invert();
    EXPECT_TRUE(isAt(levelled(leveller, CadPoint(0, 0, std::sqrt(2.0))), 0, 1, 1, 1e-12));
}

TEST(LevellerTest, PlanRotationAndCopies)
{
    Leveller leveller;
    EXPECT_TRUE(isAt(levelled(leveller, CadPoint(1, 0, 0)), 1, 0, 0, 0));
    // A plan rotation of half pi turns (1,0,0) onto (0,-1,0); the copy and the assignment must
    // carry that rotation over.
    leveller.setPlanRotation(halfPi);
    EXPECT_TRUE(isAt(levelled(leveller, CadPoint(1, 0, 0)), 0, -1, 0, 1e-12));
    Leveller copy(leveller);
    Leveller assigned;
    assigned = copy;
    EXPECT_TRUE(isAt(levelled(assigned, CadPoint(1, 0, 0)), 0, -1, 0, 1e-12));

    CadArc arc(CadPoint(0, 0, 0), 1, pi, 0, Vector3(1, 0, 0));
    Leveller(Vector3(1, 0, 0), 0.0, 1e-5).level(arc);
    EXPECT_TRUE(isVector(arc.getAxis(), 0, 0, 1, 1e-12));

    // A polygon in the plane x = 1 becomes horizontal at height 1.
    CadPolygon wall(4, 1, true);
    // Every corner has x = 1, so levelling with the normal (1,0,0) must put each vertex and the
    // hole's vertex at height 1.
    for (const CadPoint& corner : {CadPoint(1, 0, 0), CadPoint(1, 2, 0), CadPoint(1, 2, 3), CadPoint(1, 0, 3)})
        wall.push_back(new PolyPoint(corner, 0, 0));
    CadPolygon* hole = wall.addHole();
    hole->push_back(new PolyPoint(CadPoint(1, 1, 1), 0, 0));
    Leveller(Vector3(1, 0, 0), 0.0, 1e-5).level(wall);
    for (std::int32_t i = 0; i < wall.getVertexCount(); ++i)
        EXPECT_NEAR(wall[i].getZ(), 1, 1e-12) << i;
    EXPECT_NEAR(wall.getHole(0)[0].getZ(), 1, 1e-12);
}
