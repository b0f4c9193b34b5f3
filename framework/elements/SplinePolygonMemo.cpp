/*
 * Converts between a spline's polygon and the host memo's coords and bezierDirs handles. storeTo
 * writes one coordinate per vertex, plus a repeated first one for a closed shape, and matching
 * direction records unless the owner omits them. loadFrom reads the coordinates back, drops a
 * repeated closing point and builds SplinePoints through makeVertex, taking their directions from
 * bezierDirs. getHostHeader derives the counts from the coords handle's size, so loading needs no
 * stored header.
 */
#include "elements/SplinePolygonMemo.h"

#include "elements/MemoStore.h"
#include "elements/SplinePoint.h"
#include "foundation/Memory.h"

#include <memory>

namespace orvanta {

namespace {

template <class T>
std::int32_t entriesOf(GSHandle handle)
{
    // Counts whole entries from the handle's byte size; a 48-byte coords handle of 16-byte
    // coordinates gives 3, and a null handle gives 0.
    return handle != nullptr ? getHandleSize(handle) / static_cast<std::int32_t>(sizeof(T)) : 0;
}

// A new zero-filled handle of count entries in the slot, replacing what it held.
template <class T>
T* newEntries(GSHandle* slot, std::int32_t count)
{
    // The old handle is disposed and the new one cleared, so entries the loop does not write stay
    // zero.
    disposeHandle(*slot);
    *slot = allocateHandle(count * static_cast<std::int32_t>(sizeof(T)));
    clearMemory(**slot, count * static_cast<std::int32_t>(sizeof(T)));
    return reinterpret_cast<T*>(**slot);
}

}  // namespace

SplinePolygonMemo::~SplinePolygonMemo() = default;

bool SplinePolygonMemo::storeTo(MemoStore& store) const
{
    // Loading may change the object, so a const store casts constness away to make sure the shape
    // is present first.
    auto* self = const_cast<SplinePolygonMemo*>(this);
    self->ensureLoaded(getMemoMask());
    // Without a valid polygon nothing is written.
    if (!isPartValid())
        return false;
    const std::int32_t vertices = polygon->getVertexCount();
    // A closed shape of 4 vertices writes 5 entries; i = 4 maps back to vertex 0 through the
    // modulo.
    const std::int32_t count = vertices + (isClosed() ? 1 : 0);
    auto* coords = newEntries<API_Coord>(store.coordsSlot(), count);
    API::SplineDirection* directions = nullptr;
    // Omitting directions removes the bezierDirs handle, so the store holds none.
    if (omitsDirections())
        disposeHandle(*store.bezierDirsSlot());
    else
        directions = newEntries<API::SplineDirection>(store.bezierDirsSlot(), count);
    for (std::int32_t i = 0; i < count; ++i) {
        const PolyPoint& vertex = (*polygon)[i % vertices];
        coords[i] = API_Coord{vertex.getX(), vertex.getY()};
        if (directions == nullptr)
            continue;
        // A vertex that is not a SplinePoint keeps its zeroed direction record.
        if (const auto* point = dynamic_cast<const SplinePoint*>(&vertex))
            directions[i] = *point->getDirections();
    }
    return true;
}

bool SplinePolygonMemo::loadFrom(MemoStore& store)
{
    // State is cleared first, so a failed load leaves no polygon and the part unloaded.
    setLoaded(false);
    polygon.reset();
    const API::PolygonHeader& counts = getHostHeader(store);
    std::int32_t vertices = counts.nCoords;
    if (vertices < 1)
        return false;
    const bool closed = isClosed();
    // The drop below needs an exact match of x and y; 5 coordinates whose last equals the first
    // give 4 vertices.
    const auto* coords = reinterpret_cast<const API_Coord*>(*store.coords());
    // A closed shape repeats its first point last.
    if (closed && vertices > 1 && coords[vertices - 1].x == coords[0].x && coords[vertices - 1].y == coords[0].y)
        --vertices;
    auto built = std::make_unique<CadPolygon>(vertices, 0, closed);
    for (std::int32_t i = 0; i < vertices; ++i) {
        // The unique_ptr deletes the vertex if push_back throws; afterwards it is released because
        // the polygon holds it.
        std::unique_ptr<PolyPoint> vertex(makeVertex(store, i, CadPoint(coords[i].x, coords[i].y, 0.0), 0, 0.0));
        built->push_back(vertex.get());
        vertex.release();
    }
    built->setClosed(closed);
    built->renumberTags(false);
    // The polygon is replaced only once it is fully built.
    polygon = std::move(built);
    setLoaded(true);
    return true;
}

PolyPoint* SplinePolygonMemo::makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point, std::int32_t,
                                         double)
{
    GSHandle directions = store.bezierDirs();
    // An index past the stored direction records, or a store without bezierDirs, gives a vertex
    // with zero directions.
    if (index < entriesOf<API::SplineDirection>(directions))
        return new SplinePoint(point, reinterpret_cast<const API::SplineDirection*>(*directions) + index);
    return new SplinePoint(point, nullptr);
}

bool SplinePolygonMemo::hasLeadingCoordinate() const
{
    return false;
}

API::PolygonHeader& SplinePolygonMemo::getHostHeader(MemoStore& store)
{
    // The header is rebuilt on each call: one contour whose count is the number of coordinates in
    // the handle.
    header = API::PolygonHeader{};
    header.nSubPolys = 1;
    header.nCoords = entriesOf<API_Coord>(store.coords());
    return header;
}

}  // namespace orvanta
