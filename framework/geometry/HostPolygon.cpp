/*
 * Converts between CadPolygon and the host's Polygon2DData record and runs three host operations
 * on records: offsetting one edge, resizing the outline and uniting two polygons. A record's
 * arrays live in memory handles and count from 1, each contour takes one coordinate more than its
 * vertices, and an arc is stored against the coordinate index where it ends. Each operation builds
 * records with toPolygon2DData, guards them with RecordGuard so early returns free them, and
 * passes the host's result records through keepResults, which converts the valid ones into the
 * list and frees all of them.
 */
#include "geometry/HostPolygon.h"

#include <cmath>
#include <map>
#include <memory>

#include "foundation/Memory.h"
#include "geometry/CadPolygon.h"
#include "geometry/GeometryConstants.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyList.h"

namespace orvanta {

namespace {

using Geometry::Coord2D;
using Geometry::PolyArcRec;
using Geometry::Polygon2DData;
using Geometry::Polygon2DDataArray;

template <typename T>
T* allocateEntries(std::int32_t count, GSHandle& handle)
{
    // One entry more than count, because the record's arrays use indices 1..count; only entry 0 is
    // cleared, the rest being written by the caller.
    handle = allocateHandle(static_cast<std::int32_t>((count + 1) * sizeof(T)));
    clearMemory(*handle, static_cast<std::int32_t>(sizeof(T)));
    return reinterpret_cast<T*>(*handle);
}

// How many entries of T the handle holds.
template <typename T>
std::int32_t entryCount(GSHandle handle)
{
    // Rounded down, so a partial trailing entry is not counted.
    return static_cast<std::int32_t>(getHandleSize(handle) / static_cast<std::int32_t>(sizeof(T)));
}

template <typename T>
const T* entries(GSHandle handle)
{
    return handle != nullptr ? reinterpret_cast<const T*>(*handle) : nullptr;
}

// Frees the record when the conversion is left early.
class RecordGuard {
public:
    explicit RecordGuard(Polygon2DData& record) : record_(&record) {}
    RecordGuard(const RecordGuard&) = delete;
    RecordGuard& operator=(const RecordGuard&) = delete;
    ~RecordGuard()
    {
        // Left untouched after dismiss, once the record has been handed to the caller.
        if (record_ != nullptr)
            Geometry::FreePolygon2DData(record_);
    }
    void dismiss() { record_ = nullptr; }

private:
    Polygon2DData* record_;
};

// Frees every result record and empties the array.
void freeResults(Polygon2DDataArray& results)
{
    for (std::int32_t j = 1; j <= results.GetSize(); ++j)
        Geometry::FreePolygon2DData(&results[j]);
    results.Clear();
}

// Appends a copy of every result record that converts into a valid polygon.
void takeResults(const Polygon2DDataArray& results, PolyList& list)
{
    for (std::int32_t j = 1; j <= results.GetSize(); ++j) {
        // Built where it is kept: a copy of a large result costs as much as reading it.
        auto polygon = std::make_unique<CadPolygon>(5, 0, true);
        if (fromPolygon2DData(results[j], *polygon) && polygon->isValid(true, geometryTolerance))
            list.push_back(polygon.release());
    }
}

// Keeps the results of a host call that answered error (only when it is 0)
// and frees every result record either way; answers whether list holds any.
bool keepResults(Geometry::GSErrCode error, Polygon2DDataArray& results, PolyList& list)
{
    if (error == 0)
        takeResults(results, list);
    freeResults(results);
    // Answers for the whole list, so a list that already held polygons answers true even when the
    // host call failed.
    return !list.empty();
}

// Whether the record's arrays are as large as its counts claim.
bool isReadable(const Polygon2DData& record)
{
    if (record.nContours < 1 || record.nVertices < 1 || record.vertices == nullptr || record.contourEnds == nullptr)
        return false;
    // Indices 0..n are read, so n + 1 entries are needed: entry counts of n or less are refused.
    if (entryCount<Coord2D>(record.vertices) <= record.nVertices ||
        entryCount<std::int32_t>(record.contourEnds) <= record.nContours)
        return false;
    if (record.vertexIds != nullptr && entryCount<std::int32_t>(record.vertexIds) <= record.nVertices)
        return false;
    if (record.nArcs > 0 && (record.arcs == nullptr || entryCount<PolyArcRec>(record.arcs) <= record.nArcs))
        return false;
    const auto* ends = entries<std::int32_t>(record.contourEnds);
    std::int32_t previous = 0;
    // Contour ends must rise strictly and stay within the vertices, e.g. ends 5, 9 for 9
    // coordinates.
    for (std::int32_t i = 1; i <= record.nContours; ++i) {
        if (ends[i] <= previous || ends[i] > record.nVertices)
            return false;
        previous = ends[i];
    }
    return true;
}

}  // namespace

bool toPolygon2DData(const CadPolygon& polygon, Polygon2DData& record)
{
    Geometry::InitPolygon2DData(&record);
    if (polygon.getVertexCount() == 0)
        return false;
    // Only an outline running clockwise is turned, in a copy.
    std::unique_ptr<CadPolygon> turned;
    // Only the copy is turned counterclockwise; the caller's polygon is only read.
    if (polygon.getOrientation() == CadPolygon::clockwise) {
        turned.reset(polygon.clone());
        turned->setOrientation(CadPolygon::counterClockwise, true, true);
    }

    // The outline as oriented, then the holes as held; holes without vertices are no
    // contours.
    std::vector<const CadPolygon*> contours{turned ? turned.get() : &polygon};
    // Holes keep their own orientation and order; empty holes are skipped, so record contour
    // numbers can differ from hole numbers.
    for (std::int32_t h = 0; h < polygon.getHoleCount(); ++h) {
        if (polygon.getHole(h).getVertexCount() > 0)
            contours.push_back(&polygon.getHole(h));
    }
    std::int32_t coordinates = 0;
    std::int32_t arcs = 0;
    for (const CadPolygon* contour : contours) {
        // One coordinate more than the vertices, since k runs 0..count below.
        coordinates += contour->getVertexCount() + 1;
        arcs += contour->countArcVertices(true);
    }
    const auto contourCount = static_cast<std::int32_t>(contours.size());

    Polygon2DData filled;
    Geometry::InitPolygon2DData(&filled);
    RecordGuard guard(filled);
    auto* coords = allocateEntries<Coord2D>(coordinates, filled.vertices);
    auto* ids = allocateEntries<std::int32_t>(coordinates, filled.vertexIds);
    auto* ends = allocateEntries<std::int32_t>(contourCount, filled.contourEnds);
    auto* arcRecords = allocateEntries<PolyArcRec>(arcs, filled.arcs);
    // A zeroed four-byte user data block goes with every record.
    filled.userData = allocateHandle(4);
    clearMemory(*filled.userData, 4);
    filled.userDataSize = 4;

    std::int32_t c = 0;
    std::int32_t a = 0;
    for (std::int32_t i = 0; i < contourCount; ++i) {
        const CadPolygon& contour = *contours[static_cast<size_t>(i)];
        const std::int32_t count = contour.getVertexCount();
        // Example: a 4-vertex outline fills coordinates 1..5 and ends[1] = 5; an arc ending at
        // vertex k is recorded from coordinate c - 1 to c.
        for (std::int32_t k = 0; k <= count; ++k) {
            const PolyPoint& vertex = contour[k];
            ++c;
            coords[c] = Coord2D{vertex.getX(), vertex.getY()};
            ids[c] = vertex.tag;
            if (k > 0 && std::fabs(vertex.arcAngle) > geometryTolerance)
                arcRecords[++a] = PolyArcRec{c - 1, c, vertex.arcAngle};
        }
        ends[i + 1] = c;
    }
    filled.nVertices = coordinates;
    filled.nArcs = arcs;
    filled.nContours = contourCount;

    Geometry::Box2DData box;
    // The bound box is measured before the host orients the record, then stored with the status
    // bits that mark it valid, oriented and checked.
    Geometry::GetPolygon2DDataBoundBox(filled, &box);
    Geometry::OrientPolygon2DData(&filled);
    filled.status |= Geometry::PolyStatusBoxValid | Geometry::PolyStatusOriented | Geometry::PolyStatusChecked;
    filled.boundBox = box;
    // From here the record owns the handles and the caller must free them, as the operations below
    // do with a RecordGuard.
    guard.dismiss();
    record = filled;
    return true;
}

bool fromPolygon2DData(const Polygon2DData& record, CadPolygon& polygon)
{
    polygon.clear();
    // An unreadable record leaves the polygon empty and answers that empty polygon's validity.
    if (!isReadable(record))
        return polygon.isValid(false, geometryTolerance);
    const auto* coords = entries<Coord2D>(record.vertices);
    const auto* ids = entries<std::int32_t>(record.vertexIds);
    const auto* ends = entries<std::int32_t>(record.contourEnds);
    const auto* arcRecords = entries<PolyArcRec>(record.arcs);
    std::map<std::int32_t, double> arcEndingAt;
    for (std::int32_t i = 1; i <= record.nArcs; ++i)
        arcEndingAt[arcRecords[i].endIndex] = arcRecords[i].arcAngle;

    for (std::int32_t i = 1; i <= record.nContours; ++i) {
        CadPolygon& target = i == 1 ? polygon : *polygon.addHole(nullptr);
        // The first coordinate of each contour is skipped: an outline ending at 5 yields
        // coordinates 2..5, four vertices, with ends[0] being the 0 that toPolygon2DData leaves
        // there.
        for (std::int32_t c = ends[i - 1] + 2; c <= ends[i]; ++c) {
            const auto arc = arcEndingAt.find(c);
            target.push_back(new PolyPoint(CadPoint(coords[c].x, coords[c].y, 0.0),
                                           arc != arcEndingAt.end() ? arc->second : 0.0, ids != nullptr ? ids[c] : 0));
        }
        target.setClosed(true);
    }
    return polygon.isValid(false, geometryTolerance);
}

bool offsetEdge(const CadPolygon& polygon, PolyList& result, int32_t vertex, double distance, int32_t contour)
{
    const CadPolygon& edgeContour = polygon.getContour(contour);
    if (edgeContour.getVertexCount() < 2)
        return !result.empty();
    // The edge ends at vertex and starts at the vertex before it in the chosen contour.
    const PolyEdge edge(edgeContour[vertex - 1], edgeContour[vertex]);
    Polygon2DData record;
    if (!toPolygon2DData(polygon, record))
        return !result.empty();
    RecordGuard guard(record);

    const auto* coords = entries<Coord2D>(record.vertices);
    const auto* ends = entries<std::int32_t>(record.contourEnds);
    const auto isContourEnd = [&](std::int32_t index) {
        for (std::int32_t i = 1; i <= record.nContours; ++i) {
            if (ends[i] == index)
                return true;
        }
        return false;
    };
    std::int32_t found = 0;
    for (std::int32_t i = 1; i < record.nVertices && found == 0; ++i) {
        // The pair from a contour's closing coordinate to the next contour is no edge.
        if (isContourEnd(i))
            continue;
        const CadPoint from(coords[i].x, coords[i].y, 0.0);
        const CadPoint to(coords[i + 1].x, coords[i + 1].y, 0.0);
        // Both directions match because the record's outline may have been turned; the loop stops
        // at the first matching pair.
        if ((from.isEqual2D(edge.getStart(), geometryTolerance) && to.isEqual2D(edge.getEnd(), geometryTolerance)) ||
            (from.isEqual2D(edge.getEnd(), geometryTolerance) && to.isEqual2D(edge.getStart(), geometryTolerance)))
            found = i;
    }
    if (found == 0)
        return !result.empty();
    Polygon2DDataArray results;
    // found is the record's index of the edge's first coordinate.
    return keepResults(Geometry::OffsetPolygon2DDataEdge(record, found, distance, &results), results, result);
}

bool resize(const CadPolygon& polygon, PolyList& result, double distance)
{
    Polygon2DData record;
    if (!toPolygon2DData(polygon, record))
        return !result.empty();
    RecordGuard guard(record);
    Polygon2DDataArray results;
    // Contour 1 is the outline.
    return keepResults(Geometry::ResizePolygon2DDataContour(record, 1, distance, &results), results, result);
}

bool unify(const CadPolygon& polygon, const CadPolygon& other, PolyList& result)
{
    // With nothing to unite, the result is a copy of other, answered true without calling the
    // host.
    if (polygon.getVertexCount() == 0) {
        result.push_back(other.clone());
        return true;
    }
    Polygon2DData record;
    if (!toPolygon2DData(polygon, record))
        return !result.empty();
    RecordGuard guard(record);
    Polygon2DData otherRecord;
    if (!toPolygon2DData(other, otherRecord))
        return !result.empty();
    RecordGuard otherGuard(otherRecord);
    Polygon2DDataArray results;
    return keepResults(Geometry::UnifyPolygon2DData(record, otherRecord, &results), results, result);
}

}  // namespace orvanta
