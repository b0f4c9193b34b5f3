#pragma once

#include "geometry/Rotater.h"

namespace orvanta {

/// Turns about +Z: x' = x cos a - y sin a, y' = y cos a + x sin a.
class ZRotater : public Rotater {
public:
    /// A rotater for the angle; inactive when |angle| <= tolerance.
    ZRotater(double angle, double tolerance);
    /// A copy of other.
    ZRotater(const ZRotater& other) = default;
    /// Takes other's value; answers this one.
    ZRotater& operator=(const ZRotater& other) = default;

    /// A new heap ZRotater of the same state.
    Rotater* clone() const override;
    /// Answers 2.
    int getAxis() const override;
    /// Keeps the base's rotate for other shapes in view.
    using Rotater::rotate;
    /// Turns x and y of the point in place; answers it.
    CadPoint& rotate(CadPoint& point) const override;
};

}  // namespace orvanta
