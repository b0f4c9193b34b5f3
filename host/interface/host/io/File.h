#pragma once

// The host's file object: a file at a location, opened and closed on demand,
// read and written at a current byte position.

#include "host/io/ErrorCodes.h"
#include "host/io/FileSystem.h"
#include "host/io/Location.h"

#include <cstdint>
#include <string>

namespace IO {

class Folder;
class Name;

class File {
public:
    /// What to do when the file does not exist. CreateNew makes it too, but
    /// only when nothing bears the name: the status is ErrAlreadyExists when
    /// something does, so of two callers making one name exactly one succeeds.
    enum OnNotFound : std::int32_t { Fail = 0, Create = 1, CreateNew = 2 };
    /// How the file is opened.
    enum OpenMode : std::int32_t { ReadMode = 0, WriteMode = 1, AppendMode = 2, ReadWriteMode = 3 };

    /// A file at location; with Create a missing file is made empty. The
    /// outcome is kept as the status (ErrNotAFile for a folder).
    explicit File(const Location& location, OnNotFound onNotFound = Fail);
    /// The file of a name inside folder.
    File(const Folder& folder, const Name& name, OnNotFound onNotFound = Fail);
    /// The same with a UTF-8 name.
    File(const Folder& folder, const std::string& name, OnNotFound onNotFound = Fail);
    /// Closes the file when it is open.
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// Answers the outcome of making the object; once made, ErrNotFound when
    /// the file has since gone (Ok: the file exists or is open).
    ErrCode GetStatus() const;
    /// Gives the file's location.
    ErrCode GetLocation(Location* location) const;
    /// Answers the file's location.
    const Location& GetLocation() const { return location_; }
    /// Gives the file's modification time.
    ErrCode GetModificationTime(FileTime* time) const;

    /// Opens the file at position 0; ErrAlreadyOpen when it is open.
    ErrCode Open(OpenMode mode, FileSystem::AccessDeniedTreatment treatment = FileSystem::Fail);
    /// Closes the file; ErrNotOpen when it is not open.
    ErrCode Close();
    /// Answers whether the file is open.
    bool IsOpen() const { return descriptor_ >= 0; }
    /// Answers the mode of the open file.
    OpenMode GetOpenMode() const { return mode_; }

    /// Gives the current byte position.
    ErrCode GetPosition(std::uint64_t* position) const;
    /// Moves to a byte position (beyond the end is allowed).
    ErrCode SetPosition(std::uint64_t position);
    /// Gives the file's length in bytes.
    ErrCode GetDataLength(std::uint64_t* length) const;
    /// Cuts or extends the file to length bytes.
    ErrCode SetDataLength(std::uint64_t length);
    /// Reads up to count bytes at the position; read gets how many were read
    /// (fewer only at the end of the file).
    ErrCode ReadBin(char* buffer, std::uint64_t count, std::uint64_t* read = nullptr);
    /// Writes count bytes at the position (ErrAccessDenied in read mode).
    ErrCode WriteBin(const char* bytes, std::uint64_t count, std::uint64_t* written = nullptr);
    /// Moves the position forward by up to count bytes, not beyond the end;
    /// skipped gets how many.
    ErrCode Skip(std::uint64_t count, std::uint64_t* skipped = nullptr);
    /// Hands held output to the system (writes are not held, so it only checks the file is open).
    ErrCode Flush();

private:
    void make(OnNotFound onNotFound);

    Location location_;
    ErrCode status_ = Ok;
    int descriptor_ = -1;
    OpenMode mode_ = ReadMode;
};

}  // namespace IO
