#pragma once

#include <cstdint>

#include "foundation/Containers.h"
#include "geometry/CadPolygon.h"

namespace orvanta {

/// An owning vector of polygons: deletes every polygon with itself.
class PolyVector : public Vector<CadPolygon> {
public:
    /// An empty vector with room for the given number of polygons.
    explicit PolyVector(int32_t capacity = 0);
    /// Deletes every polygon.
    ~PolyVector() override;

    /// A new vector holding a clone of every polygon, in order; the caller owns it.
    virtual PolyVector* clone() const;
};

}  // namespace orvanta
