#pragma once

// A polyline, triangle or filled polygon of an element's drawing.

#include "elements/Primitive.h"
#include "geometry/CadPolygon.h"

namespace API {
struct PolyPrimitive;
}  // namespace API

namespace orvanta {

/// A polygon primitive: outline, holes and closed flag are the CadPolygon
/// base (a copy of the polygon it is made from).
class PrimitivePolygon : public CadPolygon, public Primitive {
public:
    /// How a polygon made from a host record takes its fill.
    enum class FillForm {
        /// Not filled, fill pen 0.
        Unfilled,
        /// Filled when the record says so, with the record's pen.
        FromRecord,
    };

    /// The host's record and polygon, filled when the record says so, with
    /// fillPen (the record's pen when fillPen's low 16 bits are 0).
    PrimitivePolygon(const API::PolyPrimitive& record, const CadPolygon& polygon, std::int32_t fillPen,
                     bool has2DScript = true, bool has3DScript = false);
    /// The host's record and polygon, its fill as form says.
    PrimitivePolygon(const API::PolyPrimitive& record, const CadPolygon& polygon, FillForm form,
                     bool has2DScript = true, bool has3DScript = false);
    /// A polygon of the values: not filled, fill pen 0.
    explicit PrimitivePolygon(const CadPolygon& polygon, std::int16_t sourceTag = 0, std::int32_t pen = DefaultPen,
                              std::int32_t lineType = DefaultLineType, bool has2DScript = true,
                              bool has3DScript = false);
    PrimitivePolygon(const PrimitivePolygon&) = default;
    ~PrimitivePolygon() override;

    /// Answers whether point lies inside or on the polygon within tolerance.
    bool hitTest(const CadPoint& point, double tolerance) const override;
    /// Answers the polygon's bounds.
    std::unique_ptr<Cube> getBounds() const override;
    /// Moves the outline and the holes.
    void move(const CadPoint& offset) override;

    /// Answers whether the polygon is filled.
    virtual bool isFilled() const { return filled; }
    /// Answers the 32-bit pen index record of the fill.
    virtual std::int32_t getFillPen() const { return fillPen; }
    /// Sets whether the polygon is filled.
    virtual void setFilled(bool value) { filled = value; }
    /// Sets the fill's pen.
    virtual void setFillPen(std::int32_t value) { fillPen = value; }

private:
    std::int32_t fillPen = 0;
    bool filled = false;
};

}  // namespace orvanta
