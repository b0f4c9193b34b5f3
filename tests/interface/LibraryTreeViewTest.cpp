// The library tree view on the tree dialog (item 3 of dialog 32020): what a
// refill shows (the project item, folders and parts in reverse walk order,
// their icons and user data), filters hiding subtrees, refills that fail,
// and the records collected under an item.

#include "DialogFixture.h"

#include "standin/dg/TreeViewState.h"
#include "interface/LibraryTreeView.h"
#include "standin/dg/TreeViewTesting.h"
#include "support/LibraryFolders.h"
#include "support/TemporaryFolder.h"

#include <functional>

namespace dialogtest {
namespace {

using DG::TreeViewTesting;
using librarytest::LibraryFolders;
using orvanta::ControlLink;
using orvanta::LibraryTree;
using orvanta::LibraryTreeView;

// Refuses the entries whose record's file name is one of names.
class NameFilter : public LibraryTree::Filter {
public:
    // The names are taken by value and moved into the member, so the caller's vector is left
    // untouched.
    explicit NameFilter(std::vector<std::string> names) : names(std::move(names)) {}
    // Only the entry's own record is compared; the second entry is ignored. Part names must
    // include their extension ("Door A.gsm"), while folders match by their bare name ("Doors").
    bool accept(const LibraryTree::Entry& entry, const LibraryTree::Entry&) const override
    {
        // Declared mutable so that the const accept can still count every call.
        ++asked;
        // An entry is accepted only when its file name is missing from names, so an empty list
        // accepts everything.
        return std::find(names.begin(), names.end(), entry.second->fileName.cStr()) == names.end();
    }
    std::vector<std::string> names;
    mutable int asked = 0;
};

class LibraryTreeViewTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Four parts under two top folders: Embedded holds Chair; Lib holds Table and the Doors
        // folder with Door A and Door B.
        LibraryFolders folders(host.getProject().getLibrary(), disk.path());
        folders.part("Embedded/Chair.gsm");
        folders.part("Lib/Doors/Door A.gsm");
        folders.part("Lib/Doors/Door B.gsm");
        folders.part("Lib/Table.gsm");
        folders.load({"Embedded", "Lib"}, 0);
        // notes[1] is the project name that the top item shows. The top-item test below changes it
        // per case.
        host.getProject().notes[1] = "Project";
        // SetUp stops here if the build gives no tree, so every test can rely on tree being set.
        tree = LibraryTree::build(false, true, false);
        ASSERT_NE(tree, nullptr);
    }

    // Runs the dialog with a view of the tree (set up by prepare) and test.
    void withView(bool showParts, const std::function<void(LibraryTreeView&)>& prepare,
                  const std::function<void(LibraryTreeView&, std::int16_t)>& test)
    {
        // The make callback fills view while the dialog builds its controls, so view is only
        // usable inside run's callback.
        LibraryTreeView* view = nullptr;
        ProbeDialog dialog(TreesDialog);
        dialog.make = [&](ProbeDialog& self) {
            view = new LibraryTreeView(ControlLink(TreeItem, &self), tree, showParts);
        };
        // For each test, prepare runs first, for example to add a filter before any refill. After
        // the test body, item 2 is clicked, as every fixture in these tests does.
        run(dialog, [&](std::int16_t id) {
            if (prepare)
                prepare(*view);
            test(*view, id);
            DG::Testing::Click(id, 2);
        });
    }

    // Prints one line per item with its marker, text, icon and a trailing " data " part. The
    // reverse-order test strips that part.
    static std::string dump(std::int16_t id) { return TreeViewTesting::Dump(id, TreeItem); }

    // Every item's user data is its own id.
    static void expectUserDataIsTheItem(std::int16_t id)
    {
        // Item 0 is the host's invisible root, whose only child is the top item, so it carries no
        // user data of its own.
        for (const auto& [item, state] : TreeViewTesting::FindTree(id, TreeItem)->items) {
            if (item != 0) {
                // The view stores each item's own index as its user data.
                EXPECT_EQ(state.userData, item);
            }
        }
    }

    TemporaryFolder disk;
    std::shared_ptr<LibraryTree> tree;
};

// Entries appear in reverse walk order: Lib before Embedded, Table before Doors, Door B before
// Door A. Each level indents two more spaces. "-" marks the expanded project item and "+" marks
// collapsed items with children. Without parts, Doors and Embedded have no children and so no
// marker.
TEST_F(LibraryTreeViewTest, ARefillShowsTheProjectItemAndTheFoldersInReverseOrder)
{
    struct Case {
        bool showParts;
        std::vector<std::string> lines;
    } cases[] = {
        {false,
         {"- \"Project\" icon 32402", "  + \"Lib\" icon 32403", "      \"Doors\" icon 32403",
          "    \"Embedded\" icon 32403"}},
        {true,
         {"- \"Project\" icon 32402", "  + \"Lib\" icon 32403", "      \"Table\" icon 32404",
          "    + \"Doors\" icon 32403", "        \"Door B\" icon 32404", "        \"Door A\" icon 32404",
          "  + \"Embedded\" icon 32403", "      \"Chair\" icon 32404"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showParts);
        withView(c.showParts, {}, [&](LibraryTreeView& view, std::int16_t id) {
            view.refill();
            std::vector<std::string> lines;
            std::string text = dump(id);
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = text.find('\n', at);
                std::string line = text.substr(at, end - at);
                // The " data " tail is cut off here because user data is checked separately by
                // expectUserDataIsTheItem.
                lines.push_back(line.substr(0, line.find(" data ")));
                at = end + 1;
            }
            EXPECT_EQ(lines, c.lines) << text;
            expectUserDataIsTheItem(id);
            // Zero means drawing was switched back on once the refill finished.
            EXPECT_EQ(TreeViewTesting::FindTree(id, TreeItem)->drawDisabled, 0);
        });
    }
}

// A non-empty project name wins. An empty name falls back to the last part of the path ("Villa
// File.pln"). With no path and the untitled flag set, the item shows "Untitled".
TEST_F(LibraryTreeViewTest, TheTopItemIsNamedAfterTheProjectOrItsFileOrUntitled)
{
    struct Case {
        const char* name;
        const char* path;
        bool untitled;
        const char* shown;
    } cases[] = {
        {"Villa", "/projects/Villa File.pln", false, "Villa"},
        {"", "/projects/Villa File.pln", false, "Villa File.pln"},
        {"", "", true, "Untitled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        host.getProject().notes[1] = c.name;
        host.getProject().getState().path = c.path;
        host.getProject().getState().untitled = c.untitled;
        withView(false, {}, [&](LibraryTreeView& view, std::int16_t id) {
            view.refill();
            // The item found by its text must be the top item, which begin(0) yields.
            EXPECT_EQ(TreeViewTesting::FindItemByText(id, TreeItem, c.shown), view.begin(0)->getIndex());
        });
    }
}

// Refusing a folder drops its whole subtree: refusing "Lib" also hides Table, Doors, Door B and
// Door A. Refusing parts hides only those leaves.
TEST_F(LibraryTreeViewTest, AFilterThatRefusesAFolderHidesEverythingBelowIt)
{
    struct Case {
        std::vector<std::string> refused;
        std::vector<std::string> shown;
    } cases[] = {
        {{}, {"Lib", "Table", "Doors", "Door B", "Door A", "Embedded", "Chair"}},
        {{"Doors"}, {"Lib", "Table", "Embedded", "Chair"}},
        {{"Lib"}, {"Embedded", "Chair"}},
        {{"Door A.gsm", "Chair.gsm"}, {"Lib", "Table", "Doors", "Door B", "Embedded"}},
    };
    for (const Case& c : cases) {
        // A fresh filter for each case is added in prepare, so it is in place before the refill.
        auto filter = std::make_shared<NameFilter>(c.refused);
        withView(
            true, [&](LibraryTreeView& view) { view.addFilter(filter); },
            [&](LibraryTreeView& view, std::int16_t id) {
                view.refill();
                std::vector<std::string> shown;
                const DG::TreeViewState& state = *TreeViewTesting::FindTree(id, TreeItem);
                // The walk starts below the top item, so "Project" itself is never in shown.
                for (std::int32_t item : DG::treeOrder(state, view.begin(0)->getIndex()))
                    shown.push_back(state.items.at(item).text);
                EXPECT_EQ(shown, c.shown);
            });
    }
}

// The second refill builds new items rather than reusing the old ones: the top item gets a new
// index, but the count and the single child of the root stay the same.
TEST_F(LibraryTreeViewTest, ASecondRefillReplacesTheFirst)
{
    withView(true, {}, [&](LibraryTreeView& view, std::int16_t id) {
        view.refill();
        const std::int32_t count = view.getItemCount();
        const std::int32_t oldTop = view.begin(0)->getIndex();
        view.refill();
        EXPECT_EQ(view.getItemCount(), count);
        EXPECT_NE(view.begin(0)->getIndex(), oldTop);
        // The host's root holds exactly one top item, so the old tree was removed and not kept
        // beside the new one.
        EXPECT_EQ(TreeViewTesting::FindTree(id, TreeItem)->items.at(0).children.size(), 1u) << "one top item";
        expectUserDataIsTheItem(id);
        EXPECT_TRUE(view.begin(0)->isExpanded());
        EXPECT_FALSE(view.begin(1)->isExpanded()) << "its folders stay collapsed";
    });
}

// Drawing is disabled once and enabled once even when an insert throws partway through, so the
// control is not left with drawing off.
TEST_F(LibraryTreeViewTest, ARefillThatFailsSwitchesDrawingOnAgain)
{
    withView(true, {}, [&](LibraryTreeView& view, std::int16_t id) {
        // A capacity of 3 makes the host refuse the fourth insert; -1 lifts the limit again.
        TreeViewTesting::SetCapacity(id, TreeItem, 3);
        EXPECT_THROW(view.refill(), orvanta::TracedException) << "the host refused the fourth item";
        const DG::TreeViewState& state = *TreeViewTesting::FindTree(id, TreeItem);
        EXPECT_EQ(state.drawDisabled, 0);
        EXPECT_EQ(state.disableDrawCalls, 1);
        EXPECT_EQ(state.enableDrawCalls, 1);
        TreeViewTesting::SetCapacity(id, TreeItem, -1);
        view.refill();
        // 8 items: Project, Lib, Table, Doors, Door B, Door A, Embedded and Chair.
        EXPECT_EQ(view.getItemCount(), 8);
    });
}

// Entries come in the tree's own order, not the view's: Lib, then Doors, then Table.gsm. The
// item's own record comes first. Non-recursive collection stops at direct children, while
// recursive collection adds Door A.gsm and Door B.gsm under Doors.
TEST_F(LibraryTreeViewTest, CollectRecordsAppendsTheEntriesBelowAnItem)
{
    struct Case {
        const char* item;
        bool recursive;
        std::vector<std::string> names;
    } cases[] = {
        {"Lib", false, {"Lib", "Doors", "Table.gsm"}},
        {"Lib", true, {"Lib", "Doors", "Door A.gsm", "Door B.gsm", "Table.gsm"}},
        {"Door A", true, {"Door A.gsm"}},
        {"Project", true, {}},  // the root node carries the null ID
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.recursive ? " recursive" : ""));
        withView(true, {}, [&](LibraryTreeView& view, std::int16_t id) {
            view.refill();
            std::vector<LibraryTree::Entry> entries;
            const std::int32_t item = TreeViewTesting::FindItemByText(id, TreeItem, c.item);
            view.collectRecords(entries, view.iteratorAt(item, 0), c.recursive);
            std::vector<std::string> names;
            for (const LibraryTree::Entry& entry : entries) {
                names.push_back(entry.second->fileName.cStr());
                EXPECT_TRUE(entry.first.isValid());
            }
            EXPECT_EQ(names, c.names);
            entries.clear();
            // Collecting from end() appends nothing, even recursively.
            view.collectRecords(entries, view.end(), true);
            EXPECT_TRUE(entries.empty());
        });
    }
}

}  // namespace
}  // namespace dialogtest
