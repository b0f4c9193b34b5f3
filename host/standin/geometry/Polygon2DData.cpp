/*
 * Implements bounds, orientation, edge offset, contour resize and union on Polygon2DData records,
 * whose handle arrays are 1-based. readContours turns a record into one vertex list per contour,
 * with each edge's arc angle stored on its end vertex. The operations change those lists, facet
 * arcs into Boost.Geometry polygons, and run Boost's overlay or buffer. appendResults then writes
 * each resulting part as a new oriented record in the caller's array. Result parts hold straight
 * edges only, with vertex ids of 0. guarded turns std exceptions thrown inside Boost into error
 * codes.
 */
#include "host/geometry/Polygon2DData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>

// Boost.Geometry's box expansion trips GCC's false maybe-uninitialized report
// at -O2; clang has no such warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>

namespace Geometry {

namespace {

namespace bg = boost::geometry;

using BPoint = bg::model::d2::point_xy<double>;
// Counter-clockwise outer rings and closed rings, like the oriented record.
using BPolygon = bg::model::polygon<BPoint, false, true>;
using BMultiPolygon = bg::model::multi_polygon<BPolygon>;
// Unions and differences always take two multi-polygons: each further pair of
// types instantiates Boost's overlay again, most of this file's compile time.

constexpr double tolerance = 1e-5;
constexpr double pi = 3.14159265358979323846;
// Largest angle an arc sweeps between two facet points.
constexpr double facetStep = pi / 36.0;
// How far a resized corner may stick out, in multiples of the distance.
constexpr double miterLimit = 100.0;

// One contour corner. The edge into it from the previous vertex, taken cyclically, is an arc when
// arcAngle exceeds the tolerance, and its sign gives the direction of the sweep. id carries the
// record's vertex id; vertices built from Boost rings get 0.
struct Vertex {
    double x = 0.0;
    double y = 0.0;
    double arcAngle = 0.0;  // of the edge that ends here
    std::int32_t id = 0;
};

using Contour = std::vector<Vertex>;

// Angles within 1e-5 radians count as straight edges.
bool isArc(double angle)
{
    return std::fabs(angle) > tolerance;
}

template <typename T>
T* entries(GSHandle handle)
{
    // Gives the start of a handle's block for direct writes, or null for a null handle.
    return handle != nullptr ? reinterpret_cast<T*>(*handle) : nullptr;
}

// Reads entries of a handle, an entry past its size as zero; the size is asked once.
template <typename T>
class EntryReader {
public:
    // The size is read once here; a null handle or a null block gives size 0, so every read yields
    // a zero value.
    explicit EntryReader(GSHandle handle)
        : handle_(handle), size_(handle != nullptr && *handle != nullptr ? BMGetHandleSize(handle) : 0)
    {
    }
    T operator()(std::int32_t index) const
    {
        T value{};
        // The whole entry must lie inside the block, so negative or past-the-end indices read as
        // T{} instead of touching memory.
        if (index >= 0 && static_cast<GSSize>((index + 1) * sizeof(T)) <= size_)
            std::memcpy(&value, *handle_ + index * sizeof(T), sizeof(T));
        return value;
    }

private:
    GSHandle handle_;
    GSSize size_;
};

template <typename T>
T entry(GSHandle handle, std::int32_t index)
{
    // Builds a reader per call, asking the size each time; loops hold one EntryReader instead.
    return EntryReader<T>(handle)(index);
}

std::int32_t contourEnd(const Polygon2DData& polygon, std::int32_t contour)
{
    // Contour 0 stands for the end before the first contour, so the first contour starts at
    // coordinate 1 whatever contourEnds[0] holds.
    return contour == 0 ? 0 : entry<std::int32_t>(polygon.contourEnds, contour);
}

// The arc angle of the edge ending at each coordinate (the last record wins), read once
// so that a contour of many facetted arcs is not searched per coordinate.
std::vector<double> arcAnglesByEnd(const Polygon2DData& polygon)
{
    // Indexed by coordinate number 0..nVertices; a negative count still yields one zero entry.
    std::vector<double> angles(static_cast<std::size_t>(std::max(polygon.nVertices, 0)) + 1, 0.0);
    for (std::int32_t i = 1; i <= polygon.nArcs; ++i) {
        const auto arc = entry<PolyArcRec>(polygon.arcs, i);
        // Arc records whose endIndex is out of range are ignored.
        if (arc.endIndex >= 0 && arc.endIndex <= polygon.nVertices)
            angles[static_cast<std::size_t>(arc.endIndex)] = arc.arcAngle;
    }
    return angles;
}

// The record's contours; false when the counts and ends do not fit together.
bool readContours(const Polygon2DData& polygon, std::vector<Contour>& contours)
{
    contours.clear();
    // Missing arrays or counts below 1 are rejected. vertexIds may be null, and ids then read as
    // 0.
    if (polygon.nContours < 1 || polygon.nVertices < 1 || polygon.vertices == nullptr || polygon.contourEnds == nullptr)
        return false;
    const std::vector<double> arcAngles = arcAnglesByEnd(polygon);
    const EntryReader<Coord2D> coords(polygon.vertices);
    const EntryReader<std::int32_t> ids(polygon.vertexIds);
    for (std::int32_t c = 1; c <= polygon.nContours; ++c) {
        // Each contour spans coordinates first..last, and last repeats the first to close it. With
        // ends {_, 5, 9}, contour 1 reads coordinates 1..4 and contour 2 reads 6..8.
        const std::int32_t first = contourEnd(polygon, c - 1) + 1;
        const std::int32_t last = contourEnd(polygon, c);
        // Also rejects ends that do not increase: each contour needs at least one vertex before
        // its closing coordinate.
        if (last > polygon.nVertices || last - first < 1)
            return false;
        Contour contour;
        contour.reserve(static_cast<std::size_t>(last - first));
        for (std::int32_t k = first; k < last; ++k) {
            const auto coord = coords(k);
            Vertex vertex{coord.x, coord.y, 0.0, ids(k)};
            // The first vertex's incoming edge is the closing edge, which ends at coordinate last,
            // so it takes that edge's angle.
            vertex.arcAngle = arcAngles[static_cast<std::size_t>(k == first ? last : k)];
            contour.push_back(vertex);
        }
        contours.push_back(std::move(contour));
    }
    return true;
}

// Twice the signed area of the triangle formed with the origin (the shoelace term).
double chordArea(const Vertex& start, const Vertex& end)
{
    return start.x * end.y - end.x * start.y;
}

// The area between an arc and its chord, signed like the arc angle.
double segmentArea(const Vertex& start, const Vertex& end)
{
    if (!isArc(end.arcAngle))
        return 0.0;
    // The radius is chord/(2 sin(half)), the sector is r²·angle/2, and the triangle from the
    // centre to the chord is cos(half)·chord·r/2. A half circle (angle pi) over chord 2 gives r =
    // 1, sector pi/2, triangle 0 and segment pi/2.
    const double chord = std::hypot(end.x - start.x, end.y - start.y);
    const double half = std::fabs(end.arcAngle) / 2.0;
    const double sine = std::sin(half);
    // A zero chord or a vanishing sine would divide by zero, so such arcs add nothing.
    if (chord <= tolerance || std::fabs(sine) <= 1e-12)
        return 0.0;
    const double radius = chord / (2.0 * sine);
    const double sector = radius * radius * std::fabs(end.arcAngle) / 2.0;
    const double triangle = std::cos(half) * chord * radius / 2.0;
    return std::copysign(sector - triangle, end.arcAngle);
}

double signedArea(const Contour& contour)
{
    double area = 0.0;
    const std::size_t n = contour.size();
    // The result is positive for counter-clockwise contours: the straight unit square
    // (0,0),(1,0),(1,1),(0,1) gives 1.
    for (std::size_t k = 0; k < n; ++k) {
        const Vertex& start = contour[(k + n - 1) % n];
        area += chordArea(start, contour[k]) / 2.0 + segmentArea(start, contour[k]);
    }
    return area;
}

void reverseContour(Contour& contour)
{
    std::reverse(contour.begin(), contour.end());
    // After reversing, the edge ending at vertex k is the old edge that ended at the vertex now at
    // k-1. It is walked backwards, so that angle is negated.
    std::vector<double> angles;
    for (const auto& vertex : contour)
        angles.push_back(vertex.arcAngle);
    const std::size_t n = contour.size();
    for (std::size_t k = 0; k < n; ++k)
        contour[k].arcAngle = -angles[(k + n - 1) % n];
}

// Outline counter-clockwise, holes clockwise; answers whether anything turned.
bool orient(std::vector<Contour>& contours)
{
    bool changed = false;
    for (std::size_t c = 0; c < contours.size(); ++c) {
        const double area = signedArea(contours[c]);
        // Contour 0 is the outline and the rest are holes; a contour of zero area is left as it
        // is.
        if ((c == 0 && area < 0.0) || (c > 0 && area > 0.0)) {
            reverseContour(contours[c]);
            changed = true;
        }
    }
    return changed;
}

// The points of the edge that ends at end, its start excluded.
void appendEdgePoints(const Vertex& start, const Vertex& end, std::vector<BPoint>& points)
{
    // Straight edges, and arcs whose chord is within tolerance, add only their end point.
    const double chord = isArc(end.arcAngle) ? std::hypot(end.x - start.x, end.y - start.y) : 0.0;
    if (chord > tolerance) {
        const double half = std::fabs(end.arcAngle) / 2.0;
        const double radius = chord / (2.0 * std::sin(half));
        const double chordAngle = std::atan2(end.y - start.y, end.x - start.x);
        // The centre lies at the radius from start, at pi/2 - half off the chord direction, on the
        // side given by the angle's sign. For (0,0)→(2,0) with angle pi: radius 1 and toCentre 0
        // give centre (1,0).
        const double toCentre = chordAngle + std::copysign(pi / 2.0 - half, end.arcAngle);
        const double cx = start.x + radius * std::cos(toCentre);
        const double cy = start.y + radius * std::sin(toCentre);
        const double startAngle = std::atan2(start.y - cy, start.x - cx);
        // The arc is split into steps of at most 5 degrees: an arc of pi gives 36 steps, so 35
        // inner points plus the end.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(end.arcAngle) / facetStep)));
        for (int s = 1; s < steps; ++s) {
            const double angle = startAngle + end.arcAngle * s / steps;
            points.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        }
    }
    points.emplace_back(end.x, end.y);
}

// The contour as a closed, counter-clockwise ring polygon; false when it is not a
// simple region.
bool toRegion(const Contour& contour, BPolygon& region)
{
    region.clear();
    const std::size_t n = contour.size();
    if (n < 2)
        return false;
    for (std::size_t k = 0; k < n; ++k)
        appendEdgePoints(contour[(k + n - 1) % n], contour[k], region.outer());
    // The loop's first edge ends at vertex 0, so prepending the last point closes the ring as the
    // closed polygon type needs.
    region.outer().insert(region.outer().begin(), region.outer().back());
    bg::unique(region);
    // correct sets counter-clockwise order, so clockwise hole contours are accepted too. Rings
    // that cross themselves, or that enclose an area of at most 1e-10, are rejected.
    bg::correct(region);
    return bg::is_valid(region) && bg::area(region) > tolerance * tolerance;
}

// The region of the contours: the outline less the holes.
bool toRegion(const std::vector<Contour>& contours, BMultiPolygon& region)
{
    region.clear();
    if (contours.empty())
        return false;
    BMultiPolygon outline{BPolygon{}};
    if (!toRegion(contours.front(), outline.front()))
        return false;
    BMultiPolygon holes;
    for (std::size_t c = 1; c < contours.size(); ++c) {
        BMultiPolygon hole{BPolygon{}};
        if (!toRegion(contours[c], hole.front()))
            return false;
        BMultiPolygon merged;
        // Holes are united one at a time, so overlapping holes remove their shared area only once.
        bg::union_(holes, hole, merged);
        holes = std::move(merged);
    }
    // The difference may split the outline into several parts, each later written as its own
    // record.
    bg::difference(outline, holes, region);
    return true;
}

// The box of the contours' edges (arcs facetted); a zero box without vertices.
Box2DData boundsOf(const std::vector<Contour>& contours)
{
    // Straight edges add their end; only arcs are facetted (into a reused buffer).
    std::vector<BPoint> arcPoints;
    // Empty until the first point seeds the box, so contours without points leave a zero
    // Box2DData.
    std::optional<Box2DData> bounds;
    const auto add = [&bounds](double x, double y) {
        if (!bounds) {
            bounds = Box2DData{x, y, x, y};
            return;
        }
        bounds->xMin = std::min(bounds->xMin, x);
        bounds->yMin = std::min(bounds->yMin, y);
        bounds->xMax = std::max(bounds->xMax, x);
        bounds->yMax = std::max(bounds->yMax, y);
    };
    for (const auto& contour : contours) {
        for (std::size_t k = 0; k < contour.size(); ++k) {
            const Vertex& end = contour[k];
            if (!isArc(end.arcAngle)) {
                add(end.x, end.y);
                continue;
            }
            arcPoints.clear();
            // An arc can bulge past its end points, so its facet points extend the box.
            appendEdgePoints(contour[(k + contour.size() - 1) % contour.size()], end, arcPoints);
            for (const BPoint& point : arcPoints)
                add(point.x(), point.y());
        }
    }
    return bounds.value_or(Box2DData{});
}

std::int32_t* allocateArray(std::int32_t count, std::size_t entrySize, GSHandle& handle)
{
    // count+1 entries, because entry 0 of each array is never written.
    handle = BMAllocateHandle(static_cast<GSSize>((count + 1) * entrySize), ALLOCATE_CLEAR, 0);
    return handle != nullptr ? reinterpret_cast<std::int32_t*>(*handle) : nullptr;
}

bool writeRecord(const std::vector<Contour>& contours, Polygon2DData& polygon)
{
    InitPolygon2DData(&polygon);
    std::int32_t coordinates = 0;
    std::int32_t arcs = 0;
    for (const auto& contour : contours) {
        // Each contour stores its vertices plus one closing coordinate: contours of 4 and 3
        // vertices give 9 coordinates.
        coordinates += static_cast<std::int32_t>(contour.size()) + 1;
        for (const auto& vertex : contour)
            arcs += isArc(vertex.arcAngle) ? 1 : 0;
    }
    const auto contourCount = static_cast<std::int32_t>(contours.size());
    polygon.nVertices = coordinates;
    polygon.nArcs = arcs;
    polygon.nContours = contourCount;
    // If any allocation fails, the handles allocated so far are freed. The arcs handle is made
    // only when there are arcs.
    if (allocateArray(coordinates, sizeof(Coord2D), polygon.vertices) == nullptr ||
        allocateArray(coordinates, sizeof(std::int32_t), polygon.vertexIds) == nullptr ||
        allocateArray(contourCount, sizeof(std::int32_t), polygon.contourEnds) == nullptr ||
        (arcs > 0 && allocateArray(arcs, sizeof(PolyArcRec), polygon.arcs) == nullptr) ||
        allocateArray(0, sizeof(std::int32_t), polygon.userData) == nullptr) {
        FreePolygon2DData(&polygon);
        return false;
    }
    // Matches the single std::int32_t entry just allocated for userData.
    polygon.userDataSize = 4;
    auto* coords = entries<Coord2D>(polygon.vertices);
    auto* ids = entries<std::int32_t>(polygon.vertexIds);
    auto* ends = entries<std::int32_t>(polygon.contourEnds);
    auto* arcRecords = entries<PolyArcRec>(polygon.arcs);
    std::int32_t c = 0;
    std::int32_t a = 0;
    for (std::int32_t contour = 0; contour < contourCount; ++contour) {
        const Contour& vertices = contours[static_cast<std::size_t>(contour)];
        // k runs up to size inclusive; k == size wraps to vertex 0 and writes the closing
        // coordinate.
        for (std::size_t k = 0; k <= vertices.size(); ++k) {
            const Vertex& vertex = vertices[k % vertices.size()];
            ++c;
            coords[c] = Coord2D{vertex.x, vertex.y};
            ids[c] = vertex.id;
            // Vertex 0's angle belongs to the closing edge, so it is recorded at k == size as an
            // arc from coordinate c-1 to c.
            if (k > 0 && isArc(vertex.arcAngle))
                arcRecords[++a] = PolyArcRec{c - 1, c, vertex.arcAngle};
        }
        // contourEnds[0] is left unwritten; contourEnd never reads it.
        ends[contour + 1] = c;
    }
    polygon.boundBox = boundsOf(contours);
    polygon.status = PolyStatusBoxValid | PolyStatusOriented;
    return true;
}

Contour fromRing(const BPolygon::ring_type& ring)
{
    Contour contour;
    contour.reserve(ring.size());
    // Stops before the ring's closing point, which repeats the first point.
    for (std::size_t k = 0; k + 1 < ring.size(); ++k)
        contour.push_back(Vertex{ring[k].x(), ring[k].y(), 0.0, 0});
    return contour;
}

GSErrCode appendResults(const BMultiPolygon& region, Polygon2DDataArray* results)
{
    for (const auto& part : region) {
        // Parts of negligible area are dropped instead of written.
        if (bg::area(part) <= tolerance * tolerance)
            continue;
        std::vector<Contour> contours{fromRing(part.outer())};
        for (const auto& inner : part.inners())
            contours.push_back(fromRing(inner));
        orient(contours);
        Polygon2DData record;
        if (!writeRecord(contours, record))
            return ErrNoMemory;
        results->Push(record);
    }
    return 0;
}

// Where the edge's carrier meets the line through point with the direction.
bool crossLines(const Vertex& a, const Vertex& b, double px, double py, double dx, double dy, Vertex& crossing)
{
    const double ex = b.x - a.x;
    const double ey = b.y - a.y;
    const double denominator = ex * dy - ey * dx;
    const double lengths = std::hypot(ex, ey) * std::hypot(dx, dy);
    // The parallel test is relative to the lengths, so it does not depend on the scale;
    // zero-length edges fail too.
    if (lengths <= tolerance || std::fabs(denominator) <= 1e-9 * lengths)
        return false;
    // Solves a + t·e = p + u·d for t. For the edge (0,0)→(0,1), the point (1,5) and the direction
    // (1,0): denominator -1, t = 5, crossing (0,5).
    const double t = ((px - a.x) * dy - (py - a.y) * dx) / denominator;
    crossing.x = a.x + t * ex;
    crossing.y = a.y + t * ey;
    return true;
}

template <typename Operation>
GSErrCode guarded(Operation operation)
{
    // Exceptions not derived from std::exception still propagate.
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return ErrNoMemory;
    } catch (const std::exception&) {
        return ErrDegenerateResult;
    }
}

}  // namespace

void InitPolygon2DData(Polygon2DData* polygon)
{
    // Only resets the fields to their defaults without freeing handles; a filled record goes
    // through FreePolygon2DData.
    if (polygon != nullptr)
        *polygon = Polygon2DData{};
}

GSErrCode GetPolygon2DDataBoundBox(const Polygon2DData& polygon, Box2DData* box)
{
    std::vector<Contour> contours;
    // *box is left unchanged on error.
    if (box == nullptr || !readContours(polygon, contours))
        return ErrInvalidPolygon;
    *box = boundsOf(contours);
    return 0;
}

GSErrCode OrientPolygon2DData(Polygon2DData* polygon, bool* changed)
{
    if (polygon == nullptr)
        return ErrInvalidPolygon;
    std::vector<Contour> contours;
    if (!readContours(*polygon, contours))
        return ErrInvalidPolygon;
    const bool turned = orient(contours);
    if (changed != nullptr)
        *changed = turned;
    if (turned) {
        // The new record is built before the old one is freed, so a failed allocation leaves
        // polygon as it was. The new record gets fresh userData, and every old handle is freed.
        Polygon2DData oriented;
        if (!writeRecord(contours, oriented))
            return ErrNoMemory;
        oriented.status |= polygon->status;
        FreePolygon2DData(polygon);
        *polygon = oriented;
    }
    // The flag is set even when nothing turned.
    polygon->status |= PolyStatusOriented;
    return 0;
}

GSErrCode OffsetPolygon2DDataEdge(const Polygon2DData& polygon, std::int32_t edgeIndex, double distance,
                                  Polygon2DDataArray* results)
{
    return guarded([&]() -> GSErrCode {
        std::vector<Contour> contours;
        if (results == nullptr || !readContours(polygon, contours))
            return ErrInvalidPolygon;
        // The contour holding both coordinates of the edge.
        std::int32_t contour = 0;
        for (std::int32_t c = 1; c <= polygon.nContours; ++c) {
            // edgeIndex is the coordinate where the edge starts, strictly inside its contour's
            // span. With ends {_, 5}, edges 1..4 are valid, and edge 4 runs from vertex 3 back to
            // vertex 0.
            if (edgeIndex > contourEnd(polygon, c - 1) && edgeIndex < contourEnd(polygon, c))
                contour = c;
        }
        if (contour == 0)
            return ErrBadIndex;
        Contour& vertices = contours[static_cast<std::size_t>(contour - 1)];
        const auto n = static_cast<std::int32_t>(vertices.size());
        if (n < 3)
            return ErrInvalidPolygon;
        // k is the zero-based start vertex; e wraps to 0 for the last edge.
        const std::int32_t k = edgeIndex - contourEnd(polygon, contour - 1) - 1;
        const std::int32_t s = k % n;
        const std::int32_t e = (k + 1) % n;
        // The offset edge is the one ending at e; only straight edges can move.
        if (isArc(vertices[static_cast<std::size_t>(e)].arcAngle))
            return ErrArcEdge;
        const Vertex start = vertices[static_cast<std::size_t>(s)];
        const Vertex end = vertices[static_cast<std::size_t>(e)];
        const double length = std::hypot(end.x - start.x, end.y - start.y);
        if (length <= tolerance)
            return ErrInvalidPolygon;
        // Outwards is away from the region: right of a contour that has the region on
        // its left (a counter-clockwise outline, a clockwise hole).
        const double area = signedArea(vertices);
        const bool regionOnLeft = contour == 1 ? area > 0.0 : area < 0.0;
        const double dx = end.x - start.x;
        const double dy = end.y - start.y;
        // (dy, -dx) is the right-hand normal scaled to distance. For (0,0)→(2,0) and distance 1 it
        // is (0,-1), away from a counter-clockwise outline lying above the edge. A negative
        // distance moves inwards.
        double nx = dy / length * distance;
        double ny = -dx / length * distance;
        if (!regionOnLeft) {
            nx = -nx;
            ny = -ny;
        }
        const Vertex& before = vertices[static_cast<std::size_t>((s + n - 1) % n)];
        const Vertex& after = vertices[static_cast<std::size_t>((e + 1) % n)];
        Vertex movedStart{start.x + nx, start.y + ny, 0.0, start.id};
        Vertex movedEnd{end.x + nx, end.y + ny, 0.0, end.id};
        // Each moved end slides along its straight neighbour's line, so the corner survives. An
        // arc or parallel neighbour gets a straight step vertex instead.
        const bool followBefore =
            !isArc(start.arcAngle) && crossLines(before, start, movedStart.x, movedStart.y, dx, dy, movedStart);
        const bool followAfter =
            !isArc(after.arcAngle) && crossLines(end, after, movedEnd.x, movedEnd.y, dx, dy, movedEnd);
        Contour moved;
        for (std::int32_t i = 0; i < n; ++i) {
            const Vertex& vertex = vertices[static_cast<std::size_t>(i)];
            if (i == s) {
                if (followBefore) {
                    // Keeps the incoming edge's angle, which is straight because followBefore
                    // requires it.
                    movedStart.arcAngle = vertex.arcAngle;
                    moved.push_back(movedStart);
                } else {
                    // A step from the old corner to the moved edge.
                    moved.push_back(vertex);
                    // Id 0 marks the new vertex; the old corner keeps its incoming edge, and a
                    // straight step joins it to the moved edge.
                    movedStart.id = 0;
                    moved.push_back(movedStart);
                }
            } else if (i == e) {
                if (followAfter) {
                    // Its arcAngle stays 0, since the offset edge was checked to be straight.
                    moved.push_back(movedEnd);
                } else {
                    movedEnd.id = 0;
                    moved.push_back(movedEnd);
                    // The old end returns as a corner reached by a straight step; after keeps its
                    // own incoming angle.
                    Vertex corner = vertex;
                    corner.arcAngle = 0.0;
                    moved.push_back(corner);
                }
            } else {
                moved.push_back(vertex);
            }
        }
        // Vertex 0 may have been the end: keep the contour's start where it was.
        vertices = std::move(moved);
        BMultiPolygon region;
        // Offsetting can make a contour cross itself, which answers ErrDegenerateResult.
        if (!toRegion(contours, region))
            return ErrDegenerateResult;
        return appendResults(region, results);
    });
}

GSErrCode ResizePolygon2DDataContour(const Polygon2DData& polygon, std::int32_t contourIndex, double distance,
                                     Polygon2DDataArray* results)
{
    return guarded([&]() -> GSErrCode {
        std::vector<Contour> contours;
        if (results == nullptr || !readContours(polygon, contours))
            return ErrInvalidPolygon;
        if (contourIndex < 1 || contourIndex > polygon.nContours)
            return ErrBadIndex;
        // Every ring is validated before any buffering.
        std::vector<BPolygon> rings(contours.size());
        for (std::size_t c = 0; c < contours.size(); ++c) {
            if (!toRegion(contours[c], rings[c]))
                return ErrInvalidPolygon;
        }
        const auto resized = static_cast<std::size_t>(contourIndex - 1);
        bg::strategy::buffer::distance_symmetric<double> byDistance(distance);
        bg::strategy::buffer::join_miter sharp(miterLimit);
        bg::strategy::buffer::end_flat flat;
        bg::strategy::buffer::point_square square;
        bg::strategy::buffer::side_straight straight;
        BMultiPolygon grown;
        // Every ring is counter-clockwise after correct, so a positive distance grows the ring: an
        // outline widens and a hole enlarges, shrinking the region. The result may be several
        // polygons, or none once shrunk away.
        bg::buffer(rings[resized], grown, byDistance, straight, sharp, flat, square);

        BMultiPolygon outline;
        // Only a resized outline replaces the outline; holes are subtracted either way.
        if (resized == 0)
            outline = grown;
        else
            outline.push_back(rings[0]);
        BMultiPolygon holes;
        for (std::size_t c = 1; c < rings.size(); ++c) {
            BMultiPolygon merged;
            if (c == resized)
                bg::union_(holes, grown, merged);
            else
                bg::union_(holes, BMultiPolygon{rings[c]}, merged);
            holes = std::move(merged);
        }
        BMultiPolygon region;
        bg::difference(outline, holes, region);
        return appendResults(region, results);
    });
}

GSErrCode UnifyPolygon2DData(const Polygon2DData& first, const Polygon2DData& second, Polygon2DDataArray* results)
{
    return guarded([&]() -> GSErrCode {
        std::vector<Contour> firstContours;
        std::vector<Contour> secondContours;
        if (results == nullptr || !readContours(first, firstContours) || !readContours(second, secondContours))
            return ErrInvalidPolygon;
        BMultiPolygon firstRegion;
        BMultiPolygon secondRegion;
        if (!toRegion(firstContours, firstRegion) || !toRegion(secondContours, secondRegion))
            return ErrInvalidPolygon;
        BMultiPolygon united;
        // Results are appended, never cleared; disjoint inputs give two records and overlapping
        // ones give one.
        bg::union_(firstRegion, secondRegion, united);
        return appendResults(united, results);
    });
}

void FreePolygon2DData(Polygon2DData* polygon)
{
    if (polygon == nullptr)
        return;
    for (GSHandle* handle :
         {&polygon->vertices, &polygon->arcs, &polygon->contourEnds, &polygon->vertexIds, &polygon->userData}) {
        if (*handle != nullptr)
            BMKillHandle(handle);
    }
    // Resetting leaves null handles, so a second call frees nothing.
    InitPolygon2DData(polygon);
}

}  // namespace Geometry
