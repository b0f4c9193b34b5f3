/*
 * An owned, ordered list of files. Copies clone every entry, and lookups compare entries with
 * File's own equality. hasFolderWithin tests only the entries that are folders against a location.
 */
#include "project/FileList.h"

namespace orvanta {

// Delegates to the assignment operator, so a copy clones each entry just as assignment does.
FileList::FileList(const FileList& other)
{
    *this = other;
}

FileList& FileList::operator=(const FileList& other)
{
    if (this == &other)
        return *this;
    // The clones are collected apart and moved in only at the end, so a clone that throws leaves
    // this list as it was.
    std::vector<std::unique_ptr<File>> copies;
    for (const auto& file : other.files)
        copies.emplace_back(file->clone());
    files = std::move(copies);
    return *this;
}

FileList::~FileList() = default;

void FileList::append(std::unique_ptr<File> file)
{
    if (file != nullptr)
        files.push_back(std::move(file));
}

bool FileList::operator==(const FileList& other) const
{
    if (files.size() != other.files.size())
        return false;
    for (const auto& entry : files)
        if (!other.contains(*entry))
            return false;
    return true;
}

bool FileList::contains(const File& file) const
{
    for (const auto& entry : files)
        if (*entry == file)
            return true;
    return false;
}

bool FileList::hasFolderWithin(const File& file) const
{
    const IO::Location place = file.getLocation();
    for (const auto& entry : files)
        if (entry->isFolder() && place.IsAncestorOf(entry->getLocation()))
            return true;
    return false;
}

}  // namespace orvanta
