/*
 * Wraps a host IO::Folder held in a unique_ptr and stores the host's result of each host call in
 * the inherited status field. Constructors and setLocation each build a fresh host folder. Only
 * the location, path and parent-and-name constructors can make a missing folder; copies reopen the
 * source's location without making it. Searching is passed to a FileNameFinder, and getSubfolder
 * and createFile hand newly made objects to the caller.
 */
#include "foundation/Directory.h"

#include "foundation/DataFile.h"
#include "foundation/FileNameFinder.h"
#include "host/gsroot/TimeRecord.h"
#include "host/io/FileSystem.h"

#include <string>

namespace orvanta {

namespace {

// The flag is converted by a plain cast, so its number reaches the host unchanged.
std::unique_ptr<IO::Folder> makeFolder(const IO::Location& location, std::int32_t onNotFound)
{
    return std::make_unique<IO::Folder>(location, static_cast<IO::Folder::OnNotFound>(onNotFound));
}

}  // namespace

Directory::Directory() = default;

Directory::Directory(const IO::Location& location, std::int32_t onNotFound) : folder(makeFolder(location, onNotFound))
{
    status = folder->GetStatus();
}

Directory::Directory(const String& path, std::int32_t onNotFound) : Directory(IO::Location(path.cStr()), onNotFound) {}

Directory::Directory(const Directory& parent, const String& name, std::int32_t onNotFound)
{
    // With an empty parent the folder is built from the empty location, so after this constructor
    // a host folder is always held and its host status is taken.
    if (parent.folder == nullptr) {
        folder = makeFolder(IO::Location(), onNotFound);
    } else {
        folder = std::make_unique<IO::Folder>(*parent.folder, std::string(name.cStr()),
                                              static_cast<IO::Folder::OnNotFound>(onNotFound));
    }
    status = folder->GetStatus();
}

Directory::Directory(const IO::Folder& hostFolder) : Directory(hostFolder.GetLocation(), FailWhenMissing) {}

// File's copy gives the source's status. When the source has a folder, the new host folder's
// status replaces it; otherwise this stays an empty Directory.
Directory::Directory(const Directory& other) : File(other)
{
    if (other.folder != nullptr) {
        folder = makeFolder(other.folder->GetLocation(), FailWhenMissing);
        status = folder->GetStatus();
    }
}

Directory& Directory::operator=(const Directory& other)
{
    if (this == &other)
        return *this;
    File::operator=(other);
    // The old host folder is dropped before copying, so an empty source leaves this Directory
    // empty as well.
    folder.reset();
    if (other.folder != nullptr) {
        folder = makeFolder(other.folder->GetLocation(), FailWhenMissing);
        status = folder->GetStatus();
    }
    return *this;
}

Directory::~Directory() = default;

Directory* Directory::clone() const
{
    return new Directory(*this);
}

bool Directory::exists() const
{
    if (folder == nullptr)
        return false;
    // status is mutable, so this const query refreshes it with the host's current answer.
    status = folder->GetStatus();
    return status == IO::Ok;
}

bool Directory::isFolder() const
{
    return true;
}

IO::Location Directory::getLocation() const
{
    return folder == nullptr ? IO::Location() : folder->GetLocation();
}

DateTime Directory::getModificationTime() const
{
    DateTime result;
    if (folder == nullptr)
        return result;
    IO::FileTime time = 0;
    status = folder->GetModificationTime(&time);
    GSTimeRecord record;
    // The result changes only when the host gives the time and can turn it into a local record.
    // The DateTime takes the machine's current UTC offset, not the offset in force at that time.
    if (status == IO::Ok && TIGetTimeRecord(time, &record, TI_LOCAL_TIME) == TI_NO_ERROR)
        result = DateTime(record);
    return result;
}

void Directory::setLocation(const IO::Location& location)
{
    folder.reset();
    folder = makeFolder(location, FailWhenMissing);
    status = folder->GetStatus();
}

bool Directory::findFile(const String& pattern, bool matchFiles, bool recursive) const
{
    FileNameFinder finder;
    return finder.find(*this, pattern, matchFiles, recursive);
}

bool Directory::remove()
{
    // Without a folder, the empty location goes to the host, and the host's answer becomes the
    // status.
    status = IO::FileSystem::Delete(getLocation(), IO::FileSystem::Safe, IO::FileSystem::Fail);
    return status == IO::Ok;
}

const IO::Folder* Directory::getFolder() const
{
    return folder.get();
}

Directory* Directory::getSubfolder(const String& name) const
{
    // The sub-folder is made when missing. If it still does not exist, the unique_ptr deletes it
    // and null is answered.
    auto subfolder = std::make_unique<Directory>(*this, name, CreateWhenMissing);
    return subfolder->exists() ? subfolder.release() : nullptr;
}

DataFile* Directory::createFile(const String& name, std::int32_t mode, std::int32_t& outStatus,
                                const String& extension) const
{
    outStatus = IO::Ok;
    // This is the index of the last character that is not a dot, negative when name is empty or
    // all dots. For "notes.." it is 4, so fileName becomes "notes", and with extension "txt" it
    // becomes "notes.txt".
    const std::int32_t last = name.findLastNotOf(".");
    if (last < 0) {
        outStatus = IO::ErrBadName;
        return nullptr;
    }
    String fileName = name.substring(0, last + 1);
    // Windows drops a trailing dot from file names; do the same for an empty extension.
    if (!extension.isEmpty()) {
        fileName += ".";
        fileName += extension;
    }
    auto file = std::make_unique<DataFile>(*this, fileName, mode, DataFile::CreateWhenMissing);
    // The host's result reaches the caller even when null is answered. On success the file is
    // closed before ownership passes to the caller.
    outStatus = file->getStatus();
    if (!file->exists())
        return nullptr;
    file->close();
    return file.release();
}

}  // namespace orvanta
