// Checks area, point position and clipping of random simple polygons against
// Boost.Geometry.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

// Boost.Geometry's box expansion trips GCC's false maybe-uninitialized report
// at -O2; clang has no such warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "geometry/GeometryConstants.h"
#include "geometry/LinearEquation.h"
#include "geometry/PolyList.h"
#include "geometry/PolygonBuilders.h"

using namespace orvanta;

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, true>;
using BMultiPolygon = bg::model::multi_polygon<BPolygon>;

// Holds one random shape twice: as the CadPolygon under test and as the Boost polygon built from
// the same contours, so each test can compare the two results.
struct Sample {
    CadPolygon polygon;
    BPolygon reference;
};

// The contour of a star-shaped polygon: vertices at sorted angles around the centre,
// at most a quarter turn apart, so it never crosses itself and keeps clear of a circle
// of 0.7 times its inner radius around the centre.
std::vector<std::array<double, 2>> starContour(std::mt19937& random, double cx, double cy, double innerRadius,
                                               double outerRadius)
{
    // Draws 5 to 14 vertices. The loop below throws the whole set away and draws again, count
    // included, until no angular gap reaches a quarter turn.
    std::uniform_int_distribution<int> counts(5, 14);
    std::uniform_real_distribution<double> radii(innerRadius, outerRadius);
    std::uniform_real_distribution<double> turn(0.0, twoPi);
    std::vector<double> angles;
    for (bool spread = false; !spread;) {
        const int count = counts(random);
        angles.clear();
        // Rejection sampling: an angle is kept only if its circular distance to every kept angle
        // exceeds 0.1 rad, measured the short way round. So 0.05 and 6.2 are about 0.133 apart,
        // not 6.15.
        while (static_cast<int>(angles.size()) < count) {
            const double angle = turn(random);
            const bool apart = std::all_of(angles.begin(), angles.end(), [&](double other) {
                const double gap = std::fabs(angle - other);
                return std::min(gap, twoPi - gap) > 0.1;
            });
            if (apart)
                angles.push_back(angle);
        }
        std::sort(angles.begin(), angles.end());
        // This is the gap across the wrap, from the last angle to the first: with angles 0.3 and
        // 5.9 it is 0.3 + 2π − 5.9 ≈ 0.68, below halfPi ≈ 1.57.
        spread = angles.front() + twoPi - angles.back() < halfPi;
        for (size_t k = 1; k < angles.size(); ++k)
            spread = spread && angles[k] - angles[k - 1] < halfPi;
    }
    std::vector<std::array<double, 2>> points;
    for (const double angle : angles) {
        // Each vertex gets its own radius, which makes the contour star shaped rather than convex;
        // the sorted angles keep it from crossing itself.
        const double radius = radii(random);
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return points;
}

// Builds a CadPolygon of straight edges from the points. When reversed is set, the vertex order
// and so the winding flips, which lets the tests cover both orientations.
CadPolygon toPolygon(const std::vector<std::array<double, 2>>& points, bool reversed)
{
    CadPolygon polygon;
    for (const auto& point : points)
        polygon.push_back(new PolyPoint(CadPoint(point[0], point[1], 0.0), 0.0, 0));
    if (reversed)
        polygon.reverse();
    return polygon;
}

// This ring type is declared closed, so the first point is appended again at the end.
BPolygon::ring_type toRing(const std::vector<std::array<double, 2>>& points)
{
    BPolygon::ring_type ring;
    for (const auto& point : points)
        ring.emplace_back(point[0], point[1]);
    ring.push_back(ring.front());
    return ring;
}

// The outline has radii 0.4 to 1.0 and so keeps clear of 0.7 × 0.4 = 0.28 around the centre. An
// optional hole of radii 0.05 to 0.25 around the same centre therefore never meets it.
Sample randomSample(std::mt19937& random, double cx, double cy)
{
    std::bernoulli_distribution coin(0.5);
    const auto outline = starContour(random, cx, cy, 0.4, 1.0);
    // The CadPolygon gets a random winding, while the reference always takes the unreversed
    // contour; bg::correct below settles the Boost orientation.
    Sample sample{toPolygon(outline, coin(random)), BPolygon()};
    sample.reference.outer() = toRing(outline);
    if (coin(random)) {
        const auto hole = starContour(random, cx, cy, 0.05, 0.25);
        // The hole is given its own random winding, independent of the outline's.
        sample.polygon.addHole(toPolygon(hole, coin(random)).clone());
        sample.reference.inners().push_back(toRing(hole));
    }
    // Reorients the rings to the counter-clockwise outline and opposite-wound holes this BPolygon
    // type requires. The hole contour comes out of starContour counter-clockwise and has to be
    // turned.
    bg::correct(sample.reference);
    return sample;
}

// The rings are measured as linestrings because the distance from a point to a polygon is zero
// anywhere inside it. Here the distance to the nearest edge of the outline or of any hole is
// needed.
double distanceToBoundary(const BPoint& point, const BPolygon& polygon)
{
    double nearest = bg::distance(point, bg::model::linestring<BPoint>(polygon.outer().begin(), polygon.outer().end()));
    for (const auto& inner : polygon.inners())
        nearest = std::min(nearest, bg::distance(point, bg::model::linestring<BPoint>(inner.begin(), inner.end())));
    return nearest;
}

}  // namespace

TEST(CadPolygonProperty, AreaAndPointPositionMatchBoost)
{
    // A fixed seed makes every run draw the same 300 polygons, so a failing trial number can be
    // replayed.
    std::mt19937 random(20261212);
    // Probe coordinates reach 1.2, past the outline's largest radius of 1.0, so both inside and
    // outside points occur.
    std::uniform_real_distribution<double> coordinate(-1.2, 1.2);
    for (int trial = 0; trial < 300; ++trial) {
        const Sample sample = randomSample(random, 0.0, 0.0);
        ASSERT_TRUE(sample.polygon.isValid(true, 1e-5)) << trial;
        // getArea(true, false) subtracts holes and returns an unsigned value, which matches
        // Boost's area after correct.
        EXPECT_NEAR(sample.polygon.getArea(true, false), bg::area(sample.reference), 1e-9) << trial;
        for (int probe = 0; probe < 20; ++probe) {
            const BPoint point(coordinate(random), coordinate(random));
            // Points within 1e-4 of an edge are skipped. CadPolygon reports such points as on the
            // boundary, while bg::within answers false there.
            if (distanceToBoundary(point, sample.reference) < 1e-4)
                continue;
            const int32_t expected = bg::within(point, sample.reference) ? CadPolygon::inside : CadPolygon::outside;
            EXPECT_EQ(sample.polygon.getPointPosition(CadPoint(point.x(), point.y(), 0.0)), expected)
                << trial << " at " << point.x() << ", " << point.y();
        }
    }
}

TEST(CadPolygonProperty, ClippingMatchesBoost)
{
    std::mt19937 random(8128);
    std::uniform_real_distribution<double> offset(-1.0, 1.0);
    for (int trial = 0; trial < 300; ++trial) {
        const Sample first = randomSample(random, 0.0, 0.0);
        // The second centre is shifted by up to 1 in each axis, so pairs range from heavy overlap
        // to barely touching or lying apart.
        const Sample second = randomSample(random, offset(random), offset(random));
        PolyList intersection;
        PolyList difference;
        // One call writes both the shared region and first minus second; bg::difference below
        // takes the same operand order.
        first.polygon.intersectAndSubtract(second.polygon, &intersection, &difference);

        BMultiPolygon expectedIntersection;
        BMultiPolygon expectedDifference;
        bg::intersection(first.reference, second.reference, expectedIntersection);
        bg::difference(first.reference, second.reference, expectedDifference);
        // Pieces below 1e-5 count as area 0, so a sliver may be missing from the sums.
        EXPECT_NEAR(polygontest::totalArea(intersection), bg::area(expectedIntersection), 2e-5) << trial;
        EXPECT_NEAR(polygontest::totalArea(difference), bg::area(expectedDifference), 2e-5) << trial;

        // Every output piece must also pass the self-intersection check.
        for (const CadPolygon* piece : intersection)
            EXPECT_TRUE(piece->isValid(true, 1e-5)) << trial;
        for (const CadPolygon* piece : difference)
            EXPECT_TRUE(piece->isValid(true, 1e-5)) << trial;
    }
}

TEST(CadPolygonProperty, SplittingMatchesBoost)
{
    std::mt19937 random(4242);
    // The cutting line passes through a point within 0.8 of the centre in each axis, so it usually
    // cuts the shape, and it runs in a random direction.
    std::uniform_real_distribution<double> coordinate(-0.8, 0.8);
    std::uniform_real_distribution<double> turn(0.0, twoPi);
    for (int trial = 0; trial < 300; ++trial) {
        const Sample sample = randomSample(random, 0.0, 0.0);
        const double x = coordinate(random);
        const double y = coordinate(random);
        const double angle = turn(random);
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        PolyList right;
        PolyList left;
        // Pieces right of the line go into the first list and those left of it into the second.
        sample.polygon.split(LinearEquation(CadPoint(x, y, 0.0), dx, dy), &right, &left);

        // The half plane right of the line, as a large square.
        const double far = 10.0;
        // (dy, −dx) points to the right of (dx, dy): for an upward line (0, 1) it is (1, 0). The
        // line point lies at most about 1.13 from the centre and the shape within 1.0 of it, so
        // every vertex is within about 2.2 of the point. That is far inside a region reaching 10
        // each way along the line and 10 to its right.
        BPolygon rightSide;
        rightSide.outer() = {BPoint(x - far * dx, y - far * dy),
                             BPoint(x - far * dx + far * dy, y - far * dy - far * dx),
                             BPoint(x + far * dx + far * dy, y + far * dy - far * dx),
                             BPoint(x + far * dx, y + far * dy), BPoint(x - far * dx, y - far * dy)};
        bg::correct(rightSide);
        BMultiPolygon expectedRight;
        bg::intersection(sample.reference, rightSide, expectedRight);
        const double area = bg::area(sample.reference);
        EXPECT_NEAR(polygontest::totalArea(right), bg::area(expectedRight), 2e-5) << trial;
        // The left side is checked as the remainder of the whole area, not as its own Boost
        // region.
        EXPECT_NEAR(polygontest::totalArea(left), area - bg::area(expectedRight), 2e-5) << trial;
        for (const CadPolygon* piece : right)
            EXPECT_TRUE(piece->isValid(true, 1e-5)) << trial;
        for (const CadPolygon* piece : left)
            EXPECT_TRUE(piece->isValid(true, 1e-5)) << trial;
    }
}

TEST(CadPolygonProperty, GridShapesWithSharedEdgesMatchBoost)
{
    // Rectangles and L shapes on a small integer grid share edges and vertices often.
    std::mt19937 random(31337);
    std::uniform_int_distribution<int> grid(0, 5);
    const auto randomShape = [&](CadPolygon& polygon, BPolygon& reference) {
        int x[3];
        int y[3];
        // Redraws until both the x and y values spread over more than one value, so the shape
        // never collapses to zero width or height.
        do {
            for (int k = 0; k < 3; ++k) {
                x[k] = grid(random);
                y[k] = grid(random);
            }
            std::sort(x, x + 3);
            std::sort(y, y + 3);
        } while (x[0] == x[2] || y[0] == y[2]);
        std::vector<std::array<double, 2>> points;
        // If a middle value equals an extreme, the L would lose its notch, so the bounding
        // rectangle is used instead. Otherwise the corner [x1, x2] × [y1, y2] is cut away: x 1, 3,
        // 5 and y 0, 2, 4 give 16 − 4 = 12.
        if (x[1] == x[0] || x[1] == x[2] || y[1] == y[0] || y[1] == y[2])
            points = {{{double(x[0]), double(y[0])},
                       {double(x[2]), double(y[0])},
                       {double(x[2]), double(y[2])},
                       {double(x[0]), double(y[2])}}};
        else
            points = {{{double(x[0]), double(y[0])},
                       {double(x[2]), double(y[0])},
                       {double(x[2]), double(y[1])},
                       {double(x[1]), double(y[1])},
                       {double(x[1]), double(y[2])},
                       {double(x[0]), double(y[2])}}};
        polygon = toPolygon(points, false);
        // Clears any previous rings, holes included, before the new outline is set.
        reference.clear();
        reference.outer() = toRing(points);
        bg::correct(reference);
    };
    for (int trial = 0; trial < 400; ++trial) {
        CadPolygon first;
        CadPolygon second;
        BPolygon firstReference;
        BPolygon secondReference;
        randomShape(first, firstReference);
        randomShape(second, secondReference);
        PolyList intersection;
        PolyList difference;
        first.intersectAndSubtract(second, &intersection, &difference);
        BMultiPolygon expectedIntersection;
        BMultiPolygon expectedDifference;
        bg::intersection(firstReference, secondReference, expectedIntersection);
        bg::difference(firstReference, secondReference, expectedDifference);
        // Integer coordinates make these areas exact, so the tolerance is 1e-9 rather than 2e-5.
        EXPECT_NEAR(polygontest::totalArea(intersection), bg::area(expectedIntersection), 1e-9) << trial;
        EXPECT_NEAR(polygontest::totalArea(difference), bg::area(expectedDifference), 1e-9) << trial;
        // bg::covered_by also accepts a second shape that touches the first's boundary from
        // inside, which happens often on this grid. containsPolygon must therefore count such a
        // shape as contained.
        EXPECT_EQ(first.containsPolygon(second), bg::covered_by(secondReference, firstReference)) << trial;
        // Shapes that meet only along an edge or at a vertex share zero area, so they must not
        // count as overlapping.
        EXPECT_EQ(first.overlaps(second), bg::area(expectedIntersection) > 0.0) << trial;
    }
}
