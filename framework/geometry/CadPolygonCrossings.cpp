// Crossings with lines, arcs and polygons, vertex insertion and clean-up of CadPolygon.

#include "geometry/CadPolygon.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/CadArc.h"
#include "geometry/EdgeIndex.h"
#include "geometry/EdgeWalker.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"
#include "geometry/PolyEdge.h"

namespace orvanta {

namespace {

bool isArcAngle(double angle)
{
    return std::fabs(angle) > geometryTolerance;
}

// The end vertex indices of the edges in the order every crossing search visits them:
// for a closed contour n (the closing edge) down to 1, for an open one n-1 down to 1.
int32_t firstEdgeEnd(const CadPolygon& contour)
{
    return contour.isClosed() ? contour.getVertexCount() : contour.getVertexCount() - 1;
}

InterPoint::Reference& ownFilter(List<InterPoint>& found)
{
    return found.getFilter(found.isSwapped() ? 1 : 0);
}

// Whether both filters keep only points on the edges (start, between or end), so that
// edges whose grown boxes stay apart can give nothing.
bool keepsOnlyPointsOnEdges(const List<InterPoint>& found)
{
    for (int side = 0; side < 2; ++side) {
        const int32_t mask = found.getFilter(side).position;
        if (mask == 0 || (mask & ~14) != 0)
            return false;
    }
    return true;
}

// Whether the straight edge lies wholly on one side of the carrier (the equation the
// crossing is computed on), farther than the margin: no crossing then comes near it.
bool isApartFrom(const LinearEquation& carrier, const CadPoint& start, const PolyPoint& end, double margin)
{
    if (isArcAngle(end.arcAngle))
        return false;
    const double size = std::fabs(start.getX()) + std::fabs(start.getY()) + std::fabs(end.getX()) +
                        std::fabs(end.getY()) + std::fabs(carrier.getC());
    const double reach = (margin + 1e-9 * (1.0 + size)) * std::hypot(carrier.getA(), carrier.getB());
    const double first = carrier.evaluate(start);
    const double second = carrier.evaluate(end);
    return (first > reach && second > reach) || (first < -reach && second < -reach);
}

// Crossings of the contour's edge ending at vertex k with the line or the arc: the step
// every crossing search repeats.
int32_t intersectEdge(const CadPolygon& contour, int32_t k, const Line* line, const CadArc* arc,
                      List<InterPoint>& found, double tolerance)
{
    const PolyPoint& start = contour[k - 1];
    const PolyPoint& end = contour[k];
    if (!isArcAngle(end.arcAngle)) {
        const Line edge(start, end);
        if (line != nullptr)
            return edge.intersect2D(*line, found, tolerance) ? 1 : 0;
        found.swap();
        const int32_t count = arc->intersect2D(edge, found, tolerance);
        found.swap();
        return count;
    }
    const CadArc edge(start, end);
    return line != nullptr ? edge.intersect2D(*line, found, tolerance) : edge.intersect2D(*arc, found, tolerance);
}

// Whether the crossing search surely finds nothing where the straight edge ending at
// vertex k meets itself: its line is parallel to itself. Unusual tolerances and
// coordinates that are not numbers take the full search.
bool missesItself(const CadPolygon& contour, int32_t k, double tolerance)
{
    const PolyPoint& start = contour[k - 1];
    const PolyPoint& end = contour[k];
    return !isArcAngle(end.arcAngle) && std::fabs(end.arcAngle) <= tolerance && tolerance < 0.5 &&
           std::isfinite(start.getX()) && std::isfinite(start.getY()) && std::isfinite(end.getX()) &&
           std::isfinite(end.getY());
}

// A straight edge's line with its equation and the angles the crossing compares, made
// once for every edge it is tried against.
struct StraightEdge {
    StraightEdge(const CadPoint& start, const CadPoint& end, double tolerance)
        : line(start, end), equation(LinearEquation::between(start, end))
    {
        if (equation) {
            atTolerance = equation->angleModuloPi(tolerance);
            atGeometry = tolerance == geometryTolerance ? atTolerance : equation->angleModuloPi(geometryTolerance);
        }
    }

    Line line;
    std::optional<LinearEquation> equation;
    double atTolerance = 0.0;
    double atGeometry = 0.0;
};

// The straight edges of a polygon's contours by contour and end vertex, made on first use.
class StraightEdges {
public:
    StraightEdges(const CadPolygon& polygon, double tolerance) : polygon_(polygon), tolerance_(tolerance)
    {
        std::size_t total = 0;
        for (int32_t c = 0; c <= polygon.getHoleCount(); ++c) {
            offsets_.push_back(total);
            total += static_cast<std::size_t>(polygon.getContour(c).getVertexCount());
        }
        edges_.resize(total);
    }

    // The edge of the contour ending at vertex end; null for an arc.
    const StraightEdge* at(int32_t contour, int32_t end)
    {
        const CadPolygon& vertices = polygon_.getContour(contour);
        if (isArcAngle(vertices[end].arcAngle))
            return nullptr;
        std::optional<StraightEdge>& edge =
            edges_[offsets_[static_cast<std::size_t>(contour)] + static_cast<std::size_t>(vertices.wrapIndex(end))];
        if (!edge)
            edge.emplace(vertices[end - 1], vertices[end], tolerance_);
        return &*edge;
    }

private:
    const CadPolygon& polygon_;
    double tolerance_;
    std::vector<std::size_t> offsets_;
    std::vector<std::optional<StraightEdge>> edges_;
};

// What edge.line.intersect2D(line.line, found, tolerance) finds, from the kept equations.
int32_t crossStraight(const StraightEdge& edge, const StraightEdge& line, List<InterPoint>& found, double tolerance)
{
    double x = 0.0;
    double y = 0.0;
    if (!edge.equation || !line.equation ||
        !edge.equation->intersect(*line.equation, tolerance, edge.atTolerance, line.atGeometry, x, y))
        return 0;
    const CadPoint point(x, y, 0.0);
    const int32_t first = found.wantsPosition(0) ? edge.line.getPosition2D(point, tolerance) : 0;
    const int32_t second = found.wantsPosition(1) ? line.line.getPosition2D(point, tolerance) : 0;
    // Most crossings of neighbouring edges are dropped: only a kept one is made.
    if (!found.keeps(first, second))
        return 0;
    return found.add(new InterPoint(point, first, second)) ? 1 : 0;
}

}  // namespace

bool CadPolygon::isValid(bool testSelfIntersection, double tolerance) const
{
    const int32_t count = getVertexCount();
    if (!closed_)
        return count >= 2;
    if (count < 2)
        return false;
    if (count == 2 && !isArcAngle((*this)[0].arcAngle) && !isArcAngle((*this)[1].arcAngle))
        return false;
    if (!testSelfIntersection)
        return true;
    // An edge meets its predecessor at their common vertex; it crosses the polygon when
    // it meets any other edge as well. Only the edges near it are tried, and a straight
    // edge not against itself.
    const double margin = EdgeIndex::marginFor(tolerance);
    std::unique_ptr<EdgeIndex> edges;
    std::unique_ptr<StraightEdges> straight;
    if (EdgeIndex::coversEveryEdge(*this)) {
        edges = std::make_unique<EdgeIndex>(*this, margin);
        straight = std::make_unique<StraightEdges>(*this, tolerance);
    }
    for (int32_t k = count; k >= 1; --k) {
        List<InterPoint> found(InterPoint::Reference{12, 0, 0}, InterPoint::Reference{14, 0, 0});
        const PolyEdge edge((*this)[k - 1], (*this)[k]);
        if (!edges) {
            intersect(edge, found, tolerance);
        } else if (std::fabs(edge.getArcAngle()) <= tolerance) {
            const Line line(edge.getStart(), edge.getEnd());
            // The edge's own line as every edge near it meets it.
            const StraightEdge* own = straight->at(0, k);
            const EdgeIndex::Edge itself{0, missesItself(*this, k, tolerance) ? wrapIndex(k) : notFound};
            const EdgeIndex::Box box = EdgeIndex::boxOf(line.getStart(), line.getEnd(), true, margin);
            for (const EdgeIndex::Edge& hit : edges->find(box)) {
                if (hit.contour == itself.contour && hit.end == itself.end)
                    continue;
                const StraightEdge* other = own != nullptr ? straight->at(hit.contour, hit.end) : nullptr;
                if (other != nullptr)
                    crossStraight(*other, *own, found, tolerance);
                else
                    intersectEdge(getContour(hit.contour), hit.end, &line, nullptr, found, tolerance);
                if (found.size() > 1)
                    return false;
            }
        } else {
            const Line line(edge.getStart(), edge.getEnd());
            intersectEdgesNear(*edges, margin, line, std::make_unique<CadArc>(edge.getStart(), edge.getEnd()).get(),
                               found, tolerance);
        }
        if (found.size() > 1)
            return false;
    }
    return true;
}

int32_t CadPolygon::intersectEdges(const Line* line, const CadArc* arc, List<InterPoint>& found, double tolerance) const
{
    if (getVertexCount() < 2)
        return 0;
    InterPoint::Reference& own = ownFilter(found);
    const int32_t remembered = own.contour;
    // Where only points on this polygon's edges are kept, edges far to one side of the
    // line's carrier are skipped.
    std::unique_ptr<LinearEquation> carrier;
    if (line != nullptr && own.position != 0 && (own.position & ~14) == 0)
        carrier = LinearEquation::make(*line);
    const double margin = EdgeIndex::marginFor(tolerance) + 2.0 * geometryTolerance;
    int32_t total = 0;
    for (int32_t k = firstEdgeEnd(*this); k >= 1; --k) {
        own.index = wrapIndex(k);
        if (carrier && isApartFrom(*carrier, (*this)[k - 1], (*this)[k], margin))
            continue;
        total += intersectEdge(*this, k, line, arc, found, tolerance);
    }
    for (int32_t h = getHoleCount() - 1; h >= 0; --h) {
        own.contour = remembered + h + 1;
        total += getHole(h).intersectEdges(line, arc, found, tolerance);
    }
    own.contour = remembered;
    return total;
}

int32_t CadPolygon::intersect(const Line& line, List<InterPoint>& found, double tolerance) const
{
    return intersectEdges(&line, nullptr, found, tolerance);
}

int32_t CadPolygon::intersect(const CadArc& arc, List<InterPoint>& found, double tolerance) const
{
    return intersectEdges(nullptr, &arc, found, tolerance);
}

int32_t CadPolygon::intersect(const PolyEdge& edge, List<InterPoint>& found, double tolerance) const
{
    if (std::fabs(edge.getArcAngle()) <= tolerance)
        return intersect(Line(edge.getStart(), edge.getEnd()), found, tolerance);
    return intersect(CadArc(edge.getStart(), edge.getEnd()), found, tolerance);
}

int32_t CadPolygon::intersect(const CadPolygon& other, List<InterPoint>& found, double tolerance) const
{
    if (getVertexCount() < 2 || other.getVertexCount() < 2)
        return 0;
    if (!keepsOnlyPointsOnEdges(found) || !EdgeIndex::coversEveryEdge(*this) || !EdgeIndex::coversEveryEdge(other))
        return intersectEveryEdge(other, found, tolerance);
    // Only the edges of the other polygon near each edge are tried, in the order the
    // full search would try them, so the crossings come in the same order.
    const double margin = EdgeIndex::marginFor(tolerance);
    const EdgeIndex theirs(other, margin);
    InterPoint::Reference& own = ownFilter(found);
    const int32_t remembered = own.contour;
    int32_t total = 0;
    for (int32_t c = 0; c <= getHoleCount(); ++c) {
        const int32_t number = c == 0 ? 0 : getHoleCount() - c + 1;
        const CadPolygon& contour = getContour(number);
        if (contour.getVertexCount() < 2)
            continue;
        own.contour = remembered + number;
        found.swap();
        for (int32_t k = firstEdgeEnd(contour); k >= 1; --k) {
            own.index = contour.wrapIndex(k);
            const PolyPoint& start = contour[k - 1];
            const PolyPoint& end = contour[k];
            const Line line(start, end);
            if (!isArcAngle(end.arcAngle))
                total += other.intersectEdgesNear(theirs, margin, line, nullptr, found, tolerance);
            else
                total += other.intersectEdgesNear(theirs, margin, line, std::make_unique<CadArc>(start, end).get(),
                                                  found, tolerance);
        }
        found.swap();
    }
    own.contour = remembered;
    return total;
}

int32_t CadPolygon::intersectEdgesNear(const EdgeIndex& edges, double margin, const Line& line, const CadArc* arc,
                                       List<InterPoint>& found, double tolerance) const
{
    if (getVertexCount() < 2)
        return 0;
    InterPoint::Reference& own = ownFilter(found);
    const int32_t remembered = own.contour;
    int32_t total = 0;
    const EdgeIndex::Box box = EdgeIndex::boxOf(line.getStart(), line.getEnd(), arc == nullptr, margin);
    for (const EdgeIndex::Edge& hit : edges.find(box)) {
        own.contour = remembered + hit.contour;
        own.index = hit.end;
        total +=
            intersectEdge(getContour(hit.contour), hit.end, arc == nullptr ? &line : nullptr, arc, found, tolerance);
    }
    // The full search leaves the filter at its last edge, the first of a contour.
    own.contour = remembered;
    own.index = 1;
    return total;
}

int32_t CadPolygon::intersectEveryEdge(const CadPolygon& other, List<InterPoint>& found, double tolerance) const
{
    if (getVertexCount() < 2 || other.getVertexCount() < 2)
        return 0;
    InterPoint::Reference& own = ownFilter(found);
    const int32_t remembered = own.contour;
    int32_t total = 0;
    // The other polygon works on the swapped collector, so its labels and positions
    // land on its own side.
    found.swap();
    for (int32_t k = firstEdgeEnd(*this); k >= 1; --k) {
        own.index = wrapIndex(k);
        const PolyPoint& start = (*this)[k - 1];
        const PolyPoint& end = (*this)[k];
        if (!isArcAngle(end.arcAngle))
            total += other.intersect(Line(start, end), found, tolerance);
        else
            total += other.intersect(CadArc(start, end), found, tolerance);
    }
    found.swap();
    for (int32_t h = getHoleCount() - 1; h >= 0; --h) {
        own.contour = remembered + h + 1;
        total += getHole(h).intersectEveryEdge(other, found, tolerance);
    }
    own.contour = remembered;
    return total;
}

int32_t CadPolygon::insertVertex(int32_t tagHint, const CadPoint& point, double tolerance)
{
    const int32_t count = getVertexCount();
    if (count == 0)
        return 0;
    int32_t start = tagHint != 0 ? findVertexByTag(tagHint) : notFound;
    if (start == notFound)
        start = 0;
    int32_t touched = 0;
    int32_t touchedEdge = 0;
    int32_t found = notFound;
    for (int32_t step = 0; step < count && found == notFound; ++step) {
        const int32_t k = wrapIndex(start - step);
        if (!closed_ && k == 0)
            continue;
        const PolyPoint& from = (*this)[k - 1];
        const PolyPoint& to = (*this)[k];
        const int32_t position = isArcAngle(to.arcAngle) ? CadArc(from, to).getPosition2D(point, tolerance)
                                                         : Line(from, to).getPosition2D(point, tolerance);
        if (position == 4) {
            found = k;
        } else if ((position == 2 || position == 8) && touched == 0) {
            touched = position;
            touchedEdge = k;
        }
    }
    if (found == notFound) {
        if (touched == 2)
            return (*this)[touchedEdge - 1].tag;
        return touched == 8 ? (*this)[touchedEdge].tag : 0;
    }
    PolyPoint& end = (*this)[found];
    std::unique_ptr<PolyPoint> vertex(end.clone());
    vertex->tag = static_cast<int32_t>(nextTag());
    vertex->x() = point.getX();
    vertex->y() = point.getY();
    vertex->z() = point.getZ();
    if (isArcAngle(end.arcAngle)) {
        const CadArc edge((*this)[found - 1], end);
        const CadArc part(edge.getCentre(), edge.getStartPoint(), point, edge.getSweepAngle() < 0.0);
        vertex->arcAngle = part.getSweepAngle();
        end.arcAngle -= vertex->arcAngle;
    }
    const int32_t tag = vertex->tag;
    insert(begin() + found, vertex.get());
    vertex.release();
    return tag;
}

int32_t CadPolygon::simplify(bool mergeContinuingEdges, double tolerance)
{
    if (empty())
        return 0;
    CadPoint reference = (*this)[-1];
    size_type c = 0;
    while (c < size()) {
        PolyPoint& vertex = *Vector<PolyPoint>::operator[](c);
        if (vertex.isEqual2D(reference, tolerance)) {
            erase(begin() + static_cast<std::ptrdiff_t>(c));
            continue;
        }
        if (mergeContinuingEdges && size() >= 2) {
            PolyPoint& next = (*this)[static_cast<int32_t>(c) + 1];
            const PolyEdge arriving(reference, vertex);
            const PolyEdge leaving(vertex, next);
            if (arriving.isCollinear2D(leaving, tolerance)) {
                next.arcAngle += vertex.arcAngle;
                erase(begin() + static_cast<std::ptrdiff_t>(c));
                continue;
            }
        }
        reference = vertex;
        ++c;
    }
    return getVertexCount();
}

void CadPolygon::facetArcs()
{
    for (int32_t k = getVertexCount() - 1; k >= 0; --k) {
        PolyPoint& end = (*this)[k];
        if (!isArcAngle(end.arcAngle))
            continue;
        const CadPoint start = (*this)[k - 1];
        EdgeWalker walker(start, end, true, false, chordTolerance);
        end.arcAngle = 0.0;
        // The points go before the arc's end vertex; those of the closing edge after the
        // last vertex.
        auto position = k == 0 ? static_cast<std::ptrdiff_t>(size()) : static_cast<std::ptrdiff_t>(k);
        CadPoint previous = start;
        while (!walker.isAtEnd()) {
            ++walker;
            const CadPoint point = *walker;
            // A step that lands on the start again (an arc starting at a whole step
            // angle) or on the end would make a zero-length edge.
            if (point.isEqual2D(previous, geometryTolerance) || point.isEqual2D(end, geometryTolerance))
                continue;
            auto vertex = std::make_unique<PolyPoint>(point, 0.0, 0);
            insert(begin() + position, vertex.get());
            vertex.release();
            ++position;
            previous = point;
        }
    }
}

}  // namespace orvanta
