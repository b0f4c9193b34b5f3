/*
 * Stores a multi-plane roof's pivot polygon in the memo's additional polygon fields, with an edge
 * entry for each vertex. loadFrom indexes the store's edge entries by vertex id and lets
 * PolygonMemo read through a scratch memo that borrows the additional handles. During that read,
 * makeVertex builds a PivotPoint for each vertex id that has an entry, and the index lives only
 * for the call. storeTo runs PolygonMemo into a scratch memo: prepareStore allocates an edge array
 * when any vertex is a PivotPoint, and storeVertex fills its entries. The written handles then
 * move into the store's additional slots.
 */
#include "elements/PivotPolygonMemo.h"

#include "elements/ElementMemoStore.h"
#include "elements/PivotPoint.h"
#include "foundation/Memory.h"

namespace orvanta {

namespace {

// Frees an edge array with the blocks its entries own.
void disposeEdges(GSHandle& edges)
{
    // Disposing through a holder memo frees the blocks the entries own, as disposing a real memo
    // would.
    API::ElementMemo holder;
    holder.additionalPolyEdges = edges;
    API::disposeElementMemo(&holder);
    edges = nullptr;
}

// Puts handle into slot, freeing what the slot held.
void replace(GSHandle* slot, GSHandle& handle)
{
    disposeHandle(*slot);
    *slot = handle;
    // The source is nulled so that the scratch memo's later disposal does not free what the slot
    // now owns.
    handle = nullptr;
}

template <class Visit>
bool anyVertex(const CadPolygon& polygon, Visit visit)
{
    for (std::int32_t i = 0; i < polygon.getVertexCount(); ++i)
        if (visit(polygon[i]))
            return true;
    // Holes are searched recursively, and the search stops at the first vertex for which visit
    // answers true.
    for (std::int32_t h = 0; h < polygon.getHoleCount(); ++h)
        if (anyVertex(polygon.getHole(h), visit))
            return true;
    return false;
}

}  // namespace

PivotPolygonMemo::PivotPolygonMemo(const API::PolygonHeader& header) : header(header) {}

PivotPolygonMemo::~PivotPolygonMemo() = default;

std::uint64_t PivotPolygonMemo::getMemoMask() const
{
    return PivotMask;
}

API::PolygonHeader& PivotPolygonMemo::getHostHeader(MemoStore&)
{
    return header;
}

// The polygon machinery works on the outline fields: a scratch memo lends
// them the additional fields' handles to read, and hands over what it
// wrote.
bool PivotPolygonMemo::storeTo(MemoStore& store) const
{
    API::ElementMemo scratch;
    ElementMemoStore written(&scratch);
    written.setBorrowed(true);
    bool stored = false;
    try {
        stored = PolygonMemo::storeTo(written);
    } catch (...) {
        // Whatever PolygonMemo wrote before throwing is freed before rethrowing.
        API::disposeElementMemo(&scratch);
        throw;
    }
    if (!stored) {
        API::disposeElementMemo(&scratch);
        return false;
    }
    // Each handle replaces the slot's old one, and the scratch fields are nulled so that the final
    // disposal frees only what was not handed over.
    replace(store.additionalPolyCoordsSlot(), scratch.coords);
    replace(store.additionalPolyPendsSlot(), scratch.pends);
    replace(store.additionalPolyParcsSlot(), scratch.parcs);
    replace(store.additionalPolyVertexIDsSlot(), scratch.vertexIDs);
    // The store's old edge array is freed with its entries' blocks, and then the array
    // prepareStore made in the scratch memo takes its place.
    disposeEdges(*store.additionalPolyEdgesSlot());
    *store.additionalPolyEdgesSlot() = scratch.additionalPolyEdges;
    scratch.additionalPolyEdges = nullptr;
    API::disposeElementMemo(&scratch);
    return true;
}

bool PivotPolygonMemo::loadFrom(MemoStore& store)
{
    API::ElementMemo scratch;
    // The handles are borrowed, not copied, which is why this scratch memo is never disposed: they
    // still belong to store.
    scratch.coords = store.additionalPolyCoords();
    scratch.pends = store.additionalPolyPends();
    scratch.parcs = store.additionalPolyParcs();
    scratch.vertexIDs = store.additionalPolyVertexIDs();
    ElementMemoStore read(&scratch);
    read.setBorrowed(true);

    entries.clear();
    if (GSHandle edges = store.additionalPolyEdges(); edges != nullptr && *edges != nullptr) {
        // The entry count is the handle size over the entry size; for example, a handle holding
        // five entries indexes entries 1 to 4.
        const std::int32_t count = getHandleSize(edges) / static_cast<std::int32_t>(sizeof(API::PivotEdgeRecord));
        const auto* entry = reinterpret_cast<const API::PivotEdgeRecord*>(*edges);
        // Entry 0 leads the array; the first entry of an id is the one taken.
        for (std::int32_t i = 1; i < count; ++i)
            entries.emplace(entry[i].vertexId, &entry[i]);
    }
    const bool loaded = PolygonMemo::loadFrom(read);
    // The map points into the store's handle, so it is emptied before those pointers could outlive
    // the load.
    entries.clear();
    return loaded;
}

PolyPoint* PivotPolygonMemo::makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point,
                                        std::int32_t vertexId, double arcAngle)
{
    const auto found = entries.find(vertexId);
    // A vertex id with no edge entry gives a plain vertex.
    if (found == entries.end())
        return PolygonMemo::makeVertex(store, index, point, vertexId, arcAngle);
    return new PivotPoint(*found->second, point, arcAngle, vertexId);
}

bool PivotPolygonMemo::prepareStore(API::PolygonHeader& counts, MemoStore& store) const
{
    // Without a polygon there is nothing to store, and the store fails.
    if (polygon == nullptr)
        return false;
    // The old edge array is always freed, so a polygon with no pivot vertices leaves none behind.
    disposeEdges(*store.additionalPolyEdgesSlot());
    const bool withEdges =
        anyVertex(*polygon, [](const PolyPoint& vertex) { return dynamic_cast<const PivotPoint*>(&vertex); });
    if (withEdges) {
        // One entry more than the coordinate count; for example, 5 coordinates give 6 entries,
        // indices 0 to 5.
        const std::int32_t size = (counts.nCoords + 1) * static_cast<std::int32_t>(sizeof(API::PivotEdgeRecord));
        GSHandle edges = allocateHandle(size);
        // The array is cleared so that entries no vertex writes stay zero.
        clearMemory(*edges, size);
        *store.additionalPolyEdgesSlot() = edges;
    }
    return true;
}

void PivotPolygonMemo::storeVertex(const PolyPoint& vertex, MemoStore& store, std::int32_t index) const
{
    GSHandle edges = store.additionalPolyEdges();
    // With no edge array, or an index past its entries (such as index 6 of 6), nothing is written.
    if (edges == nullptr || index < 0 ||
        index >= getHandleSize(edges) / static_cast<std::int32_t>(sizeof(API::PivotEdgeRecord)))
        return;
    auto* entry = reinterpret_cast<API::PivotEdgeRecord*>(*edges) + index;
    const auto* pivot = dynamic_cast<const PivotPoint*>(&vertex);
    *entry = pivot != nullptr ? pivot->toHost() : API::PivotEdgeRecord();
}

}  // namespace orvanta
