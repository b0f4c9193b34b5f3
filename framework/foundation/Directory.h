#pragma once

// A folder of the host file system, over the host's folder object.

#include "foundation/File.h"
#include "host/io/Folder.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class DataFile;

class Directory : public File {
public:
    /// What a constructor does when the folder is missing.
    enum OnNotFound : std::int32_t { FailWhenMissing = 0, CreateWhenMissing = 1 };

    /// An empty Directory (no host folder).
    Directory();
    /// The folder at a location; with onNotFound 1 a missing folder is made
    /// (its parent must exist). The host's result is the status.
    explicit Directory(const IO::Location& location, std::int32_t onNotFound = FailWhenMissing);
    /// The same from a path text.
    explicit Directory(const String& path, std::int32_t onNotFound = FailWhenMissing);
    /// The sub-folder of a name inside parent.
    Directory(const Directory& parent, const String& name, std::int32_t onNotFound = FailWhenMissing);
    /// The folder of a host folder object's location (never made).
    explicit Directory(const IO::Folder& folder);
    /// A new host folder for the other's location (never made); an empty
    /// source gives an empty Directory.
    Directory(const Directory& other);
    /// As the copy constructor, dropping the own host folder first.
    Directory& operator=(const Directory& other);
    /// Drops the host folder object; the folder on disk stays.
    ~Directory() override;

    /// A copy made with the copy constructor, owned by the caller.
    Directory* clone() const override;
    /// Answers whether a host folder is present and reports no error; its
    /// status becomes the status.
    bool exists() const override;
    /// Answers true.
    bool isFolder() const override;
    /// Answers the folder's location; the empty location without a folder.
    IO::Location getLocation() const override;
    /// Answers the folder's modification time (the host's result goes to the
    /// status); the empty DateTime when it cannot be had.
    DateTime getModificationTime() const override;
    /// Re-points to the folder at location (never made).
    void setLocation(const IO::Location& location) override;

    /// Answers whether a file whose full name matches pattern ("*" is the
    /// wildcard) lies in the folder, or below it when recursive is set. With
    /// matchFiles off nothing is ever found.
    virtual bool findFile(const String& pattern, bool matchFiles, bool recursive) const;
    /// Deletes the folder and everything in it; answers whether the host did (status).
    virtual bool remove();
    /// Answers the host folder (still owned by the Directory), or null.
    virtual const IO::Folder* getFolder() const;

    /// A new Directory (owned by the caller) for the sub-folder of a name,
    /// made when missing; null when it does not exist afterwards.
    Directory* getSubfolder(const String& name) const;
    /// Makes the file name.extension in this folder (trailing dots of name
    /// dropped; no dot for an empty extension) and answers it closed, owned by
    /// the caller, opening in mode. outStatus gets the host's result; a name
    /// of only dots (or none) gives 0x81060067 and null; null as well when the
    /// file cannot be made.
    DataFile* createFile(const String& name, std::int32_t mode, std::int32_t& outStatus, const String& extension) const;

private:
    std::unique_ptr<IO::Folder> folder;
};

}  // namespace orvanta
