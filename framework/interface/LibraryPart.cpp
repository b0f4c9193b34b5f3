/*
 * Makes library tree records. Folder records keep only names and flags. Part records link to the
 * Host's library by the file's short name, and getPreview loads a parametric source's picture on
 * first request and keeps it.
 */
#include "interface/LibraryPart.h"

#include "runtime/Host.h"
#include "foundation/Directory.h"
#include "runtime/Image.h"
#include "project/Library.h"
#include "project/ParametricSource.h"

namespace orvanta {

LibraryPart::LibraryPart(const Directory& folder, bool embedded)
    : name(folder.getName()), fileName(folder.getName()), isFolder(true), isEmbedded(embedded)
{
}

LibraryPart::LibraryPart(const File& file)
    : link(file.getName(true), 0, Host::get().getLibrary()), name(file.getName(true)), fileName(file.getName())
{
}

std::shared_ptr<Image> LibraryPart::getPreview()
{
    // Only a loaded picture is kept, so a failed load or a source that is not parametric is asked
    // again on the next call.
    if (preview == nullptr && link.isValid()) {
        Library* library = Host::get().getLibrary();
        if (library != nullptr) {
            std::unique_ptr<ComponentSource> source(library->getSource(ComponentLink(name, 0, library)));
            if (auto* parametric = dynamic_cast<ParametricSource*>(source.get()))
                preview = parametric->getPreview();
        }
    }
    return preview;
}

}  // namespace orvanta
