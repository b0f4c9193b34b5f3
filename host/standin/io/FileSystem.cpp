/*
 * Static file-system helpers over Location, built on stat, lstat and std::filesystem. A folder
 * counts as locked when none of its write permission bits is set, and renaming or deleting inside
 * a locked parent is refused. Special locations are named subfolders of a host root, taken from
 * SetHostRoot or else from an environment variable, and are created on demand.
 */
#include "host/io/FileSystem.h"

#include "host/io/Name.h"

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace IO {

namespace {

std::string& hostRootOverride()
{
    // An empty string means no root has been set through SetHostRoot.
    static std::string root;
    return root;
}

std::string nameText(const Name& name)
{
    return std::string(name.ToString().ToCStr().c_str());
}

// Renames from to to, failing when to is taken. The host's rename never
// replaces an entry, even one made by another process after the caller
// looked: the system's no-replace rename does that in one step; where the
// file system lacks it, the looks before the call are all there is.
ErrCode renameWithoutReplacing(const std::string& from, const std::string& to)
{
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Ok;
    // Only a missing no-replace rename (EINVAL or ENOSYS) falls back; any other error, such as an
    // existing target, is returned.
    if (errno != EINVAL && errno != ENOSYS)
        return ErrorFromErrno(errno);
#endif
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return ErrorFromErrno(errno);
    return Ok;
}

}  // namespace

ErrCode FileSystem::Rename(const Location& location, const Name& newName, AccessDeniedTreatment treatment)
{
    return Rename(location, nameText(newName), treatment);
}

ErrCode FileSystem::Rename(const Location& location, const std::string& newName, AccessDeniedTreatment)
{
    if (location.IsEmpty())
        return ErrEmptyLocation;
    // newName must be a single valid component; the target swaps it for the last name of location.
    if (!Location::IsValidLocalName(newName))
        return ErrBadName;
    Location target = location;
    if (target.DeleteLastLocalName() != Ok)
        return ErrBadName;
    target.AppendToLocal(newName);
    // Renaming to the same name succeeds without touching the disk.
    if (target == location)
        return Ok;
    // Checks run in order: source present, target free, parent writable; Exists uses lstat, so a
    // dangling symbolic link counts as present.
    if (!Exists(location))
        return ErrNotFound;
    if (Exists(target))
        return ErrAlreadyExists;
    if (IsParentLocked(location))
        return ErrAccessDenied;
    return renameWithoutReplacing(location.GetNativePath(), target.GetNativePath());
}

ErrCode FileSystem::Delete(const Location& location, DataSafety, AccessDeniedTreatment)
{
    if (location.IsEmpty())
        return ErrEmptyLocation;
    std::error_code error;
    const std::filesystem::path path(location.GetNativePath());
    // symlink_status finds a link itself, dangling or not, so a link is removed rather than its
    // target; the error_code overloads report failures instead of throwing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return ErrNotFound;
    if (IsParentLocked(location))
        return ErrAccessDenied;
    // remove_all also deletes a folder's whole contents.
    std::filesystem::remove_all(path, error);
    return error ? ErrorFromErrno(error.value()) : Ok;
}

ErrCode FileSystem::GetSpecialLocation(std::int32_t id, Location* location)
{
    const std::string folderName = GetSpecialFolderName(id);
    // Unknown ids give no folder name.
    if (folderName.empty())
        return ErrBadParameter;
    const std::string root = GetHostRoot();
    if (root.empty())
        return ErrNoRoot;
    Location result(root);
    result.AppendToLocal(folderName);
    std::error_code error;
    // Missing folders on the way are created; a path that exists as something other than a folder
    // fails IsFolder.
    std::filesystem::create_directories(result.GetNativePath(), error);
    if (error || !IsFolder(result))
        return error ? ErrorFromErrno(error.value()) : ErrNotAFolder;
    // location is written only on success.
    if (location != nullptr)
        *location = result;
    return Ok;
}

ErrCode FileSystem::GetModificationTime(const Location& location, FileTime* time)
{
    if (location.IsEmpty())
        return ErrEmptyLocation;
    struct stat info {};
    if (::stat(location.GetNativePath().c_str(), &info) != 0)
        return ErrorFromErrno(errno);
    // Whole seconds from st_mtime.
    if (time != nullptr)
        *time = static_cast<FileTime>(info.st_mtime);
    return Ok;
}

bool FileSystem::Exists(const Location& location)
{
    struct stat info {};
    return !location.IsEmpty() && ::lstat(location.GetNativePath().c_str(), &info) == 0;
}

bool FileSystem::IsFolder(const Location& location)
{
    struct stat info {};
    // Unlike Exists, stat follows links, so a link to a folder counts as a folder.
    return !location.IsEmpty() && ::stat(location.GetNativePath().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileSystem::IsLocked(const Location& location)
{
    struct stat info {};
    // A path that cannot be stat-ed is not locked.
    return !location.IsEmpty() && ::stat(location.GetNativePath().c_str(), &info) == 0 &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool FileSystem::IsParentLocked(const Location& location)
{
    Location parent = location;
    // A location with no last name to remove has no parent and is never locked.
    return parent.DeleteLastLocalName() == Ok && IsLocked(parent);
}

void FileSystem::SetHostRoot(const std::string& path)
{
    hostRootOverride() = path;
}

std::string FileSystem::GetHostRoot()
{
    // A root set through SetHostRoot wins over the environment; an unset variable gives an empty
    // root, which GetSpecialLocation reports as ErrNoRoot.
    if (!hostRootOverride().empty())
        return hostRootOverride();
    const char* fromEnvironment = std::getenv("ORVANTA_HOST_ROOT");
    return fromEnvironment == nullptr ? std::string() : std::string(fromEnvironment);
}

std::string FileSystem::GetSpecialFolderName(std::int32_t id)
{
    switch (id) {
    case ApplicationFolder:
        return "Application";
    case UserPreferences:
        return "Preferences";
    case TemporaryFolder:
        return "Temporary";
    case UserDocuments:
        return "Documents";
    case ApplicationSupport:
        return "Application Support";
    case UserReports:
        return "Reports";
    case SharedPreferences:
        return "Shared Preferences";
    case UserDesktop:
        return "Desktop";
    default:
        return std::string();
    }
}

}  // namespace IO
