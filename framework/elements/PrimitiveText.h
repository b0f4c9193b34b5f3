#pragma once

// A text of an element's drawing.

#include "elements/Primitive.h"
#include "foundation/String.h"
#include "geometry/CadPoint.h"

namespace API {
struct TextPrimitive;
}  // namespace API

namespace orvanta {

class Text;

/// A text primitive: the characters are the String base, the anchor the
/// CadPoint base.
class PrimitiveText : public String, public CadPoint, public Primitive {
public:
    /// The host's text record with the text given beside it: its anchor at
    /// z 0 and its angle; no 3D script.
    PrimitiveText(const API::TextPrimitive& record, const String& text, std::int32_t lineType = DefaultLineType,
                  bool has2DScript = true);
    /// A text element's plain characters (its content loaded on demand),
    /// location and angle with its pen, line type and source tag; no 3D script.
    explicit PrimitiveText(const Text& element, bool has2DScript = true);
    /// A text of the values; line type 1.
    PrimitiveText(const String& text, const CadPoint& anchor, double angle, std::int16_t sourceTag = 0,
                  std::int32_t pen = DefaultPen, bool has2DScript = true, bool has3DScript = false);
    PrimitiveText(const PrimitiveText&) = default;
    ~PrimitiveText() override;

    /// Answers whether point equals the anchor in plan within tolerance.
    bool hitTest(const CadPoint& point, double tolerance) const override;
    /// Answers the box from the anchor to itself.
    std::unique_ptr<Cube> getBounds() const override;
    /// Moves the anchor.
    void move(const CadPoint& offset) override;
    /// Draws the text into target.
    bool draw(PrimitiveTarget& target, const CadPoint& offset) const override;
    /// Writes "text2 " with the text between double quotes as it is: not
    /// escaped, so a double quote inside ends the GDL string early. Only
    /// library parts an add-on generates from its own texts are written.
    bool writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;

    /// Answers the anchor.
    const CadPoint& getAnchor() const { return *this; }
    /// Answers the text's rotation (radians).
    double getAngle() const { return angle; }

private:
    double angle = 0.0;
};

}  // namespace orvanta
