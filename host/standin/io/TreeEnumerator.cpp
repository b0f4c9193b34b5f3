/*
 * TreeEnumerator walks a folder tree depth first and reports each entry through overridable hooks
 * whose defaults accept everything. Do resets the run state. walk then lists a folder, sorts its
 * entries by name and, for each one, calls EntryFilter followed by FileFound, OtherEntryFound, or
 * EnterFolder, FolderEntered, a recursive walk and FolderLeft. Stop sets a flag that the loop
 * checks between these calls. A process-wide switch set by RestrictLinkExtensions stops symbolic
 * links from being followed.
 */
#include "host/io/TreeEnumerator.h"

#include "host/io/Name.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace IO {

namespace {

bool& linksRestricted()
{
    static bool restricted = false;
    return restricted;
}

enum class EntryKind { File, Folder, Other };

struct Entry {
    std::string name;
    EntryKind kind;
};

}  // namespace

void RestrictLinkExtensions()
{
    linksRestricted() = true;
}

bool AreLinkExtensionsRestricted()
{
    return linksRestricted();
}

// The root's location and status are read once here, so Do does not see later changes to the root
// folder's status.
TreeEnumerator::TreeEnumerator(const Folder& root) : root_(root.GetLocation()), rootStatus_(root.GetStatus()) {}

TreeEnumerator::~TreeEnumerator() = default;

ErrCode TreeEnumerator::Do()
{
    stopped_ = false;
    error_ = Ok;
    visited_.clear();
    parents_.clear();
    if (rootStatus_ != Ok)
        return rootStatus_;
    walk(root_);
    parents_.clear();
    return error_;
}

void TreeEnumerator::Stop()
{
    stopped_ = true;
}

const Folder& TreeEnumerator::GetParent() const
{
    static const Folder none{Location()};
    return parents_.empty() ? none : *parents_.back();
}

bool TreeEnumerator::EntryFilter(const Name&, bool)
{
    return true;
}

bool TreeEnumerator::FileFound(const Name&)
{
    return true;
}

bool TreeEnumerator::EnterFolder(const Name&)
{
    return true;
}

bool TreeEnumerator::OtherEntryFound(const Name&)
{
    return true;
}

void TreeEnumerator::FolderEntered(const Name&) {}

void TreeEnumerator::FolderLeft(const Name&) {}

void TreeEnumerator::walk(const Location& folder)
{
    const std::string& path = folder.GetNativePath();
    struct stat folderInfo {};
    if (::stat(path.c_str(), &folderInfo) == 0) {
        // A link back up the tree would make the walk endless.
        if (!visited_.insert({folderInfo.st_dev, folderInfo.st_ino}).second)
            return;
    }
    DIR* stream = ::opendir(path.c_str());
    if (stream == nullptr) {
        // Only the first folder that cannot be opened is kept as the error Do returns; the walk
        // carries on with the remaining folders.
        if (error_ == Ok)
            error_ = ErrorFromErrno(errno);
        return;
    }
    std::vector<Entry> entries;
    while (const dirent* item = ::readdir(stream)) {
        const std::string name = item->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string itemPath = (path.size() > 1 ? path : std::string()) + Location::Separator + name;
        struct stat info {};
        EntryKind kind = EntryKind::Other;
        if (::lstat(itemPath.c_str(), &info) == 0) {
            // When links are followed, a symbolic link takes the kind of its target and a dangling
            // link becomes Other; when links are restricted, every link is Other.
            if (S_ISLNK(info.st_mode) && !AreLinkExtensionsRestricted() && ::stat(itemPath.c_str(), &info) != 0)
                info.st_mode = 0;
            if (S_ISREG(info.st_mode))
                kind = EntryKind::File;
            else if (S_ISDIR(info.st_mode))
                kind = EntryKind::Folder;
        }
        entries.push_back({name, kind});
    }
    ::closedir(stream);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

    // The folder being listed sits on top of parents_ while its entries are reported, which is
    // what GetParent returns.
    parents_.push_back(std::make_unique<Folder>(folder));
    for (const Entry& entry : entries) {
        if (stopped_)
            break;
        const Name name(entry.name.c_str());
        if (!EntryFilter(name, entry.kind == EntryKind::Folder) || stopped_)
            continue;
        switch (entry.kind) {
        case EntryKind::File:
            FileFound(name);
            break;
        case EntryKind::Other:
            OtherEntryFound(name);
            break;
        case EntryKind::Folder:
            if (EnterFolder(name) && !stopped_) {
                Location child = folder;
                child.AppendToLocal(entry.name);
                FolderEntered(name);
                if (!stopped_)
                    walk(child);
                // FolderLeft is paired with every FolderEntered, even when Stop cut the walk
                // short.
                FolderLeft(name);
            }
            break;
        }
    }
    parents_.pop_back();
}

}  // namespace IO
