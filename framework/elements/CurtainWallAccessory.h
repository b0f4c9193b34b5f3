#pragma once

// A accessory of a curtain wall: its record is carried whole; it answers the
// element defaults for every attribute role.

#include "elements/CurtainWallMember.h"

namespace orvanta {

class CurtainWallAccessory;
/// The member base of accessorys.
using CurtainWallAccessoryBase = CurtainWallMember<CurtainWallAccessory, API::CWAccessoryPart,
                                                   &API::Element::cwAccessory, API::CurtainWallAccessoryType>;

/// A curtain-wall accessory.
class CurtainWallAccessory : public CurtainWallAccessoryBase {
public:
    /// The host element type of accessorys.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::CurtainWallAccessoryType);
    /// The memo field's mask bit.
    static constexpr std::uint64_t MemoBit = API::MemoCWallAccessories;
    /// The text of a member part's index failure.
    static constexpr const char* IndexFailure = "AccessoryMemo::getAccessory";
    /// Answers the memo field of the accessory array.
    static GSHandle recordsOf(const MemoStore& store);
    /// Answers the place of the accessory array in store.
    static GSHandle* slotOf(MemoStore& store);

    /// A accessory with the host's defaults.
    CurtainWallAccessory();
    /// The accessory of an array entry of a curtain wall in database.
    CurtainWallAccessory(const Record& entry, Drawing* database);
    /// The accessory of link holding a copy of record's accessory part.
    CurtainWallAccessory(const API::Element& record, const ElementLink& link);
    /// Copies the element and the record.
    CurtainWallAccessory(const CurtainWallAccessory& other);
    CurtainWallAccessory& operator=(const CurtainWallAccessory&) = delete;
    ~CurtainWallAccessory() override;
};

}  // namespace orvanta
