#pragma once

// One line of a delimited text: its fields in order. The record owns them.

#include "foundation/Containers.h"
#include "foundation/String.h"
#include "parameters/TextField.h"

#include <cstddef>

namespace orvanta {

/// A line of text fields.
class TextRecord : public Vector<TextField> {
public:
    /// An empty record with room for count fields (none made).
    explicit TextRecord(std::size_t count = 0);
    /// A record of one field holding text.
    explicit TextRecord(const String& text);
    /// A copy of every field.
    TextRecord(const TextRecord& other) = default;
    ~TextRecord() override;

    /// A new copy of every field, owned by the caller.
    virtual TextRecord* clone() const;
    /// Replaces the fields by the pieces of line that are each followed by
    /// delimiter; text after the last delimiter is not taken. Answers
    /// whether the record has fields (none without a delimiter in line, or
    /// with an empty delimiter).
    virtual bool split(const String& line, const String& delimiter);
    /// Answers the fields' texts separated by delimiter and ended by "\r\n";
    /// the empty text for a record without fields.
    virtual String join(const String& delimiter) const;
};

}  // namespace orvanta
