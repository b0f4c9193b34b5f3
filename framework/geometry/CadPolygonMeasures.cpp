// Measures and point tests of CadPolygon.

#include "geometry/CadPolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/CadArc.h"
#include "geometry/Cube.h"
#include "geometry/EdgeIndex.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyList.h"

namespace orvanta {

namespace {

// A vertex whose arcAngle exceeds the tolerance in magnitude marks an arc arriving at it; for
// example, 1e-12 counts as straight at the default tolerance.
bool isArcAngle(double angle, double tolerance = geometryTolerance)
{
    return std::fabs(angle) > tolerance;
}

// The edge that ends at vertex k.
PolyEdge edgeEndingAt(const CadPolygon& contour, int32_t k)
{
    // For k = 0 the index −1 is read as the last vertex, the same wrapping removeRepeats and
    // getPointAtLength rely on, so this is the closing edge.
    return PolyEdge(contour[k - 1], contour[k]);
}

// The sum of the outline's edge lengths: n edges when closed, n-1 when open.
double outlineLength(const CadPolygon& polygon, double (PolyEdge::*length)() const)
{
    double sum = 0.0;
    // Example: four vertices give edges ending at 0..3 (four edges) when closed, and edges ending
    // at 1..3 (three edges) when open.
    for (int32_t k = polygon.isClosed() ? 0 : 1; k < polygon.getVertexCount(); ++k)
        sum += (edgeEndingAt(polygon, k).*length)();
    return sum;
}

// Visits the contours in the order the point tests use: holes last to first, then the
// outline.
template <typename Visit>
bool anyContour(const CadPolygon& polygon, Visit visit)
{
    // Stops at the first contour for which visit returns true. Hole h is passed as contour number
    // h + 1 and the outline as 0.
    for (int32_t h = polygon.getHoleCount() - 1; h >= 0; --h) {
        if (visit(polygon.getHole(h), h + 1))
            return true;
    }
    return visit(polygon, 0);
}

using Comparison = bool (CadPoint::*)(const CadPoint&, double) const;

// Compares vertex by vertex in stored order, so the same ring starting at another vertex, or
// reversed, is unequal.
bool equalVertices(const CadPolygon& first, const CadPolygon& second, double tolerance, Comparison isSame)
{
    if (first.getVertexCount() != second.getVertexCount())
        return false;
    for (int32_t k = 0; k < first.getVertexCount(); ++k) {
        if (!(first[k].*isSame)(second[k], tolerance))
            return false;
    }
    return true;
}

bool equalPolygons(const CadPolygon& first, const CadPolygon& second, double tolerance, Comparison isSame)
{
    if (first.getHoleCount() != second.getHoleCount() || !equalVertices(first, second, tolerance, isSame))
        return false;
    for (int32_t h = 0; h < first.getHoleCount(); ++h) {
        if (!equalVertices(first.getHole(h), second.getHole(h), tolerance, isSame))
            return false;
    }
    return true;
}

// Each vertex is compared with the last kept one, starting with the last vertex so that a closing
// repeat at the front is removed. Example: A, B, B, A becomes B, A. A single-vertex contour
// matches itself and is emptied.
bool removeRepeats(CadPolygon& contour, double tolerance, Comparison isSame)
{
    if (contour.getVertexCount() == 0)
        return false;
    bool removed = false;
    CadPoint reference = contour[-1];
    for (auto vertex = contour.begin(); vertex != contour.end();) {
        if (((**vertex).*isSame)(reference, tolerance)) {
            vertex = contour.erase(vertex);
            removed = true;
        } else {
            reference = **vertex;
            ++vertex;
        }
    }
    return removed;
}

bool removeRepeatsEverywhere(CadPolygon& polygon, double tolerance, Comparison isSame)
{
    bool removed = removeRepeats(polygon, tolerance, isSame);
    for (int32_t h = 0; h < polygon.getHoleCount(); ++h)
        removed = removeRepeats(polygon.getHole(h), tolerance, isSame) || removed;
    return removed;
}

// Bounds of the distance the nearest point search measures from the point to the
// straight edge (its nearest points may lie a little past an end or off a nearly
// upright edge); 0 and infinity for an arc.
std::pair<double, double> planDistanceBounds(const CadPoint& start, const PolyPoint& end, const CadPoint& point)
{
    if (isArcAngle(end.arcAngle))
        return {0.0, std::numeric_limits<double>::infinity()};
    const double dx = end.getX() - start.getX();
    const double dy = end.getY() - start.getY();
    const double px = point.getX() - start.getX();
    const double py = point.getY() - start.getY();
    const double length = dx * dx + dy * dy;
    // t is the clamped projection onto the segment, so the nearest point lies between the ends. A
    // zero-length edge uses its start. Example: start (0,0), end (10,0), point (5,3) gives t = 0.5
    // and distance 3.
    const double t = length > 0.0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0.0;
    const double ox = px - t * dx;
    const double oy = py - t * dy;
    const double distance = std::sqrt(ox * ox + oy * oy);
    const double size =
        std::fabs(start.getX()) + std::fabs(start.getY()) + std::fabs(point.getX()) + std::fabs(point.getY());
    // The slack grows with coordinate size so rounding far from the origin cannot exclude the edge
    // that holds the true nearest point.
    const double slack = 4.0 * geometryTolerance + 1e-9 * (1.0 + size);
    return {distance - slack, distance + slack};
}

// The nearest point search shared by the plan and the 3D form. The bound gives each
// edge's distance range: edges that cannot reach the least distance are not measured,
// which leaves the answer (the first edge at the least distance) as it is.
template <typename Nearest, typename Distance, typename Position, typename Bound>
InterPoint closestPoint(const CadPolygon& polygon, const CadPoint& point, bool includeHoles, int32_t startPosition,
                        Nearest nearest, Distance distance, Position position, Bound bound)
{
    // With fewer than two vertices the result is the default point. Otherwise it starts at vertex
    // 0 with reference (startPosition, 1, 0), and limit starts at that vertex's distance.
    InterPoint result(CadPoint(), 0, 0);
    if (polygon.getVertexCount() < 2)
        return result;
    result = static_cast<const CadPoint&>(polygon[0]);
    result.refs[0] = InterPoint::Reference{startPosition, 1, 0};
    double best = distance(point, polygon[0]);
    double limit = best;
    const auto edgeEnds = [](const CadPolygon& contour) {
        const int32_t count = contour.getVertexCount();
        // For a closed contour k = count names the closing edge (vertex count wraps to 0), so k
        // runs count..1. An open contour has one edge fewer.
        return count < 2 ? 0 : (contour.isClosed() ? count : count - 1);
    };
    // The first pass only lowers limit to the smallest upper bound over all edges. It must run
    // before visit, or edges could be skipped against a limit that is still too loose.
    const auto bounds = [&](const CadPolygon& contour, int32_t) {
        for (int32_t k = edgeEnds(contour); k >= 1; --k)
            limit = std::min(limit, bound(contour[k - 1], contour[k]).second);
        return false;
    };
    const auto visit = [&](const CadPolygon& contour, int32_t contourNumber) {
        for (int32_t k = edgeEnds(contour); k >= 1; --k) {
            if (bound(contour[k - 1], contour[k]).first > limit)
                continue;
            const PolyEdge edge = edgeEndingAt(contour, k);
            const CadPoint candidate = nearest(edge);
            const double d = distance(point, candidate);
            // The strict < keeps the first edge in visit order (holes last to first, then the
            // outline, each from its last edge back) when distances tie.
            if (d < best) {
                best = d;
                result = candidate;
                result.refs[0] = InterPoint::Reference{position(contour, edge, candidate, k), k, contourNumber};
            }
        }
        return false;
    };
    if (includeHoles) {
        anyContour(polygon, bounds);
        anyContour(polygon, visit);
    } else {
        bounds(polygon, 0);
        visit(polygon, 0);
    }
    return result;
}

// The position of a point that lies farther from every edge than the boundary test
// reaches, by the crossings of a ray along +x (even-odd, holes counting as outside);
// 0 when the point is near an edge, or for arcs, open contours and holes within holes,
// which only the full test handles.
int32_t positionClearOfEdges(const CadPolygon& polygon, const CadPoint& point, double tolerance)
{
    const double px = point.getX();
    const double py = point.getY();
    // The boundary test accepts points up to twice the tolerance off an edge along an
    // axis; beyond four times it (and rounding) the answer cannot be the boundary.
    const double reach = 4.0 * std::fabs(tolerance) + 1e-9 * (1.0 + std::fabs(px) + std::fabs(py));
    const double reachSquared = reach * reach;
    bool inside = false;
    // One parity flag is shared by the outline and the holes, so a point inside a hole toggles
    // back to outside. The lambda returns false to send the caller to the full test.
    const auto contour = [&](const CadPolygon& vertices, bool isHole) {
        if (!vertices.isClosed() || (isHole && vertices.getHoleCount() > 0))
            return false;
        const Vector<PolyPoint>& items = vertices;
        if (items.empty())
            return true;
        double ax = items.back()->getX();
        double ay = items.back()->getY();
        for (const PolyPoint* current : items) {
            // Unlike isArcAngle, any nonzero arcAngle counts here.
            if (current->arcAngle != 0.0)
                return false;
            const double bx = current->getX();
            const double by = current->getY();
            // Most edges are clear by their box alone.
            const bool boxClear = std::min(ax, bx) - px > reach || px - std::max(ax, bx) > reach ||
                                  std::min(ay, by) - py > reach || py - std::max(ay, by) > reach;
            if (!boxClear) {
                const double dx = bx - ax;
                const double dy = by - ay;
                const double length = dx * dx + dy * dy;
                const double t = length > 0.0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0) : 0.0;
                const double ox = ax + t * dx - px;
                const double oy = ay + t * dy - py;
                // Written as !(... > ...) so a NaN distance also falls back to the full test.
                if (!(ox * ox + oy * oy > reachSquared))
                    return false;
            }
            // The half-open test counts a vertex lying on the ray's line once and never takes a
            // horizontal edge, so by − ay is never zero in the division.
            if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay))
                inside = !inside;
            ax = bx;
            ay = by;
        }
        return true;
    };
    if (!contour(polygon, false))
        return 0;
    for (int32_t h = 0; h < polygon.getHoleCount(); ++h) {
        if (!contour(polygon.getHole(h), true))
            return 0;
    }
    return inside ? CadPolygon::inside : CadPolygon::outside;
}

}  // namespace

std::unique_ptr<Cube> CadPolygon::getBounds() const
{
    if (empty())
        return nullptr;
    // The box starts at vertex 0. An arc vertex adds the bounds of the arc from the previous
    // vertex (wrapping for k = 0), or just its end point when the arc yields no box.
    auto box = std::make_unique<Cube>((*this)[0], (*this)[0]);
    for (int32_t k = getVertexCount() - 1; k >= 0; --k) {
        const PolyPoint& vertex = (*this)[k];
        if (!isArcAngle(vertex.arcAngle)) {
            box->extend(static_cast<const CadPoint&>(vertex));
        } else {
            const CadArc arc((*this)[k - 1], vertex);
            if (const auto arcBox = arc.getBounds())
                box->extend(*arcBox);
            else
                box->extend(static_cast<const CadPoint&>(vertex));
        }
    }
    box->normalise();
    return box;
}

double CadPolygon::getPlanPerimeter() const
{
    return outlineLength(*this, &PolyEdge::getLength2D);
}

double CadPolygon::getPerimeter() const
{
    return outlineLength(*this, &PolyEdge::getLength);
}

int32_t CadPolygon::getPointAtLength(double length, PolyPoint& vertex) const
{
    if (empty()) {
        static_cast<CadPoint&>(vertex) = CadPoint();
        return 0;
    }
    // A length within tolerance of 0, or negative, gives the first vertex and 0.
    if (std::fabs(length) <= geometryTolerance || length < -geometryTolerance) {
        vertex = (*this)[0];
        return 0;
    }
    const double perimeter = getPerimeter();
    // A length at or past the 3D perimeter gives the last vertex. Lengths are measured with
    // getLength, not in plan.
    if (std::fabs(length - perimeter) <= geometryTolerance || length > perimeter) {
        vertex = (*this)[-1];
        return getVertexCount() - 1;
    }
    double remaining = length;
    const int32_t count = getVertexCount();
    for (int32_t i = 0; i < count; ++i) {
        PolyEdge edge((*this)[i], (*this)[i + 1]);
        remaining -= edge.getLength();
        // remaining is now zero or negative, the overshoot of this edge past the wanted length,
        // and is passed to extend before the end is read. Example: edges 3 and 4, length 5: 5 − 3
        // = 2, then 2 − 4 = −2 on edge 1, so the result is 1, the edge's start vertex.
        if (std::fabs(remaining) <= geometryTolerance || remaining < -geometryTolerance) {
            edge.extend(remaining, true);
            vertex = edge.getEnd();
            return i;
        }
    }
    vertex = (*this)[-1];
    return count - 1;
}

double CadPolygon::getArea(bool subtractHoles, bool isSigned) const
{
    if (!isValid(false, geometryTolerance))
        return 0.0;
    const int32_t count = getVertexCount();
    double area = 0.0;
    for (int32_t k = 0; k < count; ++k) {
        const PolyPoint& vertex = (*this)[k];
        // Shoelace form x_k·(y_{k+1} − y_{k−1})/2, plus each arc edge's segment area. Example:
        // square (0,0), (1,0), (1,1), (0,1) gives 0 + 0.5 + 0.5 + 0 = 1, positive.
        area += vertex.getX() * ((*this)[k + 1].getY() - (*this)[k - 1].getY()) / 2.0;
        if (isArcAngle(vertex.arcAngle))
            area += edgeEndingAt(*this, k).getArea(true);
    }
    // The sign comes from the outline alone. Hole areas are subtracted unsigned, and a result at
    // or below tolerance, or negative, becomes 0.
    const double sign = area > 0.0 ? 1.0 : (area < 0.0 ? -1.0 : 0.0);
    area = std::fabs(area);
    if (subtractHoles) {
        for (int32_t h = 0; h < getHoleCount(); ++h)
            area -= getHole(h).getArea(false, false);
    }
    if (std::fabs(area) <= geometryTolerance || area < -geometryTolerance)
        return 0.0;
    return isSigned ? area * sign : area;
}

int32_t CadPolygon::getOrientation() const
{
    if (!isValid(false, geometryTolerance))
        return invalid;
    // A valid polygon with zero area reports clockwise, since only a positive signed area is
    // counter-clockwise.
    return getArea(false, true) > 0.0 ? counterClockwise : clockwise;
}

double CadPolygon::getInteriorAngle(int32_t index) const
{
    if (empty())
        return 0.0;
    const double arriving = edgeEndingAt(*this, index).getEndTangent();
    const double leaving = edgeEndingAt(*this, index + 1).getStartTangent();
    // The angle is measured on the same side for either orientation: a clockwise ring's turn is
    // mirrored through twoPi.
    const double d = reduceAngle(arriving + pi - leaving);
    return getOrientation() == clockwise ? twoPi - d : d;
}

int32_t CadPolygon::findVertexByTag(int32_t tag, int32_t* contour) const
{
    // The outline is searched from its last vertex back. contour is written only when the outline
    // misses, and it gets h + 1 for a hole hit.
    for (int32_t k = getVertexCount() - 1; k >= 0; --k) {
        if ((*this)[k].tag == tag)
            return k;
    }
    if (contour == nullptr)
        return notFound;
    *contour = notFound;
    for (int32_t h = getHoleCount() - 1; h >= 0; --h) {
        const CadPolygon& hole = getHole(h);
        for (int32_t k = hole.getVertexCount() - 1; k >= 0; --k) {
            if (hole[k].tag == tag) {
                *contour = h + 1;
                return k;
            }
        }
    }
    return notFound;
}

int32_t CadPolygon::findVertexAt(const CadPoint& point, int32_t* contour, double tolerance) const
{
    // The outline is searched from vertex 0 and holes from the last hole back; the first vertex
    // within tolerance in plan wins.
    for (int32_t k = 0; k < getVertexCount(); ++k) {
        if ((*this)[k].isEqual2D(point, tolerance))
            return k;
    }
    if (contour == nullptr)
        return notFound;
    *contour = notFound;
    for (int32_t h = getHoleCount() - 1; h >= 0; --h) {
        const CadPolygon& hole = getHole(h);
        for (int32_t k = 0; k < hole.getVertexCount(); ++k) {
            if (hole[k].isEqual2D(point, tolerance)) {
                *contour = h + 1;
                return k;
            }
        }
    }
    return notFound;
}

int32_t CadPolygon::findVertex(const CadPoint& point, int32_t* contour, double tolerance) const
{
    // An outline hit leaves the contour out as it is, so it starts at the outline.
    if (contour != nullptr)
        *contour = 0;
    return findVertexAt(point, contour, tolerance);
}

bool CadPolygon::isEqual(const CadPolygon& other, double tolerance) const
{
    return equalPolygons(*this, other, tolerance, &CadPoint::isEqual);
}

bool CadPolygon::isEqual2D(const CadPolygon& other, double tolerance) const
{
    return equalPolygons(*this, other, tolerance, &CadPoint::isEqual2D);
}

bool CadPolygon::removeDuplicateVertices(double tolerance)
{
    return removeRepeatsEverywhere(*this, tolerance, &CadPoint::isEqual);
}

bool CadPolygon::removeDuplicateVertices2D(double tolerance)
{
    return removeRepeatsEverywhere(*this, tolerance, &CadPoint::isEqual2D);
}

InterPoint CadPolygon::getClosestPoint2D(const CadPoint& point, bool includeHoles, double tolerance) const
{
    return closestPoint(
        *this, point, includeHoles, 2, [&](const PolyEdge& edge) { return edge.getNearestPoint2D(point, tolerance); },
        [](const CadPoint& a, const CadPoint& b) { return a.distance2D(b); },
        [&](const CadPolygon&, const PolyEdge& edge, const CadPoint& candidate, int32_t) {
            // The code is 2 when the nearest point matches the edge start in plan, 8 when it
            // matches the end, and 4 otherwise.
            if (candidate.isEqual2D(edge.getStart(), tolerance))
                return 2;
            return candidate.isEqual2D(edge.getEnd(), tolerance) ? 8 : 4;
        },
        [&](const CadPoint& start, const PolyPoint& end) { return planDistanceBounds(start, end, point); });
}

InterPoint CadPolygon::getClosestPoint(const CadPoint& point, bool includeHoles, double tolerance) const
{
    return closestPoint(
        *this, point, includeHoles, closed_ ? 4 : 2,
        [&](const PolyEdge& edge) { return edge.getNearestPoint(point, tolerance); },
        [](const CadPoint& a, const CadPoint& b) { return a.distance(b); },
        [](const CadPolygon& contour, const PolyEdge&, const CadPoint&, int32_t k) {
            if (!contour.isClosed())
                return 4;
            return k == contour.getVertexCount() - 1 ? 8 : 4;
        },
        [](const CadPoint&, const PolyPoint&) {
            return std::pair<double, double>(0.0, std::numeric_limits<double>::infinity());
        });
}

bool CadPolygon::isSmoothAt(int32_t index, double tolerance) const
{
    if (!isValid(false, geometryTolerance))
        return false;
    const PolyEdge arriving = edgeEndingAt(*this, index);
    const PolyEdge leaving = edgeEndingAt(*this, index + 1);
    // Smoothness is judged between the edge arriving at index and the edge leaving it, with
    // geometryTolerance and tolerance passed as the two limits.
    return leaving.continuesSmoothly(arriving, geometryTolerance, tolerance);
}

int32_t CadPolygon::getPointPosition(const CadPoint& point, double tolerance) const
{
    // The ray test above settles points clear of every straight edge. Otherwise the box check, the
    // boundary test and the cast ray below decide.
    if (const int32_t clear = positionClearOfEdges(*this, point, tolerance))
        return clear;
    const auto box = getBounds();
    if (!box || box->classify2D(point, tolerance) == outside)
        return outside;

    std::vector<double> directions;
    const bool onBoundary = anyContour(*this, [&](const CadPolygon& contour, int32_t) {
        for (int32_t k = contour.getVertexCount(); k >= 1; --k) {
            const PolyEdge edge = edgeEndingAt(contour, k);
            const int32_t position = edge.getPosition2D(point, tolerance);
            // Codes 2, 4 and 8 from getPosition2D count as on this edge, which ends the search at
            // once.
            if (position == 2 || position == 4 || position == 8)
                return true;
            if (!isArcAngle(contour[k].arcAngle))
                directions.push_back(std::fmod(edge.getAngle(), pi));
        }
        return false;
    });
    if (onBoundary)
        return CadPolygon::onBoundary;

    // The ray runs through the widest gap between the straight edges' directions.
    double direction = 0.0;
    if (!directions.empty()) {
        // pi is appended as a sentinel so the gap up to a half turn is also measured. Example:
        // directions 0 and 0.5 give gaps 0, 0.5 and about 2.64, so the ray runs at about 1.82.
        directions.push_back(pi);
        std::sort(directions.begin(), directions.end());
        double previous = 0.0;
        double widest = 0.0;
        for (const double value : directions) {
            const double gap = value - previous;
            if (gap - widest > geometryTolerance) {
                widest = gap;
                direction = previous + gap / 2.0;
            }
            previous = value;
        }
    }
    CadPoint far = point;
    // Twice the box diagonal ensures the ray ends outside the polygon.
    far.movePolar2D(2.0 * box->getMin().distance2D(box->getMax()), direction);
    const Line ray(point, far);

    List<InterPoint> crossings(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    intersect(ray, crossings, tolerance);
    crossings.removeDuplicates(geometryTolerance);
    if (crossings.empty())
        return outside;
    const auto equation = LinearEquation::make(ray);
    int32_t count = 0;
    for (const InterPoint* crossing : crossings) {
        // A crossing whose second reference has code 2 sits at the ray's start, the tested point
        // itself.
        if (crossing->refs[1].position == 2)
            return CadPolygon::onBoundary;
        const int32_t position = crossing->refs[0].position;
        if (equation && (position == 2 || position == 8)) {
            // Code 2 names the start of the edge ending at index, so the vertex is index − 1. For
            // code 8 it is index. A vertex where the contour only touches the ray is not counted.
            const int32_t vertex = crossing->refs[0].index - (position == 2 ? 1 : 0);
            if (getContour(crossing->refs[0].contour).isTouchingAt(vertex, *equation, geometryTolerance))
                continue;
        }
        ++count;
    }
    return count % 2 == 1 ? inside : outside;
}

bool CadPolygon::containsPoint(const CadPoint& point, double tolerance) const
{
    const int32_t position = getPointPosition(point, tolerance);
    return position == inside || position == CadPolygon::onBoundary;
}

bool CadPolygon::isTouchingAt(int32_t vertex, const LinearEquation& line, double tolerance) const
{
    const int32_t count = getVertexCount();
    // Only vertices classified 4, which the walks below treat as lying on the line, can touch it.
    if (count == 0 || line.classify((*this)[vertex], tolerance) != 4)
        return false;
    if (count == 1)
        return true;
    const int32_t v = wrapIndex(vertex);
    const auto onLine = [&](int32_t k) { return line.classify((*this)[k], tolerance) == 4; };
    const auto arcEnding = [&](int32_t k) { return isArcAngle((*this)[k].arcAngle, tolerance); };

    int32_t i = wrapIndex(v - 1);
    for (; i != v; i = wrapIndex(i - 1)) {
        // Walks back over straight edges whose vertices stay on the line. Coming back to v means
        // the whole contour lies on the line.
        if (arcEnding(i + 1) || !onLine(i))
            break;
    }
    if (i == v)
        return true;
    int32_t j = wrapIndex(v + 1);
    for (; j != v; j = wrapIndex(j + 1)) {
        if (arcEnding(j) || !onLine(j))
            break;
    }
    // The two walks met, so every vertex lies on the line.
    if (i == j)
        return true;

    const double lineAngle = line.getAngle();
    const auto parallel = [&](double tangent) {
        return tolerantFmod(reduceAngle(lineAngle - tangent), pi, tolerance) == 0.0;
    };
    CadPoint before = (*this)[i];
    // An arc next to the run is sampled at its midpoint when its tangent is parallel to the line,
    // or otherwise one unit along its tangent from the run's end.
    if (arcEnding(i + 1)) {
        const PolyEdge edge = edgeEndingAt(*this, i + 1);
        const double tangent = edge.getEndTangent();
        if (parallel(tangent)) {
            before = edge.getMidpoint();
        } else {
            before = (*this)[i + 1];
            before.movePolar2D(-1.0, tangent);
        }
    }
    CadPoint after = (*this)[j];
    if (arcEnding(j)) {
        const PolyEdge edge = edgeEndingAt(*this, j);
        const double tangent = edge.getStartTangent();
        if (parallel(tangent)) {
            after = edge.getMidpoint();
        } else {
            after = (*this)[j - 1];
            after.movePolar2D(1.0, tangent);
        }
    }
    // The polygon touches rather than crosses when the points just before and after the run fall
    // on the same side.
    return line.classify(before, tolerance) == line.classify(after, tolerance);
}

bool CadPolygon::crossesInterior(const Line& line, double tolerance) const
{
    List<InterPoint> points(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    intersect(line, points, tolerance);
    // The line's ends are added so every stretch between consecutive points is tested, including
    // the stretches before the first crossing and after the last.
    points.push_back(new InterPoint(line.getStart(), 4, 2));
    points.push_back(new InterPoint(line.getEnd(), 4, 8));
    sortInPlan(points, tolerance);
    for (auto first = points.begin(), second = std::next(first); second != points.end(); ++first, ++second) {
        if (**first != **second) {
            const CadPoint middle = (**first + **second) / 2.0;
            // A midpoint strictly inside means this stretch of the line runs through the interior.
            // Boundary midpoints do not count.
            if (getPointPosition(middle, geometryTolerance) == inside)
                return true;
        }
    }
    return false;
}

void CadPolygon::getEdgeMidpoint(CadPoint& midpoint, const CadPolygon& polygon, int32_t index, int32_t direction)
{
    if (polygon.empty())
        return;
    // A negative direction takes the edge arriving at index; otherwise it takes the edge leaving
    // it. An empty polygon leaves midpoint unchanged.
    const PolyEdge edge = direction < 0 ? edgeEndingAt(polygon, index) : edgeEndingAt(polygon, index + 1);
    midpoint = edge.getMidpoint();
}

void CadPolygon::sortInPlan(List<InterPoint>& crossings, double tolerance)
{
    crossings.sort([tolerance](const InterPoint* a, const InterPoint* b) {
        // Points within tolerance on both axes compare as equivalent.
        if (std::fabs(a->getX() - b->getX()) > tolerance)
            return a->getX() < b->getX();
        if (std::fabs(a->getY() - b->getY()) > tolerance)
            return a->getY() < b->getY();
        return false;
    });
}

void CadPolygon::deliver(std::unique_ptr<CadPolygon> polygon, PolyList* list)
{
    // With no list the polygon is freed when it goes out of scope.
    if (list != nullptr)
        list->push_back(polygon.release());
}

double CadPolygon::tolerantFmod(double value, double modulus, double tolerance)
{
    const double remainder = std::fmod(value, modulus);
    // A remainder near 0 or near ±modulus counts as a multiple. Example: value 2π − 1e−9 with
    // modulus π leaves a remainder 1e−9 short of π, so the result is 0.
    if (std::fabs(remainder) <= tolerance || std::fabs(std::fabs(remainder) - std::fabs(modulus)) <= tolerance)
        return 0.0;
    return remainder;
}

}  // namespace orvanta
