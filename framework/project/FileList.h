#pragma once

// An owned list of files and folders in a given order (the loaded library
// folders, for instance).

#include "foundation/File.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace orvanta {

/// Files owned by the list.
class FileList {
public:
    FileList() = default;
    /// A deep copy (every entry cloned).
    FileList(const FileList& other);
    FileList& operator=(const FileList& other);
    ~FileList();

    /// Takes file and appends it (null is ignored).
    void append(std::unique_ptr<File> file);
    /// Answers the number of entries.
    std::size_t size() const { return files.size(); }
    /// Answers whether the list is empty.
    bool empty() const { return files.empty(); }
    /// Answers the entry at index (owned by the list), or null past the end.
    const File* at(std::size_t index) const { return index < files.size() ? files[index].get() : nullptr; }
    /// Deletes every entry.
    void clear() { files.clear(); }
    /// Answers whether both have as many entries and each entry of this
    /// list equals some entry of other. Entries are not matched one to one,
    /// so with duplicates [X, X] == [X, Y] holds and [X, Y] == [X, X] not.
    bool operator==(const FileList& other) const;
    /// Answers whether some entry equals file (the same location).
    bool contains(const File& file) const;
    /// Answers whether file's location holds (or is) one of the entries that
    /// are folders; false for an empty list.
    bool hasFolderWithin(const File& file) const;

private:
    std::vector<std::unique_ptr<File>> files;
};

}  // namespace orvanta
