#pragma once

// One entry of the library tree: a loaded library folder, a sub-folder or a
// library part found on disk, with the part's preview picture loaded on
// first request.

#include "foundation/String.h"
#include "elements/ComponentLink.h"

#include <memory>

namespace orvanta {

class Directory;
class File;
class Image;

/// A library folder or library part of the library tree.
class LibraryPart {
public:
    /// A folder record (no link); embedded marks the embedded library.
    LibraryPart(const Directory& folder, bool embedded);
    /// A part record of file, linked to the part the Host's library finds
    /// by the file's name (an empty link when none).
    explicit LibraryPart(const File& file);

    /// The part's preview picture, loaded once from its source; empty for
    /// folders and parts without one.
    std::shared_ptr<Image> getPreview();

    /// Equal when the links are.
    bool operator==(const LibraryPart& other) const { return link == other.link; }

    /// The part the record stands for; empty for folders.
    ComponentLink link;
    /// The last name without its extension.
    String name;
    /// The whole last name.
    String fileName;
    /// The preview picture once loaded.
    std::shared_ptr<Image> preview;
    bool isFolder = false;
    bool isEmbedded = false;
};

}  // namespace orvanta
