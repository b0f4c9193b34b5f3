#pragma once

// The side of beam and column segments that names their owning assembly.

#include "attributes/ElementLink.h"

namespace orvanta {

/// An element that belongs to an assembly.
class Part {
public:
    virtual ~Part() = default;

    /// Answers the link of the owning assembly.
    virtual ElementLink getOwnerLink() const = 0;

protected:
    Part() = default;
    Part(const Part&) = default;
    Part& operator=(const Part&) = default;
};

}  // namespace orvanta
