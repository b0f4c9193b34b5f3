// Splitting a CadPolygon by a line.

#include "geometry/CadPolygon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"
#include "geometry/PolyList.h"
#include "geometry/PolyVector.h"

namespace orvanta {

// Walks contour from vertex start in steps of direction, appending a clone of each next vertex to
// piece. It returns true when a clone closes on piece's first point, when contour or piece is
// empty, or after count + 1 steps. It returns false, with reached set, as soon as an appended
// vertex matches a crossing within tolerance, so the caller can carry on from that crossing.
bool CadPolygon::walkContour(const CadPolygon& contour, int32_t start, int32_t direction, CadPolygon& piece,
                             List<InterPoint>& crossings, double tolerance, InterPoint*& reached)
{
    // Cleared first so that every true return leaves reached as nullptr.
    reached = nullptr;
    const int32_t count = contour.getVertexCount();
    if (count == 0 || piece.empty())
        return true;
    int32_t a = start;
    // Every vertex is visited at most once before the walk meets a crossing or closes.
    for (int32_t step = 0; step <= count; ++step) {
        const int32_t next = a + direction;
        // The clone is held by unique_ptr so that on the closing return below it is freed rather
        // than appended.
        std::unique_ptr<PolyPoint> copy(contour[next].clone());
        // Walking backwards traverses each edge in reverse, so the copy takes the negated arcAngle
        // of the vertex being left.
        if (direction < 0)
            copy->arcAngle = -contour[a].arcAngle;
        // The closing edge's arc goes onto the existing first point instead of adding a duplicate
        // vertex.
        if (copy->isEqual2D(piece[0], tolerance)) {
            piece[0].arcAngle = copy->arcAngle;
            return true;
        }
        // Kept before release because piece owns the vertex once it is pushed.
        const PolyPoint* appended = copy.get();
        piece.push_back(copy.release());
        // The crossing vertex is appended before the walk stops, so it ends the piece's current
        // run along the contour.
        for (InterPoint* crossing : crossings) {
            if (crossing->isEqual2D(*appended, tolerance)) {
                reached = crossing;
                return false;
            }
        }
        a = next;
    }
    return true;
}

// Answers whether crossing should be dropped. It looks at the midpoints of the edges before and
// after the crossing's vertex. When those midpoints lie on one side of the line, it answers true.
// When they lie on opposite sides, it answers false. When one midpoint lies on the line, the turn
// direction decides.
bool CadPolygon::isFalseCrossing(const LinearEquation& line, const InterPoint& crossing, double tolerance) const
{
    const InterPoint::Reference& reference = crossing.refs[0];
    // Crossings whose first reference has position 4 are always kept.
    if (reference.position == 4)
        return false;
    const CadPolygon& contour = getContour(reference.contour);
    const int32_t vertex = contour.findVertexByTag(reference.index);
    // A crossing whose tag no longer names a vertex of the working contour is treated as false.
    if (vertex == notFound)
        return true;
    CadPoint before;
    CadPoint after;
    getEdgeMidpoint(before, contour, vertex, -1);
    getEdgeMidpoint(after, contour, vertex, 1);
    // A tenth of the tolerance, so that midpoints of short edges near the line still get a side.
    const int32_t beforeSide = line.classify(before, tolerance / 10.0);
    const int32_t afterSide = line.classify(after, tolerance / 10.0);
    // A vertex whose edges both lie on one side only touches the line; kept as a single
    // crossing it would break the pairing of crossings along the line.
    if (beforeSide == afterSide)
        return true;
    // Contour 0 is the outline. split makes it clockwise and the holes counter-clockwise, so the
    // expected turn differs.
    const bool isOutline = reference.contour == 0;
    if (beforeSide == 4 || afterSide == 4) {
        const auto towards = LinearEquation::make(before, crossing);
        // When no line can be made from before to the crossing, the crossing is dropped.
        if (!towards)
            return true;
        return towards->classify(after, geometryTolerance) == (isOutline ? 16 : 1);
    }
    return false;
}

// Moves every non-null hole in holes that this polygon contains into its own holes, releasing it
// from the list.
void CadPolygon::adoptContainedHoles(PolyList& holes, double tolerance)
{
    for (auto hole = holes.begin(); hole != holes.end();) {
        if (*hole != nullptr && containsPolygon(**hole, tolerance)) {
            // The next position is taken before release, so the loop never steps from an entry
            // that has been released.
            const auto next = std::next(hole);
            addHole(holes.release(hole));
            hole = next;
        } else {
            ++hole;
        }
    }
}

// Cuts the polygon along line and delivers each piece to right or left. Either list may be null,
// and when both are null nothing is done.
void CadPolygon::split(const LinearEquation& line, PolyList* right, PolyList* left, double tolerance) const
{
    if (right == nullptr && left == nullptr)
        return;
    // Work happens on a copy, so this polygon keeps its orientation and vertices. The clones made
    // later come from this polygon.
    CadPolygon working(*this);
    const double angle = line.getAngle();
    const CadPoint origin = line.foot(CadPoint());
    const Line probe(origin, origin + CadPoint(std::cos(angle), std::sin(angle), 0.0));

    // split sets this orientation so that isFalseCrossing and the forward walk can rely on it.
    working.setOrientation(clockwise, true, false);
    for (int32_t h = 0; h < working.getHoleCount(); ++h)
        working.getHole(h).setOrientation(counterClockwise, false, false);
    // Fresh tags let the crossing references resolve to vertices through findVertexByTag.
    working.renumberTags(false);

    List<InterPoint> crossings(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{0, 0, 0});
    working.intersect(probe, crossings, tolerance);
    for (InterPoint* crossing : crossings)
        working.tagReference(crossing->refs[0]);
    crossings.removeDuplicates(geometryTolerance);
    // Each crossing becomes a vertex of its contour, so walkContour can stop exactly on it.
    for (InterPoint* crossing : crossings)
        working.insertCrossing(crossing->refs[0], *crossing, tolerance);
    for (auto crossing = crossings.begin(); crossing != crossings.end();) {
        if (working.isFalseCrossing(line, **crossing, tolerance)) {
            // The list holds raw pointers, so each dropped crossing is deleted before it is
            // erased.
            delete *crossing;
            crossing = crossings.erase(crossing);
        } else {
            ++crossing;
        }
    }

    // With no real crossing, the whole polygon lies on one side. The first vertex not on the line
    // decides: 1 delivers to left, and any other result, including every vertex on the line,
    // delivers to right.
    if (crossings.empty()) {
        int32_t side = 4;
        for (const PolyPoint* vertex : *this) {
            side = line.classify(*vertex, geometryTolerance);
            if (side != 4)
                break;
        }
        if (side == 1)
            deliver(std::unique_ptr<CadPolygon>(clone()), left);
        else
            deliver(std::unique_ptr<CadPolygon>(clone()), right);
        return;
    }

    PolyList untouched;
    // Holes that no crossing refers to (hole h is contour h + 1) are kept whole, for adoption by
    // whichever piece contains them.
    for (int32_t h = getHoleCount() - 1; h >= 0; --h) {
        const bool crossed = std::any_of(crossings.begin(), crossings.end(),
                                         [&](const InterPoint* x) { return x->refs[0].contour == h + 1; });
        if (!crossed)
            untouched.push_back(getHole(h).clone());
    }
    // Ordering along the line makes neighbouring crossings the ends of each cut edge.
    sortInPlan(crossings, tolerance);
    std::unique_ptr<CadPolygon> pieceTemplate(clone());
    pieceTemplate->clear();
    pieceTemplate->setHoles(nullptr);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Direction of the line, for example: angle 0 gives 1, angle pi gives 16, and angle pi/2
    // (cosine about 0, sine 1) gives 1.
    const int32_t walkingSide =
        (cosine > geometryTolerance || (std::fabs(cosine) <= geometryTolerance && sine > geometryTolerance)) ? 1 : 16;
    // Every trace step uses up a crossing or ends, so this bounds the work on bad input.
    const auto stepLimit = static_cast<int32_t>(crossings.size()) * 2 + working.getTotalVertexCount() + 4;

    for (;;) {
        InterPoint* start = nullptr;
        int32_t startVertex = notFound;
        // Each crossing that has been used has its index set to notFound, so the first unused
        // crossing whose vertex still exists starts the next piece.
        for (InterPoint* crossing : crossings) {
            if (crossing->refs[0].index == notFound || crossing->refs[0].contour == notFound)
                continue;
            startVertex = working.getContour(crossing->refs[0].contour).findVertexByTag(crossing->refs[0].index);
            if (startVertex != notFound) {
                start = crossing;
                break;
            }
        }
        if (start == nullptr)
            break;

        const CadPolygon& startContour = working.getContour(start->refs[0].contour);
        CadPoint middle;
        getEdgeMidpoint(middle, startContour, startVertex, 1);
        int32_t side = line.classify(middle, tolerance / 10.0);
        // When the leaving edge lies on the line, the piece's side is the opposite of the side of
        // the arriving edge.
        if (side == 4) {
            getEdgeMidpoint(middle, startContour, startVertex, -1);
            side = line.classify(middle, tolerance / 10.0) == 1 ? 16 : 1;
        }

        std::unique_ptr<CadPolygon> piece(pieceTemplate->clone());
        piece->push_back(new PolyPoint(*start, 0.0, 0));
        InterPoint* current = start;
        for (int32_t step = 0; step < stepLimit; ++step) {
            // The crossing is marked used so that the outer loop never starts another piece at it.
            current->refs[0].index = notFound;
            const CadPolygon& contour = working.getContour(current->refs[0].contour);
            const int32_t vertex = contour.findVertexAt(*current, nullptr, geometryTolerance);
            if (vertex == notFound)
                break;
            InterPoint* reached = nullptr;
            if (walkContour(contour, vertex, 1, *piece, crossings, tolerance, reached) || reached == nullptr)
                break;
            // After a run along the contour, the piece jumps along the line to the neighbouring
            // crossing in sorted order. It takes the previous one when side equals walkingSide,
            // and the next one otherwise.
            auto position = std::find(crossings.begin(), crossings.end(), reached);
            if (side == walkingSide) {
                if (position == crossings.begin())
                    break;
                current = *std::prev(position);
            } else {
                if (std::next(position) == crossings.end())
                    break;
                current = *std::next(position);
            }
            if (current->isEqual2D((*piece)[0], tolerance))
                break;
            if (!piece->addVertex(new PolyPoint(*current, 0.0, 0)))
                break;
        }
        // Degenerate traces are dropped. Valid pieces take the untouched holes they contain and go
        // to right for side 16, or to left otherwise.
        if (piece->isValid(false, geometryTolerance)) {
            piece->adoptContainedHoles(untouched, geometryTolerance);
            deliver(std::move(piece), side == 16 ? right : left);
        }
    }
}

}  // namespace orvanta
