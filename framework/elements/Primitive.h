#pragma once

// A drawing primitive: one simple piece of an element's 2D drawing (point,
// line, arc, text, polygon, hatch). Every primitive class has this interface
// as a second base beside its geometry.

#include "geometry/CadPoint.h"
#include "geometry/Cube.h"

#include <cstdint>
#include <list>
#include <memory>

namespace API {
struct PrimitiveHead;
}  // namespace API

namespace orvanta {

class PrimitiveTarget;

/// The interface of the drawing primitives.
class Primitive {
public:
    /// The pen a primitive made without attributes takes.
    static constexpr std::int32_t DefaultPen = 1;
    /// The line type a primitive made without attributes takes (solid).
    static constexpr std::int32_t DefaultLineType = 1;

    /// Pen and source tag from a host primitive record.
    Primitive(const API::PrimitiveHead& head, std::int32_t lineType, bool has2DScript, bool has3DScript);
    /// A primitive of the values.
    Primitive(std::int16_t sourceTag, std::int32_t pen, std::int32_t lineType, bool has2DScript, bool has3DScript);
    Primitive(const Primitive&) = default;
    Primitive& operator=(const Primitive&) = default;
    virtual ~Primitive() = default;

    /// Answers whether point lies on (or in) the primitive within tolerance.
    virtual bool hitTest(const CadPoint& point, double tolerance) const = 0;
    /// Answers the primitive's bounds, owned by the caller (null when none).
    virtual std::unique_ptr<Cube> getBounds() const = 0;
    /// Moves the primitive's geometry by offset.
    virtual void move(const CadPoint& offset) = 0;
    /// Draws the primitive into target, moved by offset; points, polygons
    /// and hatches draw nothing here. Answers true.
    virtual bool draw(PrimitiveTarget& target, const CadPoint& offset) const;

    /// Answers the value copied from the source (host record or element).
    std::int16_t getSourceTag() const { return sourceTag; }
    /// Answers the 32-bit pen index record (low 16 bits the pen).
    std::int32_t getPen() const { return pen; }
    /// Answers the 32-bit line type index record.
    std::int32_t getLineType() const { return lineType; }
    /// Answers whether the primitive writes 2D script statements.
    bool has2DScript() const { return with2DScript; }
    /// Answers whether the primitive writes 3D script statements.
    bool has3DScript() const { return with3DScript; }
    /// Answers whether the host drew it inside an optional bracket.
    bool isInOptionalBracket() const { return inOptionalBracket; }
    /// Answers whether the host drew it inside a hatch bracket.
    bool isInHatchBracket() const { return inHatchBracket; }
    /// Marks it drawn inside an optional bracket or not.
    void setInOptionalBracket(bool value) { inOptionalBracket = value; }
    /// Marks it drawn inside a hatch bracket or not.
    void setInHatchBracket(bool value) { inHatchBracket = value; }
    /// Answers the key a drawing is sorted by first: the source tag.
    std::int16_t getOrderKey() const { return sourceTag; }
    /// Answers the number of the element it was collected for; 0 when unnumbered.
    std::int32_t getElementNumber() const { return elementNumber; }
    /// Answers its number among its element's primitives; 0 when unnumbered.
    std::uint16_t getPrimitiveNumber() const { return primitiveNumber; }
    /// Sets the number of the element it was collected for.
    void setElementNumber(std::int32_t value) { elementNumber = value; }
    /// Sets its number among its element's primitives.
    void setPrimitiveNumber(std::uint16_t value) { primitiveNumber = value; }

private:
    std::int16_t sourceTag = 0;
    std::int32_t pen = DefaultPen;
    std::int32_t lineType = DefaultLineType;
    bool with2DScript = true;
    bool with3DScript = false;
    bool inOptionalBracket = false;
    bool inHatchBracket = false;
    std::int32_t elementNumber = 0;
    std::uint16_t primitiveNumber = 0;
};

/// The list the primitive collector fills; new primitives go at the end.
using PrimitiveList = std::list<std::shared_ptr<Primitive>>;

}  // namespace orvanta
