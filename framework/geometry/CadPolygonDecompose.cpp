// Decomposing a self-crossing CadPolygon into simple polygons.

#include "geometry/CadPolygon.h"

#include <memory>
#include <vector>

#include "geometry/GeometryConstants.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyList.h"
#include "geometry/PolyVector.h"

namespace orvanta {

namespace {

// Takes ownership of piece and adds it to pieces only when it passes isValid at geometryTolerance;
// a rejected piece is freed when the unique_ptr goes out of scope.
void keepIfValid(std::unique_ptr<CadPolygon> piece, PolyList& pieces)
{
    if (piece->isValid(false, geometryTolerance))
        pieces.push_back(piece.release());
}

}  // namespace

// Splits off at most one loop per call and moves both valid parts into pieces. Returns false only
// when duplicate removal changed nothing and no loop could be split, which decompose reads as
// "already simple". When duplicates were removed but the cleaned outline is invalid, it returns
// true with nothing added. Holes are cleared on the working copy and never reach pieces.
bool CadPolygon::splitAtSelfIntersection(PolyList& pieces, double tolerance) const
{
    std::unique_ptr<CadPolygon> outline(clone());
    outline->setHoles(nullptr);
    const bool cleaned = outline->removeDuplicateVertices2D(tolerance);
    outline->renumberTags(false);

    CadPolygon& q = *outline;
    // Edges are visited from the last vertex backwards. Each edge runs from s (the previous
    // vertex, wrapped) to e, so e = 0 is the closing edge from the last vertex. The vertex count
    // is rechecked each time because a split reshapes q.
    for (int32_t e = q.getVertexCount() - 1; e >= 0 && q.getVertexCount() > 0; --e) {
        const int32_t s = q.wrapIndex(e - 1);
        List<InterPoint> crossings(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
        q.intersect(PolyEdge(q[s], q[e]), crossings, tolerance);
        if (crossings.size() < 2)
            continue;
        const int32_t after = q.wrapIndex(e + 1);
        const InterPoint* crossing = nullptr;
        for (const InterPoint* candidate : crossings) {
            const InterPoint::Reference& reference = candidate->refs[0];
            // A hit with code 8 on the edge ending at s, or code 2 on the edge ending at after, is
            // where this edge meets a neighbour: getClosestPoint2D uses these codes for an edge's
            // end and start. Such hits are not crossings, so the first other hit is used.
            const bool meetsNeighbour = (reference.position == 8 && reference.index == s) ||
                                        (reference.position == 2 && reference.index == after);
            if (!meetsNeighbour) {
                crossing = candidate;
                break;
            }
        }
        if (crossing == nullptr)
            continue;
        const int32_t endTag = q[e].tag;
        const int32_t otherTag = q[crossing->refs[0].index].tag;
        // The crossing is inserted twice, once tied to this edge's end tag and once to the crossed
        // edge's tag. A result of 0 is treated as a failed insert. The new vertices are then found
        // again by tag, because each insert shifts indices.
        const int32_t first = q.insertVertex(endTag, *crossing, tolerance);
        const int32_t second = q.insertVertex(otherTag, *crossing, tolerance);
        const int32_t g = q.findVertexByTag(first);
        const int32_t h = q.findVertexByTag(second);
        if (first == 0 || second == 0 || g == notFound || h == notFound)
            continue;

        // The loop from after the first copy of the crossing to the second becomes a
        // piece of its own; the rest stays in the outline.
        const int32_t count = q.getVertexCount();
        // Wraps the distance from g to h into [0, count). Example: count 10, g 7, h 2 gives ((−5 %
        // 10) + 10) % 10 = 5, so vertices 8, 9, 0, 1, 2 form the loop, ending at the second copy.
        const int32_t loopLength = ((h - g) % count + count) % count;
        std::unique_ptr<CadPolygon> piece(q.clone());
        piece->clear();
        // The pointer snapshot sends each vertex to exactly one polygon: loop vertices go to
        // piece, and the others return to q in their original order.
        std::vector<PolyPoint*> all(q.begin(), q.end());
        std::vector<bool> moved(all.size(), false);
        for (int32_t i = 1; i <= loopLength; ++i) {
            const auto index = static_cast<size_t>(q.wrapIndex(g + i));
            piece->push_back(all[index]);
            moved[index] = true;
        }
        std::vector<PolyPoint*> rest;
        for (size_t i = 0; i < all.size(); ++i) {
            if (!moved[i])
                rest.push_back(all[i]);
        }
        q.assign(rest.begin(), rest.end());
        keepIfValid(std::move(piece), pieces);
        keepIfValid(std::move(outline), pieces);
        return true;
    }
    if (!cleaned || !q.isValid(false, geometryTolerance))
        return cleaned;
    pieces.push_back(outline.release());
    return true;
}

// Returns how many simple pieces were appended to pieces, or 0 with pieces untouched when the
// first split finds nothing to split.
int32_t CadPolygon::decompose(PolyList& pieces, double tolerance) const
{
    PolyList pending;
    if (!splitAtSelfIntersection(pending, tolerance))
        return 0;
    PolyList finished;
    // Each round splits every pending piece once. The number of rounds is capped at the original
    // vertex count (for example, 6 rounds for a hexagon), and pieces still pending after the last
    // round are not returned.
    for (int32_t passes = getVertexCount(); !pending.empty() && passes >= 1; --passes) {
        PolyList next;
        while (!pending.empty()) {
            std::unique_ptr<CadPolygon> piece(pending.release(pending.begin()));
            // A piece that cannot be split is finished. Its parts go to next for another round. A
            // piece that reports true without adding parts is dropped.
            if (!piece->splitAtSelfIntersection(next, tolerance))
                finished.push_back(piece.release());
        }
        pending.swap(next);
    }

    // Example: tolerance 0.001 gives 0.01, so slivers of that area or less are discarded before
    // holes are applied.
    const double negligible = 10.0 * tolerance;
    double total = 0.0;
    for (auto piece = finished.begin(); piece != finished.end();) {
        const double area = (*piece)->getArea(true, false);
        if (area <= negligible) {
            piece = finished.erase(piece);
        } else {
            total += area;
            ++piece;
        }
    }

    if (getHoleCount() > 0) {
        PolyList holes;
        for (int32_t h = 0; h < getHoleCount(); ++h) {
            const CadPolygon& hole = getHole(h);
            // A hole that does not decompose is used as it stands.
            if (hole.decompose(holes, tolerance) == 0)
                holes.push_back(hole.clone());
        }
        for (const CadPolygon* hole : holes) {
            const double area = hole->getArea(true, false);
            // Holes with negligible area are skipped, as are holes larger than all remaining
            // pieces together by more than geometryTolerance.
            if (area <= negligible || area - total > geometryTolerance)
                continue;
            PolyList cut;
            for (const CadPolygon* piece : finished)
                piece->intersectAndSubtract(*hole, nullptr, &cut, tolerance);
            // The cut results replace the pieces, so each later hole is subtracted from what
            // earlier holes left.
            finished.swap(cut);
        }
    }

    int32_t count = 0;
    while (!finished.empty()) {
        pieces.push_back(finished.release(finished.begin()));
        ++count;
    }
    return count;
}

}  // namespace orvanta
