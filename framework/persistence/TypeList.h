#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

/// A list of four-character codes (package codes), in the order they were added.
using TypeList = std::vector<std::uint32_t>;

}  // namespace orvanta
