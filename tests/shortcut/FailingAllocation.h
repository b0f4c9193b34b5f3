#pragma once

// A test switch over the process's global operator new, which the loaded
// library shares: it makes one coming allocation throw std::bad_alloc, the way
// a failing allocation inside the library would.

#include <cstdint>

namespace shortcuttest {

/// Makes the nth coming allocation of the process throw (1: the next one).
void failAllocation(std::int64_t nth = 1);
/// Disarms the switch; answers how many allocations threw since failAllocation.
std::int64_t resetAllocationFailure();

}  // namespace shortcuttest
