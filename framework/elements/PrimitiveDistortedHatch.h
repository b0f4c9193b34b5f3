#pragma once

// A hatch whose fill pattern is distorted (moved, turned and skewed).

#include "elements/PrimitiveHatch.h"

#include <array>

namespace orvanta {

/// A hatch primitive with a distorted fill.
class PrimitiveDistortedHatch : public PrimitiveHatch {
public:
    /// As PrimitiveHatch, with the fill's distortion from the hatch record.
    PrimitiveDistortedHatch(const API::PolyPrimitive& record, const API::HatchRecord& hatch, const CadPolygon& polygon,
                            bool has2DScript = true, bool has3DScript = false);
    PrimitiveDistortedHatch(const PrimitiveDistortedHatch&) = default;
    ~PrimitiveDistortedHatch() override;

    /// Writes as a hatch, but a fill written with a context becomes
    /// "poly2_b{5} " with the fill control, the pens, the distortion's
    /// origin and its five values.
    bool writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;

    /// Answers the fill control value, always 8.
    std::int32_t getFillControl() const { return fillControl; }
    /// Answers the origin of the distorted pattern.
    const CadPoint& getDistortionOrigin() const { return distortionOrigin; }
    /// Answers the five distortion values in the host's order.
    const std::array<double, 5>& getDistortionValues() const { return distortionValues; }

private:
    std::int32_t fillControl = 8;
    CadPoint distortionOrigin;
    std::array<double, 5> distortionValues{};
};

}  // namespace orvanta
