#pragma once

// A hotspot point of an element's drawing.

#include "elements/Primitive.h"
#include "geometry/CadPoint.h"

namespace API {
struct PointPrimitive;
}  // namespace API

namespace orvanta {

/// A point primitive: the location is the CadPoint base.
class PrimitivePoint : public CadPoint, public Primitive {
public:
    /// The host's point record; line type 1.
    explicit PrimitivePoint(const API::PointPrimitive& record, bool has2DScript = true, bool has3DScript = false);
    /// A point of the values; line type 1.
    explicit PrimitivePoint(const CadPoint& point, std::int16_t sourceTag = 0, std::int32_t pen = DefaultPen,
                            bool has2DScript = true, bool has3DScript = false);

    /// Answers whether point equals the location in plan within tolerance.
    bool hitTest(const CadPoint& point, double tolerance) const override;
    /// Answers the box from the location to itself.
    std::unique_ptr<Cube> getBounds() const override;
    /// Moves the location.
    void move(const CadPoint& offset) override;
};

}  // namespace orvanta
