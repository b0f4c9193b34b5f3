#pragma once

// A file or folder name of the host's file system.

#include "host/gsroot/UniString.h"

namespace IO {

/// One name of a location (no separators), held as host text.
class Name {
public:
    /// The empty name.
    Name() = default;
    /// A name from host text.
    explicit Name(const GS::UniString& text);
    /// A name from a NUL-terminated UTF-8 text.
    explicit Name(const char* text);

    /// Answers the name's text.
    const GS::UniString& ToString() const;
    /// Answers whether the name has no character.
    bool IsEmpty() const;
    /// Answers whether the name has an extension (a "." that is not the first character).
    bool HasExtension() const;
    /// Answers the text after the last "." (empty without extension).
    GS::UniString GetExtension() const;
    /// Removes the extension and its ".".
    void DeleteExtension();
    /// Appends "." and extension.
    void AppendExtension(const GS::UniString& extension);

    /// Answers whether both names hold the same text.
    bool operator==(const Name& other) const;
    /// Answers whether the texts differ.
    bool operator!=(const Name& other) const;

private:
    GS::UniString text;
};

}  // namespace IO
