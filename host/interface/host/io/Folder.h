#pragma once

// The host's folder object: a folder at a location, found or created when made.

#include "host/io/ErrorCodes.h"
#include "host/io/FileSystem.h"
#include "host/io/Location.h"

#include <string>

namespace IO {

class Name;

class Folder {
public:
    /// What to do when the folder does not exist.
    enum OnNotFound : std::int32_t { Fail = 0, Create = 1 };

    /// A folder at location; with Create a missing folder is made (its parent
    /// must exist). The outcome is kept as the status.
    explicit Folder(const Location& location, OnNotFound onNotFound = Fail);
    /// The folder of a name inside parent.
    Folder(const Folder& parent, const Name& name, OnNotFound onNotFound = Fail);
    /// The same with a UTF-8 name.
    Folder(const Folder& parent, const std::string& name, OnNotFound onNotFound = Fail);

    /// Answers the outcome of making the folder; once made, ErrNotFound when
    /// the folder has since gone (Ok: it exists).
    ErrCode GetStatus() const;
    /// Gives the folder's location.
    ErrCode GetLocation(Location* location) const;
    /// Answers the folder's location.
    const Location& GetLocation() const { return location_; }
    /// Gives the folder's modification time.
    ErrCode GetModificationTime(FileTime* time) const;

private:
    void make(OnNotFound onNotFound);

    Location location_;
    ErrCode status_ = Ok;
};

}  // namespace IO
