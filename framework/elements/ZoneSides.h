#pragma once

// The zones on either side of an element that connects two (an opening, a
// curtain-wall panel), as the host relates them.

#include "attributes/ElementLink.h"
#include "foundation/Guid.h"

namespace orvanta {

/// Answers the zone on the first (else second) side of the element of
/// guid; an empty link when the host fails. The list of zones the host may
/// hand back with the answer is freed.
ElementLink zoneBeside(const Guid& element, bool second);

}  // namespace orvanta
