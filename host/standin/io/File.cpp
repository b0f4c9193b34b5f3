/*
 * Wraps one POSIX file descriptor for a Location. Construction checks the path and, depending on
 * OnNotFound, creates an empty file, recording the outcome in status_ without opening it; Open
 * then picks flags from the mode and stores descriptor_ and mode_, which ReadBin, WriteBin and
 * SetDataLength check before touching the file. Close and the destructor release the descriptor,
 * and position and length calls go straight to lseek, fstat and stat.
 */
#include "host/io/File.h"

#include "host/io/Folder.h"
#include "host/io/Name.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IO {

File::File(const Location& location, OnNotFound onNotFound) : location_(location)
{
    make(onNotFound);
}

// The Name is turned into plain text and handled like a string name.
File::File(const Folder& folder, const Name& name, OnNotFound onNotFound)
    : File(folder, std::string(name.ToString().ToCStr().c_str()), onNotFound)
{
}

File::File(const Folder& folder, const std::string& name, OnNotFound onNotFound) : location_(folder.GetLocation())
{
    // A folder in error passes its status on and no path is built.
    if (folder.GetStatus() != Ok) {
        status_ = folder.GetStatus();
        return;
    }
    status_ = location_.AppendToLocal(name);
    if (status_ == Ok)
        make(onNotFound);
}

File::~File()
{
    if (IsOpen())
        ::close(descriptor_);
}

void File::make(OnNotFound onNotFound)
{
    if (location_.IsEmpty()) {
        status_ = ErrEmptyLocation;
        return;
    }
    const char* path = location_.GetNativePath().c_str();
    struct stat info {};
    // CreateNew leaves the test to the exclusive open below, which no other maker can pass between.
    if (onNotFound != CreateNew) {
        // An existing path is accepted unless it is a directory; a missing one is an error except
        // under Create.
        if (::stat(path, &info) == 0) {
            status_ = S_ISDIR(info.st_mode) ? ErrNotAFile : Ok;
            return;
        }
        if (errno != ENOENT || onNotFound != Create) {
            status_ = ErrorFromErrno(errno);
            return;
        }
    }
    // No file is made inside a folder without write permission bits.
    if (FileSystem::IsParentLocked(location_)) {
        status_ = ErrAccessDenied;
        return;
    }
    // O_EXCL makes the open fail with EEXIST if the path already exists; the 0666 mode is reduced
    // by the process umask.
    const int descriptor = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        status_ = ErrorFromErrno(errno);
        return;
    }
    ::close(descriptor);
    // The new empty file is closed at once; the File stays unopened until Open.
    status_ = Ok;
}

ErrCode File::GetStatus() const
{
    // A closed File with no recorded error looks at the disk again on each call, so a later
    // deletion or replacement by a directory is reported.
    if (status_ != Ok || IsOpen())
        return status_;
    struct stat info {};
    if (::stat(location_.GetNativePath().c_str(), &info) != 0)
        return ErrorFromErrno(errno);
    return S_ISDIR(info.st_mode) ? ErrNotAFile : Ok;
}

ErrCode File::GetLocation(Location* location) const
{
    if (location != nullptr)
        *location = location_;
    return location_.IsEmpty() ? ErrEmptyLocation : Ok;
}

ErrCode File::GetModificationTime(FileTime* time) const
{
    return FileSystem::GetModificationTime(location_, time);
}

ErrCode File::Open(OpenMode mode, FileSystem::AccessDeniedTreatment)
{
    if (IsOpen())
        return ErrAlreadyOpen;
    if (location_.IsEmpty())
        return ErrEmptyLocation;
    int flags = O_CLOEXEC;
    switch (mode) {
    case ReadMode:
        flags |= O_RDONLY;
        break;
    case WriteMode:
        flags |= O_WRONLY;
        break;
    case AppendMode:
        flags |= O_WRONLY | O_APPEND;
        break;
    case ReadWriteMode:
        flags |= O_RDWR;
        break;
    default:
        return ErrBadParameter;
    }
    struct stat info {};
    // The directory test comes first because POSIX lets a directory be opened read-only.
    if (::stat(location_.GetNativePath().c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return ErrNotAFile;
    // Write modes are refused when the file has no write permission bits. Open never creates, so
    // the file must already exist, and WriteMode does not truncate.
    if (mode != ReadMode && FileSystem::IsLocked(location_))
        return ErrAccessDenied;
    const int descriptor = ::open(location_.GetNativePath().c_str(), flags);
    if (descriptor < 0)
        return ErrorFromErrno(errno);
    descriptor_ = descriptor;
    mode_ = mode;
    return Ok;
}

ErrCode File::Close()
{
    if (!IsOpen())
        return ErrNotOpen;
    const int result = ::close(descriptor_);
    // descriptor_ is cleared whatever close returns, so the descriptor is not closed again.
    descriptor_ = -1;
    return result == 0 ? Ok : ErrorFromErrno(errno);
}

ErrCode File::GetPosition(std::uint64_t* position) const
{
    if (!IsOpen())
        return ErrNotOpen;
    const off_t offset = ::lseek(descriptor_, 0, SEEK_CUR);
    if (offset < 0)
        return ErrorFromErrno(errno);
    if (position != nullptr)
        *position = static_cast<std::uint64_t>(offset);
    return Ok;
}

ErrCode File::SetPosition(std::uint64_t position)
{
    if (!IsOpen())
        return ErrNotOpen;
    // Positions above INT64_MAX would turn negative as off_t; seeking past the end is allowed.
    if (position > static_cast<std::uint64_t>(INT64_MAX))
        return ErrBadPosition;
    return ::lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) < 0 ? ErrBadPosition : Ok;
}

ErrCode File::GetDataLength(std::uint64_t* length) const
{
    struct stat info {};
    // Works open or closed: an open file is measured through its descriptor, a closed one by path.
    const int result = IsOpen() ? ::fstat(descriptor_, &info) : ::stat(location_.GetNativePath().c_str(), &info);
    if (result != 0)
        return ErrorFromErrno(errno);
    if (length != nullptr)
        *length = static_cast<std::uint64_t>(info.st_size);
    return Ok;
}

ErrCode File::SetDataLength(std::uint64_t length)
{
    if (!IsOpen())
        return ErrNotOpen;
    if (mode_ == ReadMode)
        return ErrAccessDenied;
    // Can both shrink and extend the file.
    return ::ftruncate(descriptor_, static_cast<off_t>(length)) == 0 ? Ok : ErrorFromErrno(errno);
}

ErrCode File::ReadBin(char* buffer, std::uint64_t count, std::uint64_t* read)
{
    // *read is zeroed first, so an error return reports no bytes even after a partial read.
    if (read != nullptr)
        *read = 0;
    if (!IsOpen())
        return ErrNotOpen;
    if (mode_ == WriteMode || mode_ == AppendMode)
        return ErrAccessDenied;
    if (buffer == nullptr && count > 0)
        return ErrBadParameter;
    std::uint64_t total = 0;
    // Loops over short reads and interrupted calls until count bytes arrive or end of file; a
    // short total at end of file still returns Ok.
    while (total < count) {
        const ssize_t got = ::read(descriptor_, buffer + total, count - total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ErrReadFailed;
        }
        if (got == 0)
            break;
        total += static_cast<std::uint64_t>(got);
    }
    if (read != nullptr)
        *read = total;
    return Ok;
}

ErrCode File::WriteBin(const char* bytes, std::uint64_t count, std::uint64_t* written)
{
    if (written != nullptr)
        *written = 0;
    if (!IsOpen())
        return ErrNotOpen;
    if (mode_ == ReadMode)
        return ErrAccessDenied;
    if (bytes == nullptr && count > 0)
        return ErrBadParameter;
    std::uint64_t total = 0;
    // write may take fewer bytes than asked; the loop resumes after each partial write and retries
    // when interrupted.
    while (total < count) {
        const ssize_t put = ::write(descriptor_, bytes + total, count - total);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return ErrWriteFailed;
        }
        total += static_cast<std::uint64_t>(put);
    }
    if (written != nullptr)
        *written = total;
    return Ok;
}

ErrCode File::Skip(std::uint64_t count, std::uint64_t* skipped)
{
    if (skipped != nullptr)
        *skipped = 0;
    std::uint64_t position = 0;
    std::uint64_t length = 0;
    ErrCode result = GetPosition(&position);
    if (result == Ok)
        result = GetDataLength(&length);
    if (result != Ok)
        return result;
    // The step is clamped to the bytes left: at 90 of 100 with count 25 it moves 10, and at or
    // past the end it moves 0.
    const std::uint64_t step = position >= length ? 0 : (length - position < count ? length - position : count);
    result = SetPosition(position + step);
    if (result == Ok && skipped != nullptr)
        *skipped = step;
    return result;
}

ErrCode File::Flush()
{
    if (!IsOpen())
        return ErrNotOpen;
    // Writes go straight to the system; nothing is held here.
    return Ok;
}

}  // namespace IO
