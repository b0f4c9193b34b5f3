#pragma once

// The style of a piece of text: pen, colour, font, style and effect bits and
// size, with three further settings. A value made from and written back into
// host text records; an Attribute of type code 0 whose link stays empty.

#include "host/api/AttributeRecords.h"
#include "attributes/Attribute.h"
#include "attributes/Colour.h"
#include "attributes/Font.h"
#include "attributes/Pen.h"

#include <cstdint>

namespace orvanta {

/// A text style.
class TextStyle : public Attribute {
public:
    /// Millimetres per typographic point.
    static constexpr double MillimetresPerPoint = 0.3527777777778;
    /// Style bits.
    static constexpr std::uint16_t Bold = 1;
    static constexpr std::uint16_t Italic = 2;
    static constexpr std::uint16_t Underline = 4;

    /// The default state: a new pen and font, opaque black, no style or
    /// effect bits, size 3 mm.
    TextStyle();
    /// The default state with the low 16 bits of style and a size in millimetres.
    TextStyle(std::int32_t style, double size);
    /// The default state with the low 16 bits of style and a colour.
    TextStyle(std::int32_t style, const Colour& colour);
    /// The default state with copies of font and pen (colour stays black).
    TextStyle(const Font& font, const Pen& pen);
    /// The style of a note record: its pen and font (current Specification)
    /// and size, black.
    explicit TextStyle(const API::NoteRecord& note);
    /// The style of a paragraph run: its pen, font, style bits, effect bits
    /// and size, black.
    explicit TextStyle(const API::TextRunRecord& run);
    TextStyle(const TextStyle& other);
    TextStyle& operator=(const TextStyle& other);
    ~TextStyle() override;

    /// Answers true when indices, font, pen, colour (within 0.00001), size,
    /// the settings and the style and effect bits all agree.
    bool operator==(const TextStyle& other) const;
    bool operator!=(const TextStyle& other) const { return !(*this == other); }

    /// Answers the style bits (1 bold, 2 italic, 4 underline).
    std::int32_t getStyle() const { return styleBits; }
    /// Answers the effect bits.
    std::uint16_t getEffects() const { return effectBits; }
    /// Answers the size in millimetres.
    double getSize() const { return size; }
    /// Answers the size in points: floor(size / 0.3527777777778 + 0.5).
    std::int32_t getSizeInPoints() const;
    /// Answers the colour.
    const Colour& getColour() const { return colour; }
    /// Answers the pen.
    const Pen& getPen() const { return pen; }
    /// Answers the font.
    const Font& getFont() const { return font; }

    /// Answers the first further 32-bit setting (6 unless set).
    std::int32_t getSetting1() const { return setting1; }
    /// Answers the second further 32-bit setting (0 unless set).
    std::int32_t getSetting2() const { return setting2; }
    /// Answers the further double setting (3.0 unless set).
    double getSetting3() const { return setting3; }

    /// Sets the style bits from the low 16 bits of value.
    void setStyle(std::int32_t value) { styleBits = static_cast<std::uint16_t>(value); }
    /// Sets the first further 32-bit setting.
    void setSetting1(std::int32_t value) { setting1 = value; }
    /// Sets the second further 32-bit setting.
    void setSetting2(std::int32_t value) { setting2 = value; }
    /// Sets the further double setting.
    void setSetting3(double value) { setting3 = value; }
    /// Sets the size in millimetres.
    void setSize(double value) { size = value; }
    /// Sets the effect bits.
    void setEffects(std::uint16_t value) { effectBits = value; }
    /// Sets the font.
    void setFont(const Font& value);
    /// Sets the pen and takes its colour (alpha 1).
    void setPen(const Pen& value);
    /// Sets the colour.
    void setColour(const Colour& value) { colour = value; }
    /// Sets or clears style bit 1.
    void setBold(bool on) { setStyleBit(Bold, on); }
    /// Sets or clears style bit 2.
    void setItalic(bool on) { setStyleBit(Italic, on); }
    /// Sets or clears style bit 4.
    void setUnderline(bool on) { setStyleBit(Underline, on); }
    /// Returns to the default state.
    void reset();

    /// Writes the pen's index, the font's index and the size into a note record.
    void writeNote(API::NoteRecord& note) const;
    /// Zero-fills run, then writes start, length, the pen's index, the style
    /// bits, the font's index, the effect bits and the size.
    void writeRun(API::TextRunRecord& run, std::int32_t start, std::int32_t length) const;
    /// Answers the host's length of line lineIndex of text in this style;
    /// 0 for an empty text or when the host fails.
    double getLineLength(const String& text, std::int16_t lineIndex) const;

    /// Answers a new copy, owned by the caller.
    TextStyle* clone() const override;
    /// Answers 0: not a host attribute.
    attribute_id getTypeCode() const override { return AttributeType::None; }
    /// Answers null: a text style is not stored in the host.
    API::Attribute* makeHostRecord() const override { return nullptr; }
    /// Answers null.
    API::AttributeDefMemo* makeHostMemo() const override { return nullptr; }
    /// Answers the style's own zero-filled header record.
    const API::Attribute& getHostRecord() const override { return record; }
    /// Answers the style's own header record.
    API::Attribute& editHostRecord() override { return record; }

private:
    void setStyleBit(std::uint16_t bit, bool on);

    API::Attribute record;
    Pen pen;
    Colour colour;
    Font font;
    std::uint16_t styleBits = 0;
    std::uint16_t effectBits = 0;
    std::int32_t setting1 = 6;
    std::int32_t setting2 = 0;
    double size = 3.0;
    double setting3 = 3.0;
    double setting4 = 0.0;
};

}  // namespace orvanta
