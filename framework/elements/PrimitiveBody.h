#pragma once

// A 3D body of an element, written as the GDL statements of a body.

#include "elements/Primitive.h"
#include "geometry/CadPoint.h"

#include <memory>

namespace orvanta {

class Element3D;

/// A body primitive: the bodies of an element's 3D model; the CadPoint
/// base is its own point, the origin as made.
class PrimitiveBody : public CadPoint, public Primitive {
public:
    /// The bodies of model (may be null); pen 1, line type 1, source tag 0.
    explicit PrimitiveBody(std::shared_ptr<Element3D> model, bool has2DScript = false, bool has3DScript = true);
    PrimitiveBody(const PrimitiveBody&) = default;
    ~PrimitiveBody() override;

    /// Answers false: a body is never hit in a plan preview.
    bool hitTest(const CadPoint& point, double tolerance) const override;
    /// Answers the bounds of the model; null without a model or bodies.
    std::unique_ptr<Cube> getBounds() const override;
    /// Moves its own point.
    void move(const CadPoint& offset) override;
    /// Writes each body's "vert ", "edge ", "vect ", "pgon " and "body "
    /// statements, numbered from 1 per body, with the edge pens (slot 1) and
    /// polygon surfaces a context decides; nothing without a body.
    bool writeScript3D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;

    /// Answers the model (may be null).
    const std::shared_ptr<Element3D>& getModel() const { return model; }

private:
    std::shared_ptr<Element3D> model;
};

}  // namespace orvanta
