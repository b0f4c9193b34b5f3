#pragma once

// The host's file-system location: an absolute path made of local names.
// Path texts are UTF-8 with the host's separator.

#include "host/io/ErrorCodes.h"

#include <string>

namespace IO {

class Name;

class Location {
public:
    /// The host's path separator.
    static constexpr char Separator = '/';

    /// Makes the empty location.
    Location() = default;
    /// Makes the location of a path text; a relative text is taken from the
    /// current folder, an empty or null text gives the empty location.
    explicit Location(const char* path);
    /// The same from a std::string.
    explicit Location(const std::string& path);

    /// Answers true when the location names nothing.
    bool IsEmpty() const { return path_.empty(); }
    /// Gives the last local name; ErrEmptyLocation when empty, ErrBadName at the root.
    ErrCode GetLastLocalName(std::string* name) const;
    /// Gives the last local name as a host Name.
    ErrCode GetLastLocalName(Name* name) const;
    /// Removes the last local name; ErrBadName at the root, ErrEmptyLocation when empty.
    ErrCode DeleteLastLocalName();
    /// Appends one local name; ErrBadName for an empty name, ".", ".." or a
    /// name holding the separator or a NUL.
    ErrCode AppendToLocal(const std::string& name);
    /// Appends one local name given as a host Name.
    ErrCode AppendToLocal(const Name& name);
    /// Gives the path text; ErrEmptyLocation when empty.
    ErrCode ToPath(std::string* path) const;
    /// Gives the "file://" URL text with reserved bytes percent-encoded;
    /// ErrEmptyLocation when empty.
    ErrCode ToURL(std::string* url) const;
    /// Answers the native path (empty for the empty location).
    const std::string& GetNativePath() const { return path_; }

    /// Answers true when both name the same path.
    bool operator==(const Location& other) const { return path_ == other.path_; }
    /// Answers true when the paths differ.
    bool operator!=(const Location& other) const { return path_ != other.path_; }
    /// Answers true when other is this location or lies inside it; false
    /// when either is empty.
    bool IsAncestorOf(const Location& other) const;

    /// Answers true when the text is usable as one local name.
    static bool IsValidLocalName(const std::string& name);

private:
    std::string path_;
};

}  // namespace IO
