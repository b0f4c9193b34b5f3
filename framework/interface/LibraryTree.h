#pragma once

// The tree of the project's loaded libraries: under a root without record,
// the embedded library, then every other loaded library folder in the
// host's order, and below them the sub-folders and library parts the folder
// walk finds, in the walk's order. Folders that hold no part at any depth
// leave no node. Built on request and shared by whoever shows or searches it.

#include "foundation/Guid.h"
#include "interface/LibraryPart.h"
#include "interface/UserTree.h"

#include <memory>

namespace orvanta {

/// The loaded libraries as a tree of LibraryPart records keyed by Guid.
class LibraryTree final : public UserTree<LibraryPart, Guid> {
public:
    /// Walks the loaded libraries (only the embedded one with embeddedOnly),
    /// keeping only parts whose host record has its flag byte at offset 1035
    /// set with partFlagOnly, with a progress window unless quiet. Answers
    /// an empty pointer without a library, an embedded library, or (unless
    /// embeddedOnly) a list of library folders.
    static std::shared_ptr<LibraryTree> build(bool partFlagOnly, bool quiet, bool embeddedOnly);
};

}  // namespace orvanta
