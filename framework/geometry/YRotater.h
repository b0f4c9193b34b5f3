#pragma once

#include "geometry/Rotater.h"

namespace orvanta {

/// Turns about +Y. The stored angle turns from x towards z; setAngle and
/// getAngle work with its negation, so that through them a positive angle
/// turns counter-clockwise like the other axes, while the constructor stores
/// its angle as given.
class YRotater : public Rotater {
public:
    /// A rotater for the angle; inactive when |angle| <= tolerance.
    YRotater(double angle, double tolerance);
    /// A copy of other.
    YRotater(const YRotater& other) = default;
    /// Takes other's value; answers this one.
    YRotater& operator=(const YRotater& other) = default;

    /// A new heap YRotater of the same state.
    Rotater* clone() const override;
    /// Answers 1.
    int getAxis() const override;
    /// The negated stored angle.
    double getAngle() const override;
    /// Stores the negated angle.
    void setAngle(double angle, double tolerance) override;
    /// Keeps the base's rotate for other shapes in view.
    using Rotater::rotate;
    /// Turns x and z of the point in place; answers it.
    CadPoint& rotate(CadPoint& point) const override;
};

}  // namespace orvanta
