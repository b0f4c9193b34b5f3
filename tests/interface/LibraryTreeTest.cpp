// The library tree over a fixture folder set on disk: which folders and parts
// it keeps (empty folders pruned, the part flag at offset 1035, the embedded
// library's folder walked once), its progress texts, the tree operations and
// the parts' previews; and a library of a few thousand parts measured.

#include "DialogFixture.h"

#include "runtime/Host.h"
#include "foundation/Directory.h"
#include "project/Library.h"
#include "interface/LibraryTree.h"
#include "runtime/Image.h"
#include "support/LibraryFolders.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <iostream>

namespace dialogtest {
namespace {

using librarytest::LibraryFolders;
using orvanta::LibraryTree;

// A 1 x 1 PNG: its signature and header chunk are all the stand-in reads.
const std::string PreviewPng = std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01", 24);

// Each test gets its own TemporaryFolder for the fixture folders; store() reaches the project's
// library store that LibraryFolders fills.
class LibraryTreeTest : public DialogTest {
protected:
    API::LibraryStore& store() { return host.getProject().getLibrary(); }

    // The fixture set: the embedded library, two library folders and a
    // folder whose last name is the embedded one's.
    void makeFixture()
    {
        // Door A gets part flag 0, so the flag filter drops it. Notes.txt is not a part. The empty
        // folders hold no parts, so they are pruned.
        LibraryFolders folders(store(), disk.path());
        folders.part("Embedded/Chair.gsm");
        folders.folder("Embedded/Empty");
        folders.part("Lib One/Doors/Door A.gsm", 0);
        folders.part("Lib One/Doors/Door B.gsm");
        folders.folder("Lib One/Only Empty/Nested Empty");
        folders.strayFile("Lib One/Notes.txt");
        folders.part("Lib One/Table.gsm", 1, API::LibObjectKind, PreviewPng);
        folders.folder("Lib Two");
        folders.part("Other/Embedded/Lamp.gsm");
        // Four folders are loaded, with index 0 as the embedded library. Other/Embedded shares its
        // last name, so it is not walked.
        folders.load({"Embedded", "Lib One", "Lib Two", "Other/Embedded"}, 0);
    }

    // The tree as lines of names indented by depth, folders marked "/" (and
    // the embedded one "*").
    static std::vector<std::string> lines(const LibraryTree& tree)
    {
        std::vector<LibraryTree::Index> order;
        // A recursive collect from the root lists nodes depth-first; the root has no record and is
        // skipped below.
        tree.collect(tree.getRoot(), order, true);
        std::vector<std::string> result;
        for (LibraryTree::Index index : order) {
            const LibraryTree::Entry entry = tree.getEntry(index);
            if (entry.second == nullptr)
                continue;
            std::size_t depth = 0;
            // Depth counts parents up to the root, so top-level folders get no indent.
            for (auto parent = tree.getParent(index); parent != tree.getRoot(); parent = tree.getParent(parent))
                ++depth;
            const orvanta::LibraryPart& record = *entry.second;
            result.push_back(std::string(depth * 2, ' ') + record.fileName.cStr() +
                             (record.isFolder ? (record.isEmbedded ? "/*" : "/") : ""));
        }
        return result;
    }

    TemporaryFolder disk;
};

TEST_F(LibraryTreeTest, TheWalkKeepsFoldersThatHoldPartsAndThePartsTheFlagAllows)
{
    // Lib Two stays in every walk that covers it even though it is empty, while empty folders
    // inside a library are pruned.
    struct Case {
        const char* what;
        bool partFlagOnly;
        bool embeddedOnly;
        std::vector<std::string> lines;
    } cases[] = {
        {"every part",
         false,
         false,
         {"Embedded/*", "  Chair.gsm", "Lib One/", "  Doors/", "    Door A.gsm", "    Door B.gsm", "  Table.gsm",
          "Lib Two/"}},
        {"flagged parts only",
         true,
         false,
         {"Embedded/*", "  Chair.gsm", "Lib One/", "  Doors/", "    Door B.gsm", "  Table.gsm", "Lib Two/"}},
        {"the embedded library only", false, true, {"Embedded/*", "  Chair.gsm"}},
    };
    makeFixture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first argument keeps only flagged parts, the third limits the walk to the embedded
        // library, and true in the second keeps the progress window closed.
        const std::shared_ptr<LibraryTree> tree = LibraryTree::build(c.partFlagOnly, true, c.embeddedOnly);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(lines(*tree), c.lines);
        EXPECT_EQ(tree->getEntry(tree->getRoot()).second, nullptr);
        // The root node carries no record and an invalid ID.
        EXPECT_FALSE(tree->getEntry(tree->getRoot()).first.isValid()) << "the root carries the null ID";
    }
}

TEST_F(LibraryTreeTest, TheSampleProjectsLibrariesShowEveryPart)
{
    std::string error;
    // Loads the sample project kept with the sources; the tree below is built with flagged parts
    // only.
    ASSERT_TRUE(
        host.getProject().loadFile(std::string(ORVANTA_SOURCE_DIR) + "/host/program/projects/sample.json", &error))
        << error;
    const std::shared_ptr<LibraryTree> tree = LibraryTree::build(true, true, false);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(lines(*tree),
              (std::vector<std::string>{"Embedded Library/*", "  Stamp New.gsm", "Sample Library/", "  Furniture/",
                                        "    Chairs/", "      Chair A.gsm", "      Chair B.gsm", "  Openings/",
                                        "    Doors/", "      Door 100.gsm", "      Door 90.gsm", "    Windows/",
                                        "      Window W.gsm", "  Zones/", "    Stamp Old.gsm"}));
}

TEST_F(LibraryTreeTest, PartRecordsNameTheirLoadedPart)
{
    makeFixture();
    const std::shared_ptr<LibraryTree> tree = LibraryTree::build(false, true, false);
    ASSERT_NE(tree, nullptr);
    const orvanta::ComponentLink table("Table", 0);
    // find matches the link's name against the loaded part records.
    const LibraryTree::Entry entry = tree->find(table);
    ASSERT_NE(entry.second, nullptr);
    EXPECT_EQ(entry.second->name, "Table");
    EXPECT_EQ(entry.second->fileName, "Table.gsm");
    EXPECT_FALSE(entry.second->isFolder);
    // Index 7 in depth-first order: root 0, Embedded 1, Chair 2, Lib One 3, Doors 4, Door A 5,
    // Door B 6, Table 7. No slots remain for the pruned empty folders.
    EXPECT_EQ(tree->indexOf(entry.first), static_cast<LibraryTree::Index>(7))
        << "after the nodes of the pruned folders are gone";
    // Table was written with preview data, so it yields a non-empty image.
    const std::shared_ptr<orvanta::Image> preview = entry.second->getPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->isEmpty());
    host.clearLogs();
    // The preview is cached on the record: the second call returns the same pointer and logs no
    // further load request.
    EXPECT_EQ(entry.second->getPreview(), preview);
    EXPECT_EQ(host.countRequests('LPGT'), 0u) << "loaded once";
    EXPECT_EQ(tree->find(orvanta::ComponentLink("Chair", 0)).second->getPreview(), nullptr) << "no preview section";
    // An empty link falls through to the first folder, which is the embedded one.
    EXPECT_TRUE(tree->find(orvanta::ComponentLink()).second->isEmbedded) << "an empty link: the first folder";
}

TEST_F(LibraryTreeTest, TheProgressWindowShowsALoadingPhasePerLibrary)
{
    makeFixture();
    host.clearLogs();
    // false in the second argument shows the progress window, and the request log keeps every text
    // it was given.
    ASSERT_NE(LibraryTree::build(false, false, false), nullptr);
    std::vector<std::string> shown;
    for (const API::RequestLogEntry& entry : host.getRequestLog())
        if (entry.selector == 'IPWD' || entry.selector == 'SPRP')
            shown.push_back(entry.arguments);
    // The first count, 4, is the number of loaded folders; each walked library then gets a phase
    // of its own with count 100.
    EXPECT_EQ(shown, (std::vector<std::string>{"text=Loading Library Parts…, count=4",
                                               "text=Loading Embedded Library…, count=100",
                                               "text=Loading Lib One…, count=100", "text=Loading Lib Two…, count=100"}))
        << "the folder named as the embedded one is not walked";
    EXPECT_FALSE(host.getProgress().open) << "closed when the build ends";
    host.clearLogs();
    ASSERT_NE(LibraryTree::build(false, true, false), nullptr);
    EXPECT_EQ(host.countRequests('IPWD'), 0u) << "quiet";
}

TEST_F(LibraryTreeTest, NoEmbeddedLibraryOrNoFoldersGiveNoTree)
{
    LibraryFolders folders(store(), disk.path());
    folders.part("Lib/Chair.gsm");
    // Each reload sets the folder list and the embedded index, then resets the host library so
    // that build reads them afresh.
    const auto reload = [&](const std::vector<std::string>& list, std::int32_t embedded) {
        folders.load(list, embedded);
        // The project's library keeps the folder list it read until it is reset.
        orvanta::Host::get().getLibrary()->reset();
    };
    // Embedded index -1 means there is no embedded library, so even a non-empty list gives no
    // tree.
    reload({"Lib"}, -1);
    EXPECT_EQ(LibraryTree::build(false, true, false), nullptr);
    // With no folders and no embedded library, the embedded-only build has nothing to walk.
    reload({}, -1);
    EXPECT_EQ(LibraryTree::build(false, true, true), nullptr);
    reload({"Lib"}, 0);
    EXPECT_NE(LibraryTree::build(false, true, true), nullptr);
}

TEST_F(LibraryTreeTest, NodesAreCollectedAndRemovedByIndex)
{
    LibraryTree tree;
    const auto record = [](const char* name) {
        auto part = std::make_shared<orvanta::LibraryPart>(orvanta::Directory(), false);
        part->fileName = orvanta::String(name);
        return part;
    };
    // The root is added with no parent and then set as the root. With the root alone, begin equals
    // end, so iteration does not count it.
    tree.setRoot(tree.addNode(LibraryTree::NoNode, orvanta::Guid(), nullptr));
    EXPECT_EQ(tree.begin(), tree.end()) << "the root alone";
    // addNode returns the new node's index; indices follow insertion order, with 0 as the root.
    const auto a = tree.addNode(0, orvanta::Guid(), record("a"));
    const auto a1 = tree.addNode(a, orvanta::Guid(), record("a1"));
    const auto a1x = tree.addNode(a1, orvanta::Guid(), record("a1x"));
    const auto a2 = tree.addNode(a, orvanta::Guid(), record("a2"));
    const auto b = tree.addNode(0, orvanta::Guid(), record("b"));
    EXPECT_NE(tree.begin(), tree.end());
    const auto collected = [&](LibraryTree::Index from, bool recursive, std::vector<LibraryTree::Index> list = {}) {
        tree.collect(from, list, recursive);
        return list;
    };
    // A non-recursive collect lists the node and its direct children. A recursive one puts
    // grandchildren depth-first, right after their parent.
    EXPECT_EQ(collected(a, false), (std::vector<LibraryTree::Index>{a, a1, a2}));
    EXPECT_EQ(collected(a, true), (std::vector<LibraryTree::Index>{a, a1, a1x, a2}));
    // When the start node is already in the list, nothing is added.
    EXPECT_EQ(collected(a, true, {a}), std::vector<LibraryTree::Index>{a}) << "listed already";
    EXPECT_EQ(collected(LibraryTree::NoNode, true), std::vector<LibraryTree::Index>{});
    EXPECT_EQ(tree.getParent(0), LibraryTree::NoNode);
    EXPECT_EQ(tree.getParent(a), 0u);
    EXPECT_EQ(tree.getParent(a1x), a1);
    // Removing a node shifts every later index down by one, so a2 now sits at a1x's old index and
    // b at b - 1.
    tree.removeNode(a1x);
    EXPECT_EQ(tree.getEntry(a1x).second->fileName, "a2") << "the next node moved down";
    EXPECT_EQ(tree.getParent(a2 - 1), a);
    EXPECT_EQ(tree.childrenOf(0), (std::vector<LibraryTree::Index>{a, b - 1}));
    EXPECT_EQ(collected(a, true), (std::vector<LibraryTree::Index>{a, a1, a2 - 1}));
    // An index past the end throws rather than returning an empty entry.
    EXPECT_THROW(tree.getEntry(99), orvanta::TracedException);
}

// Builds a library of a few thousand parts and prints how long the build and
// a linear pass of a filter over all entries take (figures, not limits).
TEST_F(LibraryTreeTest, AGeneratedLibraryOfThousandsOfPartsIsBuiltInOneWalk)
{
    constexpr std::int32_t parts = 3000;
    LibraryFolders folders(store(), disk.path());
    folders.part("Embedded/Chair.gsm");
    folders.generate("Big", parts);
    folders.load({"Embedded", "Big"}, 0);
    // Logging is switched off so that the measured time covers the build alone.
    host.setRequestLogging(false);
    const auto started = std::chrono::steady_clock::now();
    const std::shared_ptr<LibraryTree> tree = LibraryTree::build(false, true, false);
    const auto built = std::chrono::steady_clock::now();
    ASSERT_NE(tree, nullptr);
    // Root, embedded folder and part, the library, 6 groups, 60 sets, the parts.
    EXPECT_EQ(tree->getNodeCount(), static_cast<std::size_t>(1 + 2 + 1 + 6 + 60 + parts));
    std::size_t accepted = 0;
    // The pass reads every node by index once, including the root, whose record is null.
    for (LibraryTree::Index index = 0; index < tree->getNodeCount(); ++index) {
        const LibraryTree::Entry entry = tree->getEntry(index);
        if (entry.second != nullptr && entry.second->name.find('7') >= 0)
            ++accepted;
    }
    const auto filtered = std::chrono::steady_clock::now();
    EXPECT_GT(accepted, 0u);
    // The timings only go to standard output; nothing is asserted about them.
    const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    std::cout << "library tree of " << parts << " parts: build " << ms(started, built) << " ms, one filter pass over "
              << tree->getNodeCount() << " entries " << ms(built, filtered) << " ms\n";
}

}  // namespace
}  // namespace dialogtest
