#pragma once

// The pen attribute (type code 1): a host pen record with its colour and
// width, and the pen roles by which elements hand out their pens.

#include "attributes/Colour.h"
#include "attributes/RecordAttribute.h"

#include <cstdint>

namespace orvanta {

/// A pen of the project.
class Pen : public RecordAttribute<Pen, AttributeType::Pen> {
public:
    /// A new pen: zero-filled record of width 0.1, empty link.
    Pen();
    /// The pen of link; the record is read on first use (a new record of
    /// width 0.1 when the Specification has none; the link stays).
    explicit Pen(const AttributeLink& link);
    /// The pen of a host record (copied) and link.
    Pen(const API::Attribute& record, const AttributeLink& link);
    Pen(const Pen& other) = default;
    Pen& operator=(const Pen& other) = default;
    ~Pen() override;

    /// Answers the pen colour, alpha 1.
    Colour getColour() const;
    /// Sets the pen colour's red, green and blue; alpha is dropped.
    void setColour(const Colour& colour);
    /// Answers the colour packed as 0xRRGGBB, each channel truncate(c * 255)
    /// after clamping to 0..1.
    std::uint32_t getColourValue() const;
    /// Sets the colour from 0xRRGGBB, each byte divided by 255.
    void setColourValue(std::uint32_t value);
    /// Answers the pen width.
    double getWidth() const;
    /// Sets the pen width.
    void setWidth(double width);
    /// Equal indices.
    bool operator==(const Pen& other) const { return getIndex() == other.getIndex(); }

    /// Draws the pen sample: a black-framed white box with a swatch, at most
    /// 10 pixels wide, holding a bar as wide as the pen, and the line area
    /// beside it filled in the pen colour. Nothing on the null context.
    void drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const override;

protected:
    void initialiseNewRecord(API::Attribute& record) const override;
};

/// The last pen role; roles run from 0 to it.
constexpr std::int32_t LastPenRole = 17;
/// Answers the pen role after role (17 wraps to 0).
std::int32_t nextPenRole(std::int32_t role);
/// Steps *role to the next pen role.
void nextPenRole(std::int32_t* role);
/// Answers the pen role before role (0 wraps to 17).
std::int32_t previousPenRole(std::int32_t role);
/// Steps *role to the previous pen role.
void previousPenRole(std::int32_t* role);

}  // namespace orvanta
