#pragma once

// A junction of a curtain wall: its record is carried whole; it answers the
// element defaults for every attribute role.

#include "elements/CurtainWallMember.h"

namespace orvanta {

class CurtainWallJunction;
/// The member base of junctions.
using CurtainWallJunctionBase = CurtainWallMember<CurtainWallJunction, API::CWJunctionPart, &API::Element::cwJunction,
                                                  API::CurtainWallJunctionType>;

/// A curtain-wall junction.
class CurtainWallJunction : public CurtainWallJunctionBase {
public:
    /// The host element type of junctions.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::CurtainWallJunctionType);
    /// The memo field's mask bit.
    static constexpr std::uint64_t MemoBit = API::MemoCWallJunctions;
    /// The text of a member part's index failure.
    static constexpr const char* IndexFailure = "JunctionMemo::getJunction";
    /// Answers the memo field of the junction array.
    static GSHandle recordsOf(const MemoStore& store);
    /// Answers the place of the junction array in store.
    static GSHandle* slotOf(MemoStore& store);

    /// A junction with the host's defaults.
    CurtainWallJunction();
    /// The junction of an array entry of a curtain wall in database.
    CurtainWallJunction(const Record& entry, Drawing* database);
    /// The junction of link holding a copy of record's junction part.
    CurtainWallJunction(const API::Element& record, const ElementLink& link);
    /// Copies the element and the record.
    CurtainWallJunction(const CurtainWallJunction& other);
    CurtainWallJunction& operator=(const CurtainWallJunction&) = delete;
    ~CurtainWallJunction() override;
};

}  // namespace orvanta
