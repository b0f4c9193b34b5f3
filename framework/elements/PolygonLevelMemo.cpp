/*
 * Adds the memo's per-vertex levels to the polygon part, closes every polygon it takes and reports
 * the polygon and level mask bits.
 */
#include "elements/PolygonLevelMemo.h"

#include "elements/MemoStore.h"
#include "foundation/Memory.h"

namespace orvanta {

PolygonLevelMemo::PolygonLevelMemo() = default;

PolygonLevelMemo::PolygonLevelMemo(const PolygonLevelMemo& other) = default;

PolygonLevelMemo::~PolygonLevelMemo() = default;

bool PolygonLevelMemo::storeTo(MemoStore& store) const
{
    // The polygon store only resizes a level field that is there.
    GSHandle* levels = store.meshPolyZSlot();
    // The slot is set to a zero-size handle because allocateHandles only resizes a level field
    // that exists; it then sizes it to one level per coordinate.
    disposeHandle(*levels);
    *levels = allocateHandle(0);
    return PolygonMemo::storeTo(store);
}

bool PolygonLevelMemo::loadFrom(MemoStore& store)
{
    return PolygonMemo::loadFrom(store);
}

void PolygonLevelMemo::adoptPolygon(CadPolygon* outline)
{
    if (outline != nullptr)
        outline->setClosed(true);
    PolygonMemo::adoptPolygon(outline);
}

std::uint64_t PolygonLevelMemo::getMemoMask() const
{
    return MemoMask;
}

}  // namespace orvanta
