/*
 * Builds the shared library tree by walking the embedded library, then each other loaded library
 * folder, with a FileWalker subclass that appends part and folder records under a cursor node.
 * Entering a folder moves the cursor into a new node; leaving climbs back and drops that node if
 * nothing was added below it. A progress window, when shown, gets one phase per library and one
 * step per file or folder found.
 */
#include "interface/LibraryTree.h"

#include "runtime/Host.h"
#include "runtime/ProgressWindow.h"
#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "foundation/FileWalker.h"
#include "elements/ComponentSource.h"
#include "project/Library.h"

namespace orvanta {

namespace {

// String resource list of the progress window texts, read through Host::getResourceString.
constexpr std::int32_t FrameworkTexts = 32700;
constexpr std::int32_t LoadingPartsText = 45;
constexpr std::int32_t LoadingEmbeddedText = 46;
constexpr std::int32_t LoadingFolderText = 47;
// The maximum passed with every setPhase call.
constexpr std::int32_t PhaseMaximum = 100;

// Adds the folders and parts of one library folder under its node.
class LibraryWalker : public FileWalker {
public:
    // current starts at the library's own node and moves down and up as folders are entered and
    // left.
    LibraryWalker(Library& library, LibraryTree& tree, LibraryTree::Index current,
                  std::shared_ptr<ProgressWindow> progress, bool partFlagOnly)
        : library(library), tree(tree), current(current), progress(std::move(progress)), partFlagOnly(partFlagOnly)
    {
    }

    void fileFound(DataFile& file) override
    {
        if (progress != nullptr)
            progress->step();
        std::unique_ptr<ComponentSource> source(library.getSource(ComponentLink(file.getName(true), 0, &library)));
        // Files the library cannot turn into a source are skipped; with partFlagOnly, so are parts
        // whose getHostFlag4 answers 0.
        if (source == nullptr || (partFlagOnly && source->getHostFlag4() == 0))
            return;
        tree.addNode(current, newId(), std::make_shared<LibraryPart>(file));
    }

    void folderEntered(Directory& folder) override
    {
        if (progress != nullptr)
            progress->step();
        // The new folder node becomes the parent of whatever the walk finds until folderLeft.
        current = tree.addNode(current, newId(), std::make_shared<LibraryPart>(folder, false));
    }

    void folderLeft(Directory&) override
    {
        // The parent is looked up before the node may be removed, so the cursor can still climb
        // afterwards.
        const LibraryTree::Index parent = tree.getParent(current);
        // A folder node without children found no part at any depth.
        if (boost::out_degree(current, tree) == 0)
            tree.removeNode(current);
        current = parent;
    }

    // Each node gets a fresh Guid, the key under which the tree stores its record.
    static Guid newId()
    {
        Guid id;
        id.generate();
        return id;
    }

private:
    Library& library;
    LibraryTree& tree;
    LibraryTree::Index current;
    std::shared_ptr<ProgressWindow> progress;
    bool partFlagOnly;
};

// Answers one of the framework's texts from its string resource.
String text(std::int32_t index)
{
    return Host::get().getResourceString(FrameworkTexts, index);
}

}  // namespace

// The library state is checked first, so the early returns make neither a tree nor a progress
// window.
std::shared_ptr<LibraryTree> LibraryTree::build(bool partFlagOnly, bool quiet, bool embeddedOnly)
{
    Library* library = Host::get().getLibrary();
    if (library == nullptr)
        return nullptr;
    const Directory* embedded = library->getEmbeddedLibrary();
    const FileList& folders = library->getFolders();
    if (embedded == nullptr || (folders.empty() && !embeddedOnly))
        return nullptr;
    std::shared_ptr<ProgressWindow> progress;
    if (!quiet)
        progress = ProgressWindow::open(text(LoadingPartsText),
                                        folders.empty() ? 1 : static_cast<std::int32_t>(folders.size()));
    auto tree = std::make_shared<LibraryTree>();
    // The root has an empty Guid and no record; every library node hangs directly below it.
    tree->setRoot(tree->addNode(NoNode, Guid(), nullptr));
    if (progress != nullptr)
        progress->setPhase(text(LoadingEmbeddedText), PhaseMaximum);
    const Index embeddedNode =
        tree->addNode(tree->getRoot(), LibraryWalker::newId(), std::make_shared<LibraryPart>(*embedded, true));
    LibraryWalker embeddedWalker(*library, *tree, embeddedNode, progress, partFlagOnly);
    FileWalker::walk(embeddedWalker, *embedded, true, false);
    if (!embeddedOnly) {
        const String embeddedName = embedded->getName();
        for (std::size_t i = 0; i < folders.size(); ++i) {
            const auto* folder = dynamic_cast<const Directory*>(folders.at(i));
            // The embedded library is skipped by name in the folder list because it already has
            // its node.
            if (folder == nullptr || folder->getName() == embeddedName)
                continue;
            if (progress != nullptr) {
                String phase = text(LoadingFolderText);
                // The "$1" in the phase text is replaced by the folder's name.
                phase.replaceAll(String("$1"), folder->getName());
                progress->setPhase(phase, PhaseMaximum);
            }
            const Index node =
                tree->addNode(tree->getRoot(), LibraryWalker::newId(), std::make_shared<LibraryPart>(*folder, false));
            LibraryWalker walker(*library, *tree, node, progress, partFlagOnly);
            FileWalker::walk(walker, *folder, true, false);
        }
    }
    return tree;
}

}  // namespace orvanta
