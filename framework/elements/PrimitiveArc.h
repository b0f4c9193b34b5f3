#pragma once

// An arc or circle (elliptic when its ratio is not 1) of an element's drawing.

#include "elements/Primitive.h"
#include "geometry/CadArc.h"

namespace API {
struct ArcPrimitive;
}  // namespace API

namespace orvanta {

class Circle;

/// An arc primitive: centre, radius, angles and axis are the CadArc base.
class PrimitiveArc : public CadArc, public Primitive {
public:
    /// The host's arc record: centre at z 0, axis +Z, the sweep from its
    /// begin to its end angle (reduced into one turn, the other way when the
    /// record says so), its axis angle, ratio and line type.
    explicit PrimitiveArc(const API::ArcPrimitive& record, bool has2DScript = true, bool has3DScript = false);
    /// A circle element's arc with its pen, line type and source tag; ratio
    /// 1, axis angle 0. A full circle sweeps a whole turn, so that it is hit
    /// and bounded all round.
    explicit PrimitiveArc(const Circle& element, bool has2DScript = true, bool has3DScript = false);
    /// An arc of the values; ratio 1, axis angle 0.
    explicit PrimitiveArc(const CadArc& arc, std::int16_t sourceTag = 0, std::int32_t pen = DefaultPen,
                          std::int32_t lineType = DefaultLineType, bool has2DScript = true, bool has3DScript = false);

    /// Answers whether point lies on the arc itself (its ends included, the
    /// inside of the circle not).
    bool isInside2D(const CadPoint& point, double tolerance) const override;
    /// Answers isInside2D.
    bool hitTest(const CadPoint& point, double tolerance) const override;
    /// Answers the arc's bounds.
    std::unique_ptr<Cube> getBounds() const override;
    /// Moves the centre.
    void move(const CadPoint& offset) override;
    /// Draws the arc into target.
    bool draw(PrimitiveTarget& target, const CadPoint& offset) const override;
    /// Writes "circle2 " for a full turn, else "arc2 " with its angles in
    /// degrees, framed by "rot2 " and "mulx " before and "del 2" after
    /// when it is elliptic (see Primitive).
    bool writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;

    /// Answers the ratio of the ellipse's axes; 1 for a circular arc.
    double getRatio() const { return ratio; }
    /// Answers the angle of the ellipse's axis; 0 unless the host gave one.
    double getAxisAngle() const { return axisAngle; }

private:
    double ratio = 1.0;
    double axisAngle = 0.0;
};

}  // namespace orvanta
