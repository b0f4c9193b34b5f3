#pragma once

// An entry of the host file system: the base of folders (Directory) and files
// with contents (DataFile). File-system failures never throw: the host's
// status code of the last call is kept (getStatus) and the operation answers
// false, an empty text or none.

#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "host/io/Location.h"

#include <cstdint>

namespace orvanta {

class File {
public:
    /// An entry with status 0.
    File() = default;
    /// Copies the status.
    File(const File& other) = default;
    /// Copies the status.
    File& operator=(const File& other) = default;
    /// Ends the entry; the entry on disk stays.
    virtual ~File();

    /// A new entry of the same class for the same location, owned by the caller.
    virtual File* clone() const = 0;
    /// Answers the last name of the location, the one above it when the last
    /// is "rfs", without its extension when withoutExtension is set; empty
    /// when the host cannot give it.
    virtual String getName(bool withoutExtension = false) const;
    /// Answers the extension of the last name; empty when there is none.
    virtual String getExtension() const;
    /// Answers an empty String.
    virtual String getExtraText() const;
    /// Answers the full path; a folder's ends with the separator. Empty when
    /// the host cannot make a path.
    virtual String getPath() const;
    /// Answers the "file://" URL; a folder's ends with "/". Empty when the
    /// host cannot make one.
    virtual String getURL() const;
    /// Answers the host status code of the last host call (0: no error).
    virtual std::int32_t getStatus() const;
    /// Answers whether the entry exists.
    virtual bool exists() const = 0;
    /// Answers whether the entry is a folder.
    virtual bool isFolder() const = 0;
    /// Answers the host location (empty when there is none).
    virtual IO::Location getLocation() const = 0;
    /// Answers the modification time; the empty DateTime when the host cannot give it.
    virtual DateTime getModificationTime() const = 0;
    /// Renames the entry in its folder; answers whether the host did (status).
    virtual bool rename(const String& newName);
    /// Re-points the entry to the location of a path text.
    virtual void setPath(const String& path);
    /// Re-points the entry to a location.
    virtual void setLocation(const IO::Location& location) = 0;

    /// Answers whether both locations have the same URL text.
    bool operator==(const File& other) const;
    /// Answers whether the locations differ.
    bool operator!=(const File& other) const { return !(*this == other); }
    /// Answers whether both entries have the same path text.
    bool isSamePath(const File& other) const;
    /// Gives the built-in Users group full access on Windows. This host's
    /// files keep their permissions: it does nothing, so no entry is ever
    /// opened wider than its owner made it.
    void grantUsersFullAccess() const;

    /// Answers the host's path separator.
    static char getSeparator() { return IO::Location::Separator; }

protected:
    /// The status code of the last host call.
    mutable std::int32_t status = 0;
};

}  // namespace orvanta
