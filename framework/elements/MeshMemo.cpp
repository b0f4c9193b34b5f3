/*
 * Holds a mesh's level lines (contours) and single spot levels and converts them to and from two
 * host memo handles: a flat array of MeshLevelCoord records and an array of running end indices,
 * one per line. loadFrom splits the coordinates into lines by those ends; a one-point line becomes
 * a spot level and a longer one becomes a contour. storeTo writes the contours first and then each
 * spot level as its own one-point line, so the two layouts round-trip. The contour list and the
 * spot level polygon are created on the first add and owned through unique_ptrs. Index accessors
 * throw TracedException "out_of_range".
 */
#include "elements/MeshMemo.h"

#include "host/api/ElementRecords.h"
#include "elements/MemoStore.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"

#include <cstddef>

namespace orvanta {

namespace {

// Accepts 0 to count - 1; with count 0 every index throws.
void checkIndex(std::int32_t index, std::int32_t count, const char* where)
{
    if (index < 0 || index >= count)
        throw TracedException("out_of_range", where);
}

API::MeshLevelCoord levelCoordOf(const PolyPoint& point)
{
    API::MeshLevelCoord coord;
    coord.x = point.getX();
    coord.y = point.getY();
    coord.z = point.getZ();
    coord.vertexId = point.getTag();
    return coord;
}

PolyPoint* pointOf(const API::MeshLevelCoord& coord)
{
    return new PolyPoint(CadPoint(coord.x, coord.y, coord.z), 0.0, coord.vertexId);
}

// Counts whole entries by integer division, so a trailing partial entry is dropped. Example: 10
// bytes of 4-byte ends give 2. A null handle gives 0.
std::int32_t entriesIn(GSHandle handle, std::size_t size)
{
    return handle != nullptr ? getHandleSize(handle) / static_cast<std::int32_t>(size) : 0;
}

// Calls visit for every vertex of the polygon, the outline then each hole.
template <class Visit>
void forEachVertex(const CadPolygon& polygon, Visit visit)
{
    for (std::int32_t c = 0; c <= polygon.getHoleCount(); ++c) {
        const CadPolygon& contour = polygon.getContour(c);
        for (std::int32_t i = 0; i < contour.getVertexCount(); ++i)
            visit(contour[i]);
    }
}

}  // namespace

MeshMemo::MeshMemo() = default;

// Deep copies, so the copy owns its own contours and spot levels.
MeshMemo::MeshMemo(const MeshMemo& other)
    : Memo(other), contours(other.contours != nullptr ? new PolyVector(*other.contours) : nullptr),
      spotLevels(other.spotLevels != nullptr ? other.spotLevels->clone() : nullptr)
{
}

MeshMemo::~MeshMemo() = default;

// This part has no invalid state.
bool MeshMemo::isPartValid() const
{
    return true;
}

std::uint64_t MeshMemo::getMask() const
{
    return MemoMask;
}

bool MeshMemo::loadFrom(MemoStore& store)
{
    // Everything is cleared first, so a memo lacking either handle leaves an empty part, still
    // marked loaded.
    setLoaded(false);
    contours.reset();
    spotLevels.reset();
    const GSHandle coordsHandle = store.meshLevelCoords();
    const GSHandle endsHandle = store.meshLevelEnds();
    if (coordsHandle != nullptr && endsHandle != nullptr) {
        const std::int32_t available = entriesIn(coordsHandle, sizeof(API::MeshLevelCoord));
        const std::int32_t lines = entriesIn(endsHandle, sizeof(std::int32_t));
        const auto* coords = reinterpret_cast<const API::MeshLevelCoord*>(*coordsHandle);
        const auto* ends = reinterpret_cast<const std::int32_t*>(*endsHandle);
        std::int32_t start = 0;
        for (std::int32_t line = 0; line < lines; ++line) {
            // A malformed end never reads past the coordinates or backwards.
            const std::int32_t end = ends[line] < start ? start : (ends[line] > available ? available : ends[line]);
            // One point becomes a spot level; an empty line adds nothing.
            if (end - start < 2) {
                if (end > start)
                    addSpotLevel(pointOf(coords[start]));
            } else {
                auto* contour = new CadPolygon(end - start, 0, false);
                for (std::int32_t i = start; i < end; ++i)
                    contour->push_back(pointOf(coords[i]));
                addContour(contour);
            }
            // Ends are cumulative, so the next line starts where this one ended.
            start = end;
        }
    }
    setLoaded(isPartValid());
    return isLoaded();
}

bool MeshMemo::storeTo(MemoStore& store) const
{
    // With nothing to write, the store's handles are left as they are and success is answered.
    if (!isPartValid() || (spotLevels == nullptr && contours == nullptr))
        return true;
    // Coordinates hold every contour vertex plus the spots; ends hold one entry per contour and
    // per spot. Example: contours of 4 and 3 vertices and 2 spots give 9 coordinates and ends {4,
    // 7, 8, 9}.
    const std::int32_t points = getLevelPointCount(true);
    const std::int32_t spots = getLevelPointCount(false);
    const std::int32_t lines = getContourCount() + spots;
    GSHandle coordsHandle = allocateHandle(points * static_cast<std::int32_t>(sizeof(API::MeshLevelCoord)));
    GSHandle endsHandle = allocateHandle(lines * static_cast<std::int32_t>(sizeof(std::int32_t)));
    auto* coords = coordsHandle != nullptr ? reinterpret_cast<API::MeshLevelCoord*>(*coordsHandle) : nullptr;
    auto* ends = endsHandle != nullptr ? reinterpret_cast<std::int32_t*>(*endsHandle) : nullptr;
    std::int32_t written = 0;
    std::int32_t line = 0;
    if (contours != nullptr)
        for (const CadPolygon* contour : *contours) {
            forEachVertex(*contour, [&](const PolyPoint& vertex) { coords[written++] = levelCoordOf(vertex); });
            ends[line++] = written;
        }
    for (std::int32_t i = 0; i < spots; ++i) {
        coords[written++] = levelCoordOf((*spotLevels)[i]);
        ends[line++] = written;
    }
    // The old handle in each slot is disposed before the new one replaces it.
    disposeHandle(*store.meshLevelCoordsSlot());
    *store.meshLevelCoordsSlot() = coordsHandle;
    disposeHandle(*store.meshLevelEndsSlot());
    *store.meshLevelEndsSlot() = endsHandle;
    return true;
}

std::int32_t MeshMemo::getContourCount() const
{
    return contours != nullptr ? static_cast<std::int32_t>(contours->size()) : 0;
}

CadPolygon* MeshMemo::getContour(std::int32_t index) const
{
    checkIndex(index, getContourCount(), "MeshMemo::getContour");
    // The vector keeps ownership of the contour it answers.
    return (*contours)[static_cast<std::size_t>(index)];
}

void MeshMemo::addContour(CadPolygon* polygon)
{
    if (polygon == nullptr)
        return;
    if (contours == nullptr)
        contours = std::make_unique<PolyVector>();
    contours->push_back(polygon);
}

void MeshMemo::setContour(CadPolygon* polygon, std::int32_t index)
{
    // A null polygon throws before the index check. The old contour is deleted, and the vector
    // takes ownership of polygon.
    if (polygon == nullptr)
        throw TracedException("out_of_range", "MeshMemo::setContour");
    checkIndex(index, getContourCount(), "MeshMemo::setContour");
    CadPolygon*& place = (*contours)[static_cast<std::size_t>(index)];
    delete place;
    place = polygon;
}

void MeshMemo::deleteContour(std::int32_t index)
{
    checkIndex(index, getContourCount(), "MeshMemo::deleteContour");
    contours->eraseAt(static_cast<std::size_t>(index));
}

void MeshMemo::clearContours()
{
    contours.reset();
}

std::int32_t MeshMemo::getLevelPointCount(bool withContours) const
{
    // Without contours, only the spot levels are counted; with them, each contour adds its total
    // vertex count, holes included.
    std::int32_t count = spotLevels != nullptr ? spotLevels->getVertexCount() : 0;
    if (withContours && contours != nullptr)
        for (const CadPolygon* contour : *contours)
            count += contour->getTotalVertexCount();
    return count;
}

PolyPoint* MeshMemo::getSpotLevel(std::int32_t index) const
{
    checkIndex(index, getLevelPointCount(false), "MeshMemo::getSpotLevel");
    return &(*spotLevels)[index];
}

void MeshMemo::addSpotLevel(PolyPoint* point)
{
    if (point == nullptr)
        return;
    if (spotLevels == nullptr)
        spotLevels = std::make_unique<CadPolygon>(0, 0, false);
    // A point list: levels at the same plan position all stay.
    spotLevels->push_back(point);
}

void MeshMemo::deleteSpotLevel(std::int32_t index)
{
    // Bounded by the spot levels alone, as getSpotLevel is.
    checkIndex(index, getLevelPointCount(false), "MeshMemo::deleteSpotLevel");
    spotLevels->eraseAt(static_cast<std::size_t>(index));
}

void MeshMemo::clearSpotLevels()
{
    spotLevels.reset();
}

}  // namespace orvanta
