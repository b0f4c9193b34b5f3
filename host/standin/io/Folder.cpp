/*
 * Folder binds a Location to a directory on disk. During construction make decides whether the
 * folder exists, is created or has failed, unless a failed parent or a bad appended name has
 * already set the status. The stored status records only that first outcome. GetStatus checks the
 * disk again, so a folder removed later reports an error.
 */
#include "host/io/Folder.h"

#include "host/io/Name.h"

#include <cerrno>
#include <sys/stat.h>

namespace IO {

Folder::Folder(const Location& location, OnNotFound onNotFound) : location_(location)
{
    make(onNotFound);
}

Folder::Folder(const Folder& parent, const Name& name, OnNotFound onNotFound)
    : Folder(parent, std::string(name.ToString().ToCStr().c_str()), onNotFound)
{
}

Folder::Folder(const Folder& parent, const std::string& name, OnNotFound onNotFound) : location_(parent.location_)
{
    // A failed parent passes its error on without touching the disk.
    if (parent.GetStatus() != Ok) {
        status_ = parent.GetStatus();
        return;
    }
    status_ = location_.AppendToLocal(name);
    if (status_ == Ok)
        make(onNotFound);
}

void Folder::make(OnNotFound onNotFound)
{
    if (location_.IsEmpty()) {
        status_ = ErrEmptyLocation;
        return;
    }
    struct stat info {};
    if (::stat(location_.GetNativePath().c_str(), &info) == 0) {
        status_ = S_ISDIR(info.st_mode) ? Ok : ErrNotAFolder;
        return;
    }
    // Only a missing entry with Create requested goes on to mkdir; any other stat failure is
    // mapped from errno.
    if (errno != ENOENT || onNotFound != Create) {
        status_ = ErrorFromErrno(errno);
        return;
    }
    if (FileSystem::IsParentLocked(location_)) {
        status_ = ErrAccessDenied;
        return;
    }
    // The permission bits are still reduced by the process umask.
    status_ = ::mkdir(location_.GetNativePath().c_str(), 0777) == 0 ? Ok : ErrorFromErrno(errno);
}

ErrCode Folder::GetStatus() const
{
    if (status_ != Ok)
        return status_;
    struct stat info {};
    if (::stat(location_.GetNativePath().c_str(), &info) != 0)
        return ErrorFromErrno(errno);
    return S_ISDIR(info.st_mode) ? Ok : ErrNotAFolder;
}

ErrCode Folder::GetLocation(Location* location) const
{
    if (location != nullptr)
        *location = location_;
    return location_.IsEmpty() ? ErrEmptyLocation : Ok;
}

ErrCode Folder::GetModificationTime(FileTime* time) const
{
    return FileSystem::GetModificationTime(location_, time);
}

}  // namespace IO
