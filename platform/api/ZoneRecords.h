#pragma once

// The zone's part of the host element record and the records of the zone
// requests (quantities and room relations of zones).

#include "api/RequestRecords.h"

namespace API {

/// The part of a zone.
struct ZonePart {
};

}  // namespace API
