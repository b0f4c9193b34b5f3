#pragma once

// The host's walk over a folder tree. A subclass overrides the callbacks; Do
// visits the entries of each folder in name order, descending into a folder
// when EnterFolder says so.

#include "host/io/ErrorCodes.h"
#include "host/io/Folder.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace IO {

class Name;

/// From this call on, symbolic links met in walks are reported to
/// TreeEnumerator::OtherEntryFound instead of being followed. There is no way
/// back for the life of the process.
void RestrictLinkExtensions();
/// Answers whether RestrictLinkExtensions has been called.
bool AreLinkExtensionsRestricted();

class TreeEnumerator {
public:
    /// Prepares a walk of the tree under root.
    explicit TreeEnumerator(const Folder& root);
    /// Ends the enumerator.
    virtual ~TreeEnumerator();
    TreeEnumerator(const TreeEnumerator&) = delete;
    TreeEnumerator& operator=(const TreeEnumerator&) = delete;

    /// Runs the walk. Answers Ok when it ran to its end or was stopped, else
    /// the first error met (the walk goes on past unreadable sub-folders).
    ErrCode Do();
    /// Ends the running walk after the current callback.
    void Stop();
    /// Answers the folder whose entries are being visited.
    const Folder& GetParent() const;

protected:
    /// Answers whether an entry takes part in the walk; isFolder tells a
    /// folder (or a link to one) from other entries.
    virtual bool EntryFilter(const Name& name, bool isFolder);
    /// A file of the current folder; the answer is not used.
    virtual bool FileFound(const Name& name);
    /// Answers whether to walk into a sub-folder.
    virtual bool EnterFolder(const Name& name);
    /// An entry that is neither file nor folder (or a link, when links are
    /// restricted); the answer is not used.
    virtual bool OtherEntryFound(const Name& name);
    /// Called after entering the sub-folder of a name of the current folder
    /// (GetParent is still the folder holding it).
    virtual void FolderEntered(const Name& name);
    /// Called after leaving the sub-folder of a name (GetParent is the folder
    /// holding it); every FolderEntered gets its FolderLeft, also after Stop.
    virtual void FolderLeft(const Name& name);

private:
    void walk(const Location& folder);

    Location root_;
    ErrCode rootStatus_;
    std::vector<std::unique_ptr<Folder>> parents_;
    std::set<std::pair<unsigned long long, unsigned long long>> visited_;
    ErrCode error_ = Ok;
    bool stopped_ = false;
};

}  // namespace IO
