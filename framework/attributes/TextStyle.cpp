/*
 * Holds a text style value: font, pen, colour, size, style and effect bits, and four settings. It
 * is built from values or from note and text-run records and written back to them. Through a host
 * request it measures a line's length.
 */
#include "attributes/TextStyle.h"

#include "runtime/Host.h"

#include <cmath>
#include <cstring>

namespace orvanta {

namespace {

AttributeLink linkOf(std::int16_t index, attribute_id type)
{
    return AttributeLink(index, type);
}

}  // namespace

TextStyle::TextStyle() : Attribute(AttributeLink(), AttributeType::None)
{
    // Every constructor starts here: empty link, type None, zero-filled record.
    API::clearAttribute(record);
}

TextStyle::TextStyle(std::int32_t style, double size) : TextStyle()
{
    // The style is cut to its low 16 bits.
    styleBits = static_cast<std::uint16_t>(style);
    this->size = size;
}

TextStyle::TextStyle(std::int32_t style, const Colour& colour) : TextStyle()
{
    styleBits = static_cast<std::uint16_t>(style);
    this->colour = colour;
}

TextStyle::TextStyle(const Font& font, const Pen& pen) : TextStyle()
{
    this->font = font;
    this->pen = pen;
}

TextStyle::TextStyle(const API::NoteRecord& note) : TextStyle()
{
    // Pen and font come from the record's 16-bit indices; their records are read on first use.
    pen = Pen(linkOf(note.pen, AttributeType::Pen));
    font = Font(linkOf(note.font, AttributeType::Font));
    size = note.size;
}

TextStyle::TextStyle(const API::TextRunRecord& run) : TextStyle()
{
    pen = Pen(linkOf(run.pen, AttributeType::Pen));
    font = Font(linkOf(run.font, AttributeType::Font));
    styleBits = run.styleBits;
    effectBits = run.effectBits;
    size = run.size;
}

TextStyle::TextStyle(const TextStyle& other) = default;

TextStyle& TextStyle::operator=(const TextStyle& other) = default;

TextStyle::~TextStyle() = default;

bool TextStyle::operator==(const TextStyle& other) const
{
    // Every field counts, so two styles with equal fonts and pens but different settings differ.
    return getIndex() == other.getIndex() && font == other.font && pen == other.pen && colour == other.colour &&
           size == other.size && setting2 == other.setting2 && setting1 == other.setting1 &&
           setting3 == other.setting3 && setting4 == other.setting4 && styleBits == other.styleBits &&
           effectBits == other.effectBits;
}

std::int32_t TextStyle::getSizeInPoints() const
{
    // Size is divided by MillimetresPerPoint and rounded to nearest, with halves going up.
    return static_cast<std::int32_t>(std::floor(size / MillimetresPerPoint + 0.5));
}

void TextStyle::setFont(const Font& value)
{
    font = value;
}

void TextStyle::setPen(const Pen& value)
{
    pen = value;
    // The colour follows the new pen's colour; setting the colour alone leaves the pen as it is.
    colour = pen.getColour();
}

void TextStyle::setStyleBit(std::uint16_t bit, bool on)
{
    // Example: bits 0x0001 with bit 0x0004 turned on give 0x0005; turned off again they give
    // 0x0001.
    styleBits = on ? static_cast<std::uint16_t>(styleBits | bit) : static_cast<std::uint16_t>(styleBits & ~bit);
}

void TextStyle::reset()
{
    *this = TextStyle();
}

void TextStyle::writeNote(API::NoteRecord& note) const
{
    // Indices are narrowed to the record's 16-bit fields.
    note.pen = static_cast<std::int16_t>(pen.getIndex());
    note.font = static_cast<std::int16_t>(font.getIndex());
    note.size = size;
}

void TextStyle::writeRun(API::TextRunRecord& run, std::int32_t start, std::int32_t length) const
{
    // Zeroes the whole run so fields not set below are 0.
    std::memset(&run, 0, sizeof run);
    run.start = start;
    run.length = length;
    run.pen = static_cast<std::int16_t>(pen.getIndex());
    run.styleBits = styleBits;
    run.font = static_cast<std::int16_t>(font.getIndex());
    run.effectBits = effectBits;
    run.size = size;
}

double TextStyle::getLineLength(const String& text, std::int16_t lineIndex) const
{
    // Empty text answers 0 without calling the host.
    if (text.isEmpty())
        return 0.0;
    API::TextLineLengthRequest request;
    std::memset(&request, 0, sizeof request);
    request.lineIndex = lineIndex;
    request.lineGiven = lineIndex != 0;
    request.font = static_cast<std::int16_t>(font.getIndex());
    request.styleBits = styleBits;
    // setting4 is sent as the slant.
    request.slant = setting4;
    request.size = size;
    request.text = text.cStr();
    double length = 0.0;
    // Any host error answers 0, the same as empty text.
    if (Host::call<Requests::GetTextLineLength>(&request, &length) != API::NoError)
        return 0.0;
    return length;
}

TextStyle* TextStyle::clone() const
{
    return new TextStyle(*this);
}

}  // namespace orvanta
