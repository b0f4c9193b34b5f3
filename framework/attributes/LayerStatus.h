#pragma once

// The state of one layer as a layer state map keeps it.

#include <cstdint>

namespace orvanta {

/// Flags word and connection class of one layer.
struct LayerStatus {
    /// Layer flags (1 hidden, 2 locked, 4 outside the workspace, 16 further).
    std::uint16_t flags = 0;
    /// Intersection group number.
    std::int32_t connectionClass = 0;

    /// Both fields equal.
    bool operator==(const LayerStatus& other) const = default;
};

}  // namespace orvanta
