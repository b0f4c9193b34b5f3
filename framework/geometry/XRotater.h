#pragma once

#include "geometry/Rotater.h"

namespace orvanta {

/// Turns about +X: y' = y cos a - z sin a, z' = z cos a + y sin a.
class XRotater : public Rotater {
public:
    /// A rotater for the angle; inactive when |angle| <= tolerance.
    XRotater(double angle, double tolerance);
    /// A copy of other.
    XRotater(const XRotater& other) = default;
    /// Takes other's value; answers this one.
    XRotater& operator=(const XRotater& other) = default;

    /// A new heap XRotater of the same state.
    Rotater* clone() const override;
    /// Answers 0.
    int getAxis() const override;
    /// Keeps the base's rotate for other shapes in view.
    using Rotater::rotate;
    /// Turns y and z of the point in place; answers it.
    CadPoint& rotate(CadPoint& point) const override;
};

}  // namespace orvanta
