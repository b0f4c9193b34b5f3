/*
 * Keeps one field as text and converts it on demand. Every number getter runs the text through
 * readNumber, an input string stream, and the number setters write through an output string
 * stream. Text and numbers therefore round-trip only as far as the stream's formats allow.
 */
#include "parameters/TextField.h"

#include <sstream>

namespace orvanta {

namespace {

// A failed read leaves 0 in value, as the stream does.
template <class T>
void readNumber(const String& text, T& value)
{
    std::istringstream stream(text.cStr());
    // Out-of-range text fails as well. "70000" read as an unsigned 16-bit number fails and is then
    // reset to 0, not left at the stream's clamped maximum.
    value = T();
    stream >> value;
    if (stream.fail())
        value = T();
}

template <class T>
String writeNumber(T value)
{
    std::ostringstream stream;
    // The stream's default precision of 6 makes setDouble(1234567.0) write "1.23457e+06".
    stream << value;
    return String(stream.str().c_str());
}

}  // namespace

TextField::TextField(const String& text) : content(text) {}

TextField::~TextField() = default;

TextField* TextField::clone() const
{
    return new TextField(*this);
}

void TextField::getUShort(std::uint16_t& value) const
{
    readNumber(content, value);
}

void TextField::getText(String& value) const
{
    value = content;
}

void TextField::getDouble(double& value) const
{
    readNumber(content, value);
}

void TextField::getUInt(std::uint32_t& value) const
{
    readNumber(content, value);
}

void TextField::getInt(std::int32_t& value) const
{
    readNumber(content, value);
}

void TextField::getShort(std::int16_t& value) const
{
    readNumber(content, value);
}

void TextField::getBool(bool& value) const
{
    readNumber(content, value);
}

void TextField::setText(const String& value)
{
    content = value;
}

void TextField::setDouble(double value)
{
    content = writeNumber(value);
}

void TextField::setUInt(std::uint32_t value)
{
    content = writeNumber(value);
}

void TextField::setInt(std::int32_t value)
{
    content = writeNumber(value);
}

void TextField::setShort(std::int16_t value)
{
    content = writeNumber(value);
}

void TextField::setBool(bool value)
{
    content = String(value ? "1" : "0");
}

const String& TextField::text() const
{
    return content;
}

bool TextField::isEmpty() const
{
    return content.isEmpty();
}

}  // namespace orvanta
