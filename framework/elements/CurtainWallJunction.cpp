/*
 * Binds the junction member to the memo's junction array: recordsOf reads that array from a store
 * and slotOf answers its writable place. Every constructor forwards to the member base, which
 * holds the record.
 */
#include "elements/CurtainWallJunction.h"

#include "elements/MemoStore.h"

namespace orvanta {

GSHandle CurtainWallJunction::recordsOf(const MemoStore& store)
{
    return store.cWallJunctions();
}

GSHandle* CurtainWallJunction::slotOf(MemoStore& store)
{
    return store.cWallJunctionsSlot();
}

CurtainWallJunction::CurtainWallJunction() = default;

CurtainWallJunction::CurtainWallJunction(const Record& entry, Drawing* database)
    : CurtainWallJunctionBase(entry, database)
{
}

CurtainWallJunction::CurtainWallJunction(const API::Element& source, const ElementLink& link)
    : CurtainWallJunctionBase(source, link)
{
}

CurtainWallJunction::CurtainWallJunction(const CurtainWallJunction& other) = default;

CurtainWallJunction::~CurtainWallJunction() = default;

}  // namespace orvanta
