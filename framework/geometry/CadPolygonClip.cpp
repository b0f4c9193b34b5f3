// Clipping, containment and overlap of CadPolygons.

#include "geometry/CadPolygon.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/PolyList.h"
#include "geometry/PolyVector.h"

namespace orvanta {

namespace {

// Calls the visit with every vertex of every contour: holes from the last to the
// first, then the outline; stops when it answers true.
template <typename Visit>
bool anyVertex(const CadPolygon& polygon, Visit visit)
{
    for (int32_t h = polygon.getHoleCount() - 1; h >= 0; --h) {
        const CadPolygon& hole = polygon.getHole(h);
        for (int32_t k = 0; k < hole.getVertexCount(); ++k) {
            if (visit(hole[k]))
                return true;
        }
    }
    for (int32_t k = 0; k < polygon.getVertexCount(); ++k) {
        if (visit(polygon[k]))
            return true;
    }
    return false;
}

// Calls the visit with the midpoint of every edge of every contour (holes from the
// last to the first, then the outline); stops when it answers true.
template <typename Visit>
bool anyEdgeMidpoint(const CadPolygon& polygon, bool outlineOnly, Visit visit)
{
    const auto contour = [&](const CadPolygon& vertices) {
        for (int32_t k = 0; k < vertices.getVertexCount(); ++k) {
            CadPoint middle;
            CadPolygon::getEdgeMidpoint(middle, vertices, k, -1);
            if (visit(middle))
                return true;
        }
        return false;
    };
    if (!outlineOnly) {
        for (int32_t h = polygon.getHoleCount() - 1; h >= 0; --h) {
            if (contour(polygon.getHole(h)))
                return true;
        }
    }
    return contour(polygon);
}

// Copies whose vertex tags are unique, so that crossings can name their vertices.
std::unique_ptr<CadPolygon> taggedCopy(const CadPolygon& polygon)
{
    std::unique_ptr<CadPolygon> copy(polygon.clone());
    copy->renumberTags(false);
    return copy;
}

}  // namespace

void CadPolygon::tagReference(InterPoint::Reference& reference) const
{
    // Replaces the vertex index by that vertex's tag. Insertions shift the indices of later
    // vertices but not their tags, so the reference keeps naming the same vertex.
    reference.index = getContour(reference.contour)[reference.index].tag;
}

void CadPolygon::insertCrossing(InterPoint::Reference& reference, const CadPoint& point, double tolerance)
{
    // insertVertex answers the new vertex's tag, or the tag of the edge end the point lies on, or
    // 0 when no edge takes the point. On 0 the reference keeps the tag it already had.
    if (const int32_t tag = getContour(reference.contour).insertVertex(reference.index, point, tolerance))
        reference.index = tag;
}

bool CadPolygon::prepareCrossings(CadPolygon& other, List<InterPoint>& crossings, double tolerance)
{
    intersect(other, crossings, tolerance);
    // Taken before the filter below, so outlines that only touch still count as meeting.
    const bool outlinesMeet = std::any_of(crossings.begin(), crossings.end(), [](const InterPoint* x) {
        return x->refs[0].contour == 0 && x->refs[1].contour == 0;
    });
    // Every reference must become a tag before any insertion, because each insertion shifts the
    // indices of the later vertices in its contour.
    for (InterPoint* crossing : crossings) {
        tagReference(crossing->refs[0]);
        other.tagReference(crossing->refs[1]);
    }
    crossings.removeDuplicates(geometryTolerance);
    for (InterPoint* crossing : crossings) {
        insertCrossing(crossing->refs[0], *crossing, tolerance);
        other.insertCrossing(crossing->refs[1], *crossing, tolerance);
    }
    // A real crossing has exactly one of the other's edges at it running inside this one.
    for (auto crossing = crossings.begin(); crossing != crossings.end();) {
        const InterPoint::Reference& theirs = (*crossing)->refs[1];
        const CadPolygon& contour = other.getContour(theirs.contour);
        const int32_t vertex = contour.findVertexByTag(theirs.index);
        bool real = false;
        if (vertex != notFound) {
            CadPoint arriving;
            CadPoint leaving;
            getEdgeMidpoint(arriving, contour, vertex, -1);
            getEdgeMidpoint(leaving, contour, vertex, 1);
            real = (getPointPosition(arriving, tolerance / 2.0) == inside) !=
                   (getPointPosition(leaving, tolerance / 2.0) == inside);
        }
        if (real) {
            ++crossing;
        } else {
            delete *crossing;
            crossing = crossings.erase(crossing);
        }
    }
    return outlinesMeet;
}

int32_t CadPolygon::getSideAfterCrossing(const InterPoint& crossing, const CadPolygon& first, const CadPolygon& second,
                                         double tolerance)
{
    const InterPoint::Reference& reference = crossing.refs[0];
    // A notFound index marks a crossing that the clip walk has already used, so such a crossing
    // gives 0 and is never chosen again.
    if (reference.index == notFound)
        return 0;
    const CadPolygon& contour = first.getContour(reference.contour);
    const int32_t vertex = contour.findVertexByTag(reference.index);
    if (vertex == notFound)
        return 0;
    CadPoint arriving;
    CadPoint leaving;
    getEdgeMidpoint(arriving, contour, vertex, -1);
    getEdgeMidpoint(leaving, contour, vertex, 1);
    if (second.getVertexCount() < 2)
        return 0;
    const InterPoint nearArriving = second.getClosestPoint2D(arriving, true, tolerance);
    const InterPoint nearLeaving = second.getClosestPoint2D(leaving, true, tolerance);
    // The midpoint farther from second's boundary is the one classified, since its position is the
    // less doubtful one. Example: the arriving midpoint is 5 units from the boundary and the
    // leaving one 0.2. Then 5 <= 0.2 fails, so arriving is tested, and arriving inside means the
    // contour leaves to the outside.
    if (arriving.distance2D(nearArriving) <= leaving.distance2D(nearLeaving)) {
        const int32_t position = second.getPointPosition(leaving, tolerance / 10.0);
        // A leaving midpoint on second's boundary gives 0, so no walk starts there.
        return position == onBoundary ? 0 : position;
    }
    return second.getPointPosition(arriving, tolerance / 10.0) == inside ? outside : inside;
}

void CadPolygon::clip(CadPolygon& other, PolyList* intersection, PolyList* difference, double tolerance)
{
    if (!isValid(false, geometryTolerance))
        return;
    // The outline runs clockwise and the holes counter-clockwise, and other also runs clockwise.
    // So the walk always goes forward on this polygon's contour and picks its direction on other
    // by the side alone.
    setOrientation(clockwise, true, false);
    for (int32_t h = 0; h < getHoleCount(); ++h)
        getHole(h).setOrientation(counterClockwise, false, false);
    renumberTags(false);
    // Only other's outline takes part: its holes are dropped here, and intersectAndSubtract clips
    // by them separately.
    other.setOrientation(clockwise, false, false);
    other.setHole(false);
    other.setHoles(nullptr);
    other.renumberTags(false);
    // An outline of other that is not valid removes nothing, so all of this polygon is the
    // difference.
    if (!other.isValid(false, geometryTolerance)) {
        deliver(std::unique_ptr<CadPolygon>(clone()), difference);
        return;
    }

    // Both filters use position mask 14. That keeps only points at an edge's start, interior or
    // end (2, 4 and 8 as insertVertex reads them), which lets intersect use its edge index.
    List<InterPoint> crossings(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    const bool outlinesMeet = prepareCrossings(other, crossings, tolerance);

    if (!crossings.empty()) {
        std::unique_ptr<CadPolygon> pieceTemplate(clone());
        pieceTemplate->setHoles(nullptr);
        std::unique_ptr<CadPolygon> result;
        // With no outline crossing, every crossing lies on a hole of this polygon, since other has
        // no holes left. The pieces then reshape the holes of a copy of the outline, which result
        // holds.
        if (!outlinesMeet)
            result.reset(pieceTemplate->clone());
        pieceTemplate->clear();

        PolyList untouched;
        // An uncrossed hole either stays as a hole of result or waits in untouched for the piece
        // that encloses it.
        for (int32_t h = getHoleCount() - 1; h >= 0; --h) {
            const bool crossed = std::any_of(crossings.begin(), crossings.end(),
                                             [&](const InterPoint* x) { return x->refs[0].contour == h + 1; });
            if (crossed)
                continue;
            if (!outlinesMeet)
                result->addHole(getHole(h).clone());
            else
                untouched.push_back(getHole(h).clone());
        }

        // This bound ends a walk that never gets back to its start, for example when tags stop
        // matching. It allows two steps per crossing plus one per vertex of both polygons.
        const auto stepLimit =
            static_cast<int32_t>(crossings.size()) * 2 + getTotalVertexCount() + other.getVertexCount() + 4;
        // Each round builds one piece from the first crossing with a known side. The loop ends
        // when every crossing has been used or gives 0.
        for (;;) {
            InterPoint* current = nullptr;
            int32_t side = 0;
            for (InterPoint* crossing : crossings) {
                side = getSideAfterCrossing(*crossing, *this, other, tolerance);
                if (side != 0) {
                    current = crossing;
                    break;
                }
            }
            if (current == nullptr)
                break;
            std::unique_ptr<CadPolygon> piece(pieceTemplate->clone());
            piece->push_back(new PolyPoint(*current, 0.0, 0));
            for (int32_t step = 0; step < stepLimit; ++step) {
                const CadPolygon& mine = getContour(current->refs[0].contour);
                const int32_t vertex = mine.findVertexByTag(current->refs[0].index);
                if (vertex == notFound)
                    break;
                // Marking the start as used keeps getSideAfterCrossing from choosing it again.
                current->refs[0].index = notFound;
                InterPoint* reached = nullptr;
                // The walk goes forward along this contour to the next crossing, then along
                // other's outline. It goes forward there for the inside part and backward for the
                // outside part, so the piece's boundary follows the region it encloses.
                if (walkContour(mine, vertex, 1, *piece, crossings, tolerance, reached) || reached == nullptr)
                    break;
                const CadPolygon& theirs = other.getContour(reached->refs[1].contour);
                const int32_t theirVertex = theirs.findVertexByTag(reached->refs[1].index);
                if (theirVertex == notFound)
                    break;
                InterPoint* next = nullptr;
                if (walkContour(theirs, theirVertex, side == inside ? 1 : -1, *piece, crossings, tolerance, next) ||
                    next == nullptr)
                    break;
                current = next;
            }
            // A piece that is not a valid polygon is dropped.
            if (!piece->isValid(false, geometryTolerance))
                continue;
            // With the outlines apart, a piece becomes a hole of result unless it is an inside
            // piece lying within other. Those pieces, and every piece when the outlines meet, are
            // delivered as they are.
            if (!outlinesMeet && (side != inside || !other.containsPolygon(*piece, geometryTolerance))) {
                result->addHole(piece.release());
            } else {
                // Uncrossed holes lying in this piece become its holes.
                piece->adoptContainedHoles(untouched, geometryTolerance);
                deliver(std::move(piece), side == inside ? intersection : difference);
            }
        }
        if (result)
            deliver(std::move(result), difference);
        return;
    }

    // With no real crossing, the contours are either nested or apart, and the cases are tested in
    // this order.
    if (other.containsPolygon(*this, tolerance)) {
        deliver(std::unique_ptr<CadPolygon>(clone()), intersection);
        return;
    }
    if (containsPolygon(other, geometryTolerance)) {
        if (difference != nullptr) {
            std::unique_ptr<CadPolygon> pierced(clone());
            pierced->addHole(other.clone());
            deliver(std::move(pierced), difference);
        }
        deliver(std::unique_ptr<CadPolygon>(other.clone()), intersection);
        return;
    }
    // Here other overlaps this polygon yet neither contains the other. With no crossing, other
    // either lies in one of this polygon's holes or encloses some of them.
    if (getHoleCount() > 0 && overlaps(other, geometryTolerance)) {
        std::vector<int32_t> enclosed;
        bool inHole = false;
        for (int32_t h = 0; h < getHoleCount(); ++h) {
            const CadPolygon& hole = getHole(h);
            if (!other.overlaps(hole, geometryTolerance))
                continue;
            if (hole.containsPolygon(other, geometryTolerance))
                inHole = true;
            else
                enclosed.push_back(h);
        }
        if (difference != nullptr) {
            std::unique_ptr<CadPolygon> remainder(clone());
            if (!enclosed.empty()) {
                // The removal runs backward because enclosed is ascending and removing a hole
                // shifts the later indices. For {1, 3}, hole 3 goes first so that hole 1 keeps its
                // index.
                for (auto h = enclosed.rbegin(); h != enclosed.rend(); ++h)
                    remainder->removeHole(*h);
                // The removed holes lie in other, so other as one new hole covers them.
                remainder->addHole(other.clone());
            }
            deliver(std::move(remainder), difference);
        }
        // When other lies inside a hole, it shares no area with this polygon.
        if (intersection != nullptr && !inHole) {
            std::unique_ptr<CadPolygon> common(other.clone());
            for (const int32_t h : enclosed)
                common->addHole(getHole(h).clone());
            deliver(std::move(common), intersection);
        }
        return;
    }
    deliver(std::unique_ptr<CadPolygon>(clone()), difference);
}

void CadPolygon::intersectAndSubtract(const CadPolygon& other, PolyList* intersection, PolyList* difference,
                                      double tolerance) const
{
    if (intersection == nullptr && difference == nullptr)
        return;
    // The copies of other and of its holes start from this template, which has neither vertices
    // nor holes.
    std::unique_ptr<CadPolygon> pieceTemplate(clone());
    pieceTemplate->clear();
    pieceTemplate->setHoles(nullptr);

    PolyList common;
    std::unique_ptr<CadPolygon> first(clone());
    std::unique_ptr<CadPolygon> second(pieceTemplate->clone());
    *second = other;
    // Clipping copies leaves both inputs unchanged. The parts of this polygon outside other's
    // outline go straight to difference, and those inside collect in common.
    first->clip(*second, &common, difference, tolerance);

    for (int32_t h = other.getHoleCount() - 1; h >= 0; --h) {
        std::unique_ptr<CadPolygon> hole(pieceTemplate->clone());
        *hole = other.getHole(h);
        PolyList remaining;
        while (!common.empty()) {
            std::unique_ptr<CadPolygon> piece(common.release(common.begin()));
            // The parts inside the hole lie outside other, so they join difference. The rest go to
            // remaining and meet the next hole.
            piece->clip(*hole, difference, &remaining, tolerance);
        }
        common.swap(remaining);
    }
    // Without an intersection list, the common pieces are dropped along with common.
    if (intersection != nullptr) {
        while (!common.empty())
            intersection->push_back(common.release(common.begin()));
    }
}

bool CadPolygon::containsPolygon(const CadPolygon& other, double tolerance) const
{
    const auto box = getBounds();
    const auto otherBox = other.getBounds();
    if (!box || !otherBox || !box->contains2D(*otherBox, geometryTolerance))
        return false;
    // Every vertex of other, hole vertices included, must lie in this polygon.
    if (anyVertex(other, [&](const CadPoint& vertex) { return !containsPoint(vertex, tolerance); }))
        return false;
    // A vertex of this polygon strictly inside other means a hole or a dent of this polygon
    // reaches into other.
    if (anyVertex(*this, [&](const CadPoint& vertex) { return other.getPointPosition(vertex, tolerance) == inside; }))
        return false;

    // Copies are used because prepareCrossings inserts crossing vertices. Splitting every edge at
    // its crossings lets one midpoint stand for each whole piece of edge.
    const auto mine = taggedCopy(*this);
    const auto theirs = taggedCopy(other);
    List<InterPoint> crossings(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    const bool outlinesMeet = mine->prepareCrossings(*theirs, crossings, tolerance);
    bool anyInside = false;
    const bool anyOutside = anyEdgeMidpoint(*theirs, false, [&](const CadPoint& middle) {
        const int32_t position = mine->getPointPosition(middle, tolerance);
        anyInside = anyInside || position == inside;
        return position == outside;
    });
    if (anyOutside)
        return false;
    if (anyInside)
        return true;
    // Every midpoint of other lies on this polygon's boundary. Other then counts as contained only
    // if the outlines met and no midpoint of this outline lies outside other, as for two equal
    // polygons.
    if (!outlinesMeet)
        return false;
    return !anyEdgeMidpoint(
        *mine, true, [&](const CadPoint& middle) { return theirs->getPointPosition(middle, tolerance) == outside; });
}

bool CadPolygon::overlaps(const CadPolygon& other, double tolerance) const
{
    const auto box = getBounds();
    const auto otherBox = other.getBounds();
    if (!box || !otherBox || !box->overlaps2D(*otherBox))
        return false;
    if (anyVertex(other, [&](const CadPoint& vertex) { return getPointPosition(vertex, tolerance) == inside; }) ||
        anyVertex(*this, [&](const CadPoint& vertex) { return other.getPointPosition(vertex, tolerance) == inside; }))
        return true;

    const auto mine = taggedCopy(*this);
    const auto theirs = taggedCopy(other);
    List<InterPoint> crossings(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    const bool outlinesMeet = mine->prepareCrossings(*theirs, crossings, tolerance);
    // A crossing that survives the filter means the boundaries pass through each other.
    if (!crossings.empty())
        return true;
    bool anyOutside = false;
    // Each visit stops on a midpoint strictly inside the target. A midpoint outside is recorded in
    // anyOutside, which both sweeps share.
    const auto insideOf = [&](const CadPolygon& region) {
        const CadPolygon* target = &region;
        return [&anyOutside, target, tolerance](const CadPoint& middle) {
            const int32_t position = target->getPointPosition(middle, tolerance);
            anyOutside = anyOutside || position == outside;
            return position == inside;
        };
    };
    if (anyEdgeMidpoint(*theirs, false, insideOf(*mine)) || anyEdgeMidpoint(*mine, false, insideOf(*theirs)))
        return true;
    // Every midpoint lies on the other's boundary, so with meeting outlines the boundaries
    // coincide, and that counts as overlap.
    return !anyOutside && outlinesMeet;
}

}  // namespace orvanta
