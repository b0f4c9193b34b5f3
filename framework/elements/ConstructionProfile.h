#pragma once

// What walls, beams and columns answer about the profile they are built with.

#include <cstdint>

namespace orvanta {

/// The profile side of a construction element.
class ConstructionProfile {
public:
    ConstructionProfile() = default;
    ConstructionProfile(const ConstructionProfile&) = default;
    ConstructionProfile& operator=(const ConstructionProfile&) = default;
    virtual ~ConstructionProfile() = default;

    /// Answers the element's profile code (a small integer).
    virtual std::int32_t getProfileCode() const = 0;
};

}  // namespace orvanta
