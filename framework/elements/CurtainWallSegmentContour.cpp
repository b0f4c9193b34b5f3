/*
 * Backs the segment contour's polygon part with the memo's contour block: the counts and the four
 * handles (coordinates, sub-polygon ends, arcs, vertex ids) are all reached through the block the
 * store hands out. The overrides give PolygonMemo its header, allocation, locking, unlocking and
 * handle access. Allocation sizes new handles from the counts and then reaches them exactly as
 * locking does. Without a block, the header is a shared zero-count one, the handle set is empty,
 * and allocation and locking answer false.
 */
#include "elements/CurtainWallSegmentContour.h"

#include "elements/MemoStore.h"
#include "foundation/Memory.h"

namespace orvanta {

namespace {

// Null when the store gives no slot or the slot holds no block.
API::CWSegContourBlock* blockOf(MemoStore& store)
{
    // The slot makes a zero-filled block on first use, so a fresh memo can
    // take a contour.
    GSPtr* slot = store.cWSegContourSlot();
    return slot != nullptr && *slot != nullptr ? reinterpret_cast<API::CWSegContourBlock*>(*slot) : nullptr;
}

template <class T>
T* dataOf(GSHandle handle)
{
    // Dereferences the handle once to get its data area; a null handle gives null data.
    return handle != nullptr ? reinterpret_cast<T*>(*handle) : nullptr;
}

void replace(GSHandle& field, std::int32_t size)
{
    // The old handle is always released; a new one is made only for a positive size.
    disposeHandle(field);
    if (size > 0)
        field = allocateHandle(size);
}

// A contour block with no counts stands in for the header of a store
// without a block.
API::PolygonHeader noCounts;

}  // namespace

CurtainWallSegmentContour::CurtainWallSegmentContour() = default;

CurtainWallSegmentContour::CurtainWallSegmentContour(const CurtainWallSegmentContour& other) = default;

CurtainWallSegmentContour::~CurtainWallSegmentContour() = default;

std::uint64_t CurtainWallSegmentContour::getMemoMask() const
{
    return MemoMask;
}

void CurtainWallSegmentContour::adoptPolygon(CadPolygon* contour)
{
    // Closed before the base takes it; a null polygon passes straight through.
    if (contour != nullptr)
        contour->setClosed(true);
    PolygonMemo::adoptPolygon(contour);
}

API::PolygonHeader& CurtainWallSegmentContour::getHostHeader(MemoStore& store)
{
    return getStoredHeader(store);
}

API::PolygonHeader& CurtainWallSegmentContour::getStoredHeader(MemoStore& store) const
{
    API::CWSegContourBlock* block = blockOf(store);
    if (block != nullptr)
        return block->counts;
    // Reset on every call, so a caller never sees counts an earlier caller wrote into the shared
    // header.
    noCounts = API::PolygonHeader();
    return noCounts;
}

bool CurtainWallSegmentContour::allocateHandles(MemoStore& store, const API::PolygonHeader& header,
                                                Fields& fields) const
{
    return allocateBlockHandles(store, header, fields);
}

bool CurtainWallSegmentContour::lockHandles(MemoStore& store, const API::PolygonHeader& header, Fields& fields) const
{
    return reachBlockHandles(store, header, fields);
}

void CurtainWallSegmentContour::unlockHandles(MemoStore& store) const
{
    if (API::CWSegContourBlock* block = blockOf(store))
        for (GSHandle handle : {block->coords, block->pends, block->parcs, block->vertexIDs})
            if (handle != nullptr)
                unlockHandle(handle);
}

PolygonMemo::Handles CurtainWallSegmentContour::getHandles(MemoStore& store) const
{
    const API::CWSegContourBlock* block = blockOf(store);
    if (block == nullptr)
        return Handles{};
    return Handles{block->coords, block->pends, block->parcs, block->vertexIDs};
}

bool CurtainWallSegmentContour::allocateBlockHandles(MemoStore& store, const API::PolygonHeader& counts,
                                                     Fields& fields) const
{
    API::CWSegContourBlock* block = blockOf(store);
    if (counts.nCoords < 1 || counts.nSubPolys < 1 || block == nullptr)
        return false;
    // Coordinates and vertex ids get one slot more than nCoords, and ends one more than nSubPolys:
    // 4 coordinates in 1 sub-polygon take 5 coordinates, 5 ids and 2 ends. Arcs get exactly nArcs
    // entries.
    replace(block->coords, (counts.nCoords + 1) * static_cast<std::int32_t>(sizeof(API_Coord)));
    replace(block->pends, (counts.nSubPolys + 1) * static_cast<std::int32_t>(sizeof(std::int32_t)));
    replace(block->parcs, counts.nArcs * static_cast<std::int32_t>(sizeof(API::PolyArc)));
    replace(block->vertexIDs, (counts.nCoords + 1) * static_cast<std::int32_t>(sizeof(std::int32_t)));
    return reachBlockHandles(store, counts, fields);
}

bool CurtainWallSegmentContour::reachBlockHandles(MemoStore& store, const API::PolygonHeader& counts,
                                                  Fields& fields) const
{
    // Cleared first, so every pointer is null when the method answers false.
    fields = Fields{};
    API::CWSegContourBlock* block = blockOf(store);
    // Arcs are required only when the counts name some, and vertex ids are never required, so
    // fields.parcs and fields.vertexIds may come back null.
    if (counts.nCoords < 1 || counts.nSubPolys < 1 || block == nullptr || block->coords == nullptr ||
        block->pends == nullptr || (counts.nArcs > 0 && block->parcs == nullptr))
        return false;
    fields.coords = dataOf<API_Coord>(block->coords);
    fields.pends = dataOf<std::int32_t>(block->pends);
    fields.parcs = dataOf<API::PolyArc>(block->parcs);
    fields.vertexIds = dataOf<std::int32_t>(block->vertexIDs);
    return true;
}

}  // namespace orvanta
