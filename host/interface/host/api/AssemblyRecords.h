#pragma once

// The segment records that the memo of a beam or column holds (memo fields
// beamSegments and columnSegments): the leading bytes of each segment's
// element record.

#include "host/api/ElementRecords.h"

#include <cstddef>
#include <cstdint>

namespace API {

/// One entry of beamSegments (256 bytes); an entry of columnSegments is its
/// first ColumnSegmentRecordSize bytes.
struct SegmentRecord {
    ElementHeader header;
    std::uint8_t reserved[ConstructionPartStart - sizeof(ElementHeader)] = {};
    SegmentPart segment;
};
static_assert(offsetof(SegmentRecord, segment) == ConstructionPartStart);
static_assert(sizeof(SegmentRecord) == BeamSegmentRecordSize);

}  // namespace API
