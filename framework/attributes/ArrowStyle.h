#pragma once

// The arrow of a line, spline, label or dimension: its type, pen and size as
// the element's arrow record holds them, with the marker values a linear
// dimension keeps beside them. Not a host attribute: its link is empty and
// its type code 0.

#include "attributes/Attribute.h"
#include "attributes/Pen.h"
#include "host/api/LabelRecords.h"

#include <cstdint>

namespace orvanta {

/// An element's arrow.
class ArrowStyle : public Attribute {
public:
    /// Arrow type, pen index 1, size 0.1, record flags 0, extra value 30,
    /// extra flags false.
    explicit ArrowStyle(std::int32_t type);
    /// The type, pen, size and both record flags of an arrow record; extra
    /// value 30, extra flags false.
    explicit ArrowStyle(const API::ArrowRecord& arrow);
    /// A copy of every value.
    ArrowStyle(const ArrowStyle& other);
    /// Takes every value of other; assigning itself does nothing.
    ArrowStyle& operator=(const ArrowStyle& other);
    ~ArrowStyle() override;

    /// Takes the type, pen, size and both record flags of arrow; the extra
    /// value and flags stay.
    void assignRecord(const API::ArrowRecord& arrow);
    /// Writes the type, the pen's index and the size into arrow; its two flag
    /// bytes stay the element's own.
    void writeTo(API::ArrowRecord& arrow) const;
    /// Clears the header, pen index 1, size 0.1, extra value 30, extra flags
    /// false; the type and record flags stay.
    void reset();

    /// Answers the pen.
    const Pen& getPen() const { return pen; }
    /// Sets the pen.
    void setPen(const Pen& value) { pen = value; }

    /// Answers a new copy, owned by the caller.
    ArrowStyle* clone() const override;
    /// Answers 0: not a host attribute.
    attribute_id getTypeCode() const override;
    /// Answers null: an arrow is not stored as an attribute.
    API::Attribute* makeHostRecord() const override;
    /// Answers null.
    API::AttributeDefMemo* makeHostMemo() const override;
    /// Answers the style's own zero-filled header record.
    const API::Attribute& getHostRecord() const override;
    /// Answers the style's own header record.
    API::Attribute& editHostRecord() override;

    /// The arrow type.
    std::int32_t arrowType = 0;
    /// The two flag bytes of the arrow record.
    std::uint8_t recordFlag4 = 0;
    std::uint8_t recordFlag5 = 0;
    /// The size.
    double arrowSize = 0.1;
    /// A linear dimension's marker byte.
    std::uint8_t extraValue = 30;
    /// A linear dimension's marker flags.
    bool extraFlag1 = false;
    bool extraFlag2 = false;

private:
    API::Attribute record;
    Pen pen;
};

}  // namespace orvanta
