#include "project/FileList.h"

#include <string>

namespace orvanta {

namespace {

// Answers whether folder is path or one of the folders above it.
bool isAncestorOf(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.size() < folder.size() || path.compare(0, folder.size(), folder) != 0)
        return false;
    return path.size() == folder.size() || folder.back() == IO::Location::Separator ||
           path[folder.size()] == IO::Location::Separator;
}

}  // namespace

FileList::FileList(const FileList& other)
{
    *this = other;
}

FileList& FileList::operator=(const FileList& other)
{
    if (this == &other)
        return *this;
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

bool FileList::containsAncestor(const File& file) const
{
    const std::string path = file.getLocation().GetNativePath();
    for (const auto& entry : files)
        if (isAncestorOf(path, entry->getLocation().GetNativePath()))
            return true;
    return false;
}

}  // namespace orvanta
