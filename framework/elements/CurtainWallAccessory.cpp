/*
 * Binds the accessory member to the memo's accessory array: recordsOf reads that array from a
 * store and slotOf answers its writable place. Every constructor forwards to the member base,
 * which holds the record.
 */
#include "elements/CurtainWallAccessory.h"

#include "elements/MemoStore.h"

namespace orvanta {

GSHandle CurtainWallAccessory::recordsOf(const MemoStore& store)
{
    return store.cWallAccessories();
}

GSHandle* CurtainWallAccessory::slotOf(MemoStore& store)
{
    return store.cWallAccessoriesSlot();
}

CurtainWallAccessory::CurtainWallAccessory() = default;

CurtainWallAccessory::CurtainWallAccessory(const Record& entry, Drawing* database)
    : CurtainWallAccessoryBase(entry, database)
{
}

CurtainWallAccessory::CurtainWallAccessory(const API::Element& source, const ElementLink& link)
    : CurtainWallAccessoryBase(source, link)
{
}

CurtainWallAccessory::CurtainWallAccessory(const CurtainWallAccessory& other) = default;

CurtainWallAccessory::~CurtainWallAccessory() = default;

}  // namespace orvanta
