/*
 * Reads and writes the per-edge arrays of a slab or roof memo (side records, edge types, side
 * materials) beside the polygon coordinates. On load, makeVertex builds a BuiltPoint per
 * coordinate from whichever arrays the store holds. On store, prepareStore allocates or drops each
 * array from what the polygon's BuiltPoint vertices carry, and storeVertex then fills entries by
 * coordinate index, writing only into arrays that are present. loadOutline fetches the host memo
 * for the owner when needed, and makeOutlineMemo hands back the memo that storeTo built.
 */
#include "elements/BorderedPolygonMemo.h"
#include "elements/DrawingPort.h"

#include "elements/BuiltPoint.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/MemoStore.h"
#include "foundation/Memory.h"

namespace orvanta {

namespace {

// Answers entry index of an array handle, null when the handle is missing or
// too short for it.
template <class T>
T* entryOf(GSHandle handle, std::int32_t index)
{
    // Count is the whole number of T entries in the handle's bytes; e.g. a 20-byte handle of
    // 4-byte ints gives count 5, so index 5 answers null.
    if (handle == nullptr || index < 0)
        return nullptr;
    const std::int32_t count = getHandleSize(handle) / static_cast<std::int32_t>(sizeof(T));
    return index < count ? reinterpret_cast<T*>(*handle) + index : nullptr;
}

// Gives slot a zero-filled array of count entries when wanted; drops it otherwise.
template <class T>
void prepareArray(GSHandle* slot, bool wanted, std::int32_t count)
{
    // The old array is released in both cases; a wanted one is replaced by a fresh zero-filled
    // block of count * sizeof(T) bytes.
    disposeHandle(*slot);
    if (!wanted)
        return;
    const std::int32_t size = count * static_cast<std::int32_t>(sizeof(T));
    *slot = allocateHandle(size);
    clearMemory(**slot, size);
}

// Calls visit with every vertex of the outline and its holes.
template <class Visit>
void forEachVertex(const CadPolygon& polygon, Visit visit)
{
    for (std::int32_t i = 0; i < polygon.getVertexCount(); ++i)
        visit(polygon[i]);
    // Holes are walked through the same function, so any holes they hold are visited too.
    for (std::int32_t h = 0; h < polygon.getHoleCount(); ++h)
        forEachVertex(polygon.getHole(h), visit);
}

}  // namespace

std::uint64_t BorderedPolygonMemo::getMemoMask() const
{
    // The side-materials bit is not part of this mask; the edge-type bit is added only for owners
    // with edge types.
    return MemoMask | SidesMask | (hasEdgeTypes() ? EdgeTypesMask : 0);
}

PolyPoint* BorderedPolygonMemo::makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point,
                                           std::int32_t vertexId, double arcAngle)
{
    // With none of the three arrays present, the base class builds the vertex, so such a memo
    // yields no BuiltPoints.
    if (store.roofSides() == nullptr && store.sideMaterials() == nullptr && store.roofEdgeTypes() == nullptr)
        return PolygonMemo::makeVertex(store, index, point, vertexId, arcAngle);
    API::RoofSideRecord side;
    if (const auto* entry = entryOf<API::RoofSideRecord>(store.roofSides(), index))
        side = *entry;
    std::int32_t edgeType = 0;
    // Edge types are read only when the owner keeps them, even if the store carries the array.
    if (hasEdgeTypes()) {
        if (const auto* entry = entryOf<std::int32_t>(store.roofEdgeTypes(), index))
            edgeType = *entry;
    }
    std::int32_t surface = 0;
    if (const auto* entry = entryOf<API::SideMaterialRecord>(store.sideMaterials(), index)) {
        // The index is taken as unsigned 16 bits so a negative value cannot spill into the high
        // half; e.g. overridden 1 and surfaceIndex 7 give 0x10007.
        const auto surfaceIndex = static_cast<std::uint16_t>(entry->surfaceIndex);
        surface = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry->overridden) << 16 | surfaceIndex);
    }
    return new BuiltPoint(side, point, arcAngle, vertexId, edgeType, surface);
}

bool BorderedPolygonMemo::prepareStore(API::PolygonHeader& header, MemoStore& store) const
{
    if (polygon == nullptr)
        return false;
    // One scan over every vertex decides which arrays are needed: any BuiltPoint needs side
    // records, a nonzero surface index needs the materials array, and a nonzero edge type needs
    // the edge-type array.
    bool anyBuilt = false;
    bool anySurface = false;
    bool anyEdgeType = false;
    forEachVertex(*polygon, [&](const PolyPoint& vertex) {
        const auto* built = dynamic_cast<const BuiltPoint*>(&vertex);
        if (built == nullptr)
            return;
        anyBuilt = true;
        anySurface = anySurface || built->getSurfaceIndex() != 0;
        anyEdgeType = anyEdgeType || built->getEdgeType() != 0;
    });
    // Arrays of an earlier polygon would not match the new coordinates.
    const std::int32_t count = header.nCoords + 1;
    prepareArray<API::RoofSideRecord>(store.roofSidesSlot(), anyBuilt, count);
    prepareArray<API::SideMaterialRecord>(store.sideMaterialsSlot(), anySurface, count);
    prepareArray<std::int32_t>(store.roofEdgeTypesSlot(), hasEdgeTypes() && anyEdgeType, count);
    return true;
}

void BorderedPolygonMemo::storeVertex(const PolyPoint& vertex, MemoStore& store, std::int32_t index) const
{
    const auto* built = dynamic_cast<const BuiltPoint*>(&vertex);
    // The entry is reset before filling, so a plain vertex leaves zeros.
    if (auto* entry = entryOf<API::SideMaterialRecord>(store.sideMaterials(), index)) {
        *entry = API::SideMaterialRecord();
        if (built != nullptr) {
            entry->surfaceIndex = built->getSurfaceIndex();
            entry->overridden = built->isSurfaceOverridden() ? 1 : 0;
        }
    }
    if (auto* entry = entryOf<std::int32_t>(store.roofEdgeTypes(), index))
        *entry = built != nullptr ? built->getEdgeType() : 0;
    if (auto* entry = entryOf<API::RoofSideRecord>(store.roofSides(), index)) {
        // The first value is the host's own: it is read, never written back.
        entry->value2 = built != nullptr ? built->getSide().value2 : 0;
        entry->value3 = built != nullptr ? built->getSide().value3 : 0.0;
    }
}

void BorderedPolygonMemo::loadOutline(const Element& owner, std::uint64_t mask, ElementMemoStore*& store)
{
    const std::uint64_t partMask = getMemoMask();
    // Unless bulk loading, a part that is not loaded or not valid adds its bits, so the fetch
    // below brings its data.
    if (!Element::isBulkLoading() && !(isLoaded() && isPartValid()))
        mask |= partMask;
    const ElementLink& link = owner.getLink();
    // A store passed in by the caller is reused; an owner without a defined database link or
    // without a drawing port gets none.
    if (store == nullptr && link.getDatabaseLink().isDefined()) {
        if (DrawingPort* database = owner.getDrawingPort())
            store = new ElementMemoStore(database->getMemo(link, mask));
    }
    // Without a store nothing can be read, so the part is marked loaded as it stands.
    if (store == nullptr) {
        setLoaded(true);
        return;
    }
    // loadFrom runs only when mask holds at least one of the part's bits.
    if ((mask & partMask) != 0)
        loadFrom(*store);
}

API::ElementMemo* BorderedPolygonMemo::makeOutlineMemo(std::uint64_t& mask) const
{
    mask = 0;
    ElementMemoStore store;
    if (!storeTo(store))
        return nullptr;
    API::ElementMemo* memo = store.getMemo();
    store.setBorrowed(true);
    // The mask names each array the memo holds; e.g. coordinates and side records alone give
    // MemoMask | SidesMask.
    mask = (memo->coords != nullptr ? MemoMask : 0) | (memo->roofEdgeTypes != nullptr ? EdgeTypesMask : 0) |
           (memo->sideMaterials != nullptr ? SideMaterialsMask : 0) | (memo->roofSides != nullptr ? SidesMask : 0);
    return memo;
}

}  // namespace orvanta
