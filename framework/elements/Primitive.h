#pragma once

// A drawing primitive: one simple piece of an element's drawing (point,
// line, arc, text, polygon, hatch, 3D body). Every primitive class has this
// interface as a second base beside its geometry; each draws itself into a
// preview and writes itself as GDL statements.

#include "geometry/CadPoint.h"
#include "geometry/Cube.h"

#include <cstdint>
#include <list>
#include <memory>

namespace API {
struct PrimitiveHead;
}  // namespace API

namespace orvanta {

class DataBufferOut;
class Element;
class PrimitiveTarget;
class ScriptContext;

/// The interface of the drawing primitives.
class Primitive {
public:
    /// The pen a primitive made without attributes takes.
    static constexpr std::int32_t DefaultPen = 1;
    /// The line type a primitive made without attributes takes (solid).
    static constexpr std::int32_t DefaultLineType = 1;

    /// Pen and source tag from a host primitive record.
    Primitive(const API::PrimitiveHead& head, std::int32_t lineType, bool has2DScript, bool has3DScript);
    /// Pen and line type of an element's role 1 (their index records) and
    /// the source tag of its drawing order.
    Primitive(const Element& element, bool has2DScript, bool has3DScript);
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
    /// Draws the primitive into target, moved by offset; points, polygons,
    /// hatches and bodies draw nothing here. Answers true.
    virtual bool draw(PrimitiveTarget& target, const CadPoint& offset) const;
    /// Writes the primitive's 2D GDL statements into out, every coordinate
    /// moved by offset and every statement behind indent tabs, with the
    /// attribute statements context decides (none without a context).
    /// Answers false when out failed; the base writes nothing and answers true.
    virtual bool writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                               std::int16_t indent) const;
    /// Writes the primitive's 3D GDL statements as writeScript2D does; the
    /// base writes nothing and answers true.
    virtual bool writeScript3D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                               std::int16_t indent) const;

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
    /// Answers whether it belongs to a fill pattern (drawn in the host's
    /// optional bracket); such a line's pen goes to pen slot 2.
    bool isInFillLines() const { return inFillLines; }
    /// Answers whether it was drawn while a hatch was being drawn.
    bool isInHatch() const { return inHatch; }
    /// Marks it as belonging to a fill pattern or not.
    void setInFillLines(bool value) { inFillLines = value; }
    /// Marks it as drawn inside a hatch or not.
    void setInHatch(bool value) { inHatch = value; }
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

protected:
    /// With a context: the statement of the pen in penSlot, then with
    /// withLineType the line type's in slot 0, each only when it changed.
    void writeAttributes(DataBufferOut& out, ScriptContext* context, std::int16_t indent, std::int32_t penSlot,
                         bool withLineType) const;

private:
    std::int16_t sourceTag = 0;
    std::int32_t pen = DefaultPen;
    std::int32_t lineType = DefaultLineType;
    bool with2DScript = true;
    bool with3DScript = false;
    bool inFillLines = false;
    bool inHatch = false;
    std::int32_t elementNumber = 0;
    std::uint16_t primitiveNumber = 0;
};

/// The list the primitive collector fills; new primitives go at the end.
using PrimitiveList = std::list<std::shared_ptr<Primitive>>;

}  // namespace orvanta
