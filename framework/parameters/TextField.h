#pragma once

// One field of a delimited text record, read and written as text or as a
// number. Numbers are read the way a standard stream reads them: leading
// blanks skipped, reading stops at the first character that does not belong
// to the number, and a text that is no number reads as 0.

#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// A field of a text record.
class TextField {
public:
    /// An empty field.
    TextField() = default;
    /// A field holding a copy of text.
    explicit TextField(const String& text);
    TextField(const TextField& other) = default;
    TextField& operator=(const TextField& other) = default;
    virtual ~TextField();

    /// A new copy, owned by the caller.
    virtual TextField* clone() const;
    /// Reads the text as an unsigned 16-bit number into value.
    virtual void getUShort(std::uint16_t& value) const;
    /// Copies the text into value.
    virtual void getText(String& value) const;
    /// Reads the text as a real number into value.
    virtual void getDouble(double& value) const;
    /// Reads the text as an unsigned 32-bit number into value.
    virtual void getUInt(std::uint32_t& value) const;
    /// Reads the text as a 32-bit number into value.
    virtual void getInt(std::int32_t& value) const;
    /// Reads the text as a 16-bit number into value.
    virtual void getShort(std::int16_t& value) const;
    /// Reads the digit 0 or 1 into value; anything else reads as false.
    virtual void getBool(bool& value) const;
    /// Replaces the text by a copy of value.
    virtual void setText(const String& value);
    /// Writes value with 6 significant digits.
    virtual void setDouble(double value);
    /// Writes value in decimal.
    virtual void setUInt(std::uint32_t value);
    /// Writes value in decimal.
    virtual void setInt(std::int32_t value);
    /// Writes value in decimal.
    virtual void setShort(std::int16_t value);
    /// Writes "1" or "0".
    virtual void setBool(bool value);
    /// Answers the text itself.
    virtual const String& text() const;
    /// Answers whether the text is empty.
    virtual bool isEmpty() const;

private:
    String content;
};

}  // namespace orvanta
