/*
 * Moves the polygon data that the host hands out as three handles into PolygonMemo parts. read
 * wraps the handles in a temporary memo and a borrowing ElementMemoStore so that the part loads
 * itself from them. It then detaches and disposes the handles. readBeamRelation first fetches the
 * beam relation from the host and sets the caller's reading flag around that read. countsOf
 * derives polygon counts from handle sizes, and within uses them to bound a stored header by what
 * the arrays actually contain.
 */
#include "elements/RelationPolygon.h"

#include "host/api/ElementRecords.h"
#include "host/api/HostRequests.h"
#include "host/api/RelationRecords.h"
#include "elements/ElementMemoStore.h"
#include "elements/PolygonMemo.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"

#include <algorithm>

namespace orvanta {

namespace {

template <typename T>
std::int32_t entriesIn(GSHandle handle)
{
    // Byte size divided by the entry size: a 40-byte handle of an 8-byte type gives 5, and a null
    // handle gives 0.
    return handle != nullptr ? getHandleSize(handle) / static_cast<std::int32_t>(sizeof(T)) : 0;
}

}  // namespace

bool RelationPolygon::read(PolygonMemo& part, GSHandle& coords, GSHandle& pends, GSHandle& parcs)
{
    API::ElementMemo memo;
    memo.coords = coords;
    memo.pends = pends;
    memo.parcs = parcs;
    bool read = false;
    {
        ElementMemoStore store(&memo);
        // The store only borrows the handles; they are disposed explicitly below, once it is gone.
        store.setBorrowed(true);
        read = part.loadFrom(store);
    }
    // The memo is detached after the store's scope has ended, so it holds no handles that are
    // about to be freed.
    memo.coords = memo.pends = memo.parcs = nullptr;
    // The handles are disposed whether or not the part loaded.
    disposeHandle(coords);
    disposeHandle(pends);
    disposeHandle(parcs);
    coords = pends = parcs = nullptr;
    if (read)
        part.setLoaded(true);
    return read;
}

bool RelationPolygon::readBeamRelation(PolygonMemo& part, const Guid& guid, std::int32_t type, API::PolygonHeader& kept,
                                       bool& reading)
{
    if (!guid.isValid())
        return false;
    API::ElementRelationQuery query;
    query.element = Host::toGuidRecord(guid);
    query.typeId = type;
    API::BeamRelation relation;
    if (Host::call<Requests::GetBeamRelation>(&query, &relation) != API::NoError) {
        // The relation is disposed on failure as well, so anything it holds is released.
        API::disposeBeamRelation(&relation);
        return false;
    }
    kept = relation.polygon.counts;
    reading = true;
    // read's result is not passed on: once the host call succeeds, the answer is true even if the
    // part did not load.
    read(part, relation.coords, relation.pends, relation.parcs);
    reading = false;
    API::disposeBeamRelation(&relation);
    return true;
}

API::PolygonHeader RelationPolygon::within(const API::PolygonHeader& kept, MemoStore& store)
{
    const API::PolygonHeader held = countsOf(store);
    API::PolygonHeader counts;
    // Each count is clamped to [0, held]: kept 10 with 7 held gives 7, and a negative count gives
    // 0.
    counts.nCoords = std::clamp(kept.nCoords, 0, held.nCoords);
    counts.nSubPolys = std::clamp(kept.nSubPolys, 0, held.nSubPolys);
    counts.nArcs = std::clamp(kept.nArcs, 0, held.nArcs);
    return counts;
}

API::PolygonHeader RelationPolygon::countsOf(MemoStore& store)
{
    const std::int32_t coords = entriesIn<API_Coord>(store.coords());
    const std::int32_t ends = entriesIn<std::int32_t>(store.pends());
    API::PolygonHeader counts;
    // One less than the entries present: 5 coord entries give 4 and 3 end entries give 2, while an
    // empty or null handle gives 0. Arcs are counted as stored.
    counts.nCoords = coords > 0 ? coords - 1 : 0;
    counts.nSubPolys = ends > 0 ? ends - 1 : 0;
    counts.nArcs = entriesIn<API::PolyArc>(store.parcs());
    return counts;
}

}  // namespace orvanta
