#pragma once

// The callback interface of a walk over a folder tree. A walker overrides the
// callbacks it needs; walk visits the entries of each folder in name order.

#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

class DataFile;
class Directory;

class FileWalker {
public:
    /// A walker that is not stopped.
    FileWalker() = default;
    /// Ends the walker.
    virtual ~FileWalker();

    /// Answers whether an entry takes part in the walk; isFolder is set for
    /// folders. The base answers true.
    virtual bool acceptEntry(const String& name, bool isFolder);
    /// An entry that is neither file nor folder (a link, when links are
    /// restricted) in parent. The base answers false.
    virtual bool otherEntryFound(const String& name, const Directory& parent);
    /// A file; the DataFile lives only for the call. The base does nothing.
    virtual void fileFound(DataFile& file);
    /// Answers whether to walk into a folder (only recursive walks do). The
    /// base answers true.
    virtual bool enterFolder(Directory& folder);
    /// A folder has been entered. The base does nothing.
    virtual void folderEntered(Directory& folder);
    /// A folder has been left. The base does nothing.
    virtual void folderLeft(Directory& folder);
    /// Ends the running walk after the current callback.
    virtual void stop();
    /// Answers whether stop was called since the walk started.
    virtual bool isStopped() const;

    /// Walks folder with walker, into sub-folders when recursive is set; with
    /// restrictLinks set, links are reported as other entries from then on.
    /// Answers true when the walk ran to its end (or was stopped) without a
    /// host error.
    static bool walk(FileWalker& walker, const Directory& folder, bool recursive, bool restrictLinks);

private:
    bool stopped = false;
};

}  // namespace orvanta
