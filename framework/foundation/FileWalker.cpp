/*
 * Runs a host tree enumeration over a folder and hands each event to a FileWalker through the
 * GSTreeWalker adapter, which wraps names and parents in Directory or DataFile objects. After
 * every callback the adapter checks the walker's stopped flag and halts the host enumeration, so
 * stop() from any hook ends the walk. The default hooks accept every entry, enter every folder and
 * report other entries as false.
 */
#include "foundation/FileWalker.h"

#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "host/io/Name.h"
#include "host/io/TreeEnumerator.h"

namespace orvanta {

namespace {

// Forwards the host enumerator's callbacks to a FileWalker.
class GSTreeWalker : public IO::TreeEnumerator {
public:
    GSTreeWalker(const IO::Folder& root, FileWalker& walker, bool recursive)
        : IO::TreeEnumerator(root), walker(walker), recursive(recursive)
    {
    }

protected:
    bool EntryFilter(const IO::Name& name, bool isFolder) override
    {
        const bool accepted = walker.acceptEntry(String(name), isFolder);
        checkStop();
        return accepted;
    }

    bool FileFound(const IO::Name& name) override
    {
        // Each file is wrapped in a DataFile in its parent, never made when missing. true is
        // always answered, so only stop() ends the walk from here.
        DataFile file(parent(), String(name), DataFile::ReadWriteMode, DataFile::FailWhenMissing);
        walker.fileFound(file);
        checkStop();
        return true;
    }

    bool EnterFolder(const IO::Name& name) override
    {
        Directory folder(parent(), String(name), Directory::FailWhenMissing);
        // The walker's hook runs for every folder, but the host descends only when recursive is
        // also set.
        const bool enter = walker.enterFolder(folder) && recursive;
        checkStop();
        return enter;
    }

    bool OtherEntryFound(const IO::Name& name) override
    {
        const bool result = walker.otherEntryFound(String(name), parent());
        checkStop();
        return result;
    }

    void FolderEntered(const IO::Name& name) override
    {
        Directory folder(parent(), String(name), Directory::FailWhenMissing);
        walker.folderEntered(folder);
        checkStop();
    }

    void FolderLeft(const IO::Name& name) override
    {
        Directory folder(parent(), String(name), Directory::FailWhenMissing);
        walker.folderLeft(folder);
        checkStop();
    }

private:
    // The parent comes from the host's current folder through the host-folder constructor, so it
    // is never made.
    Directory parent() const { return Directory(GetParent()); }

    void checkStop()
    {
        if (walker.isStopped())
            Stop();
    }

    FileWalker& walker;
    bool recursive;
};

}  // namespace

FileWalker::~FileWalker() = default;

bool FileWalker::acceptEntry(const String&, bool)
{
    return true;
}

bool FileWalker::otherEntryFound(const String&, const Directory&)
{
    return false;
}

void FileWalker::fileFound(DataFile&) {}

bool FileWalker::enterFolder(Directory&)
{
    return true;
}

void FileWalker::folderEntered(Directory&) {}

void FileWalker::folderLeft(Directory&) {}

void FileWalker::stop()
{
    stopped = true;
}

bool FileWalker::isStopped() const
{
    return stopped;
}

bool FileWalker::walk(FileWalker& walker, const Directory& folder, bool recursive, bool restrictLinks)
{
    // Clearing the flag first lets a walker that was stopped earlier walk again.
    walker.stopped = false;
    if (restrictLinks)
        IO::RestrictLinkExtensions();
    const IO::Folder* hostFolder = folder.getFolder();
    if (hostFolder == nullptr)
        return false;
    GSTreeWalker adapter(*hostFolder, walker, recursive);
    // The answer is whether the host enumeration reported no error.
    return adapter.Do() == IO::Ok;
}

}  // namespace orvanta
