// The tree view control over the stand-in's tree view (item 3 of dialog
// 32020): its root, its four walks forward and backward, insertions and
// erasures, collectItems, the option-click expansion and the events its
// observer raises. The fixture tree, under the control's root R:
//
//   R
//   ├─ A
//   │  ├─ A1
//   │  └─ A2
//   │     └─ A2a
//   ├─ B
//   └─ C

#include "DialogFixture.h"

#include "host/dg/EventArgs.h"
#include "host/dg/Mouse.h"
#include "host/dg/TreeView.h"
#include "interface/ActionEvent.h"
#include "interface/DropEvent.h"
#include "interface/TreeViewControl.h"
#include "parameters/StringSetting.h"
#include "standin/dg/TreeViewTesting.h"

#include <map>
#include <set>

namespace dialogtest {
namespace {

using DG::TreeViewTesting;
using orvanta::ControlLink;
using orvanta::String;
using orvanta::TreeViewControl;
using Iterator = TreeViewControl::iterator;

// The host's tree view is read and driven by item index through dialogId and ids, so the helpers
// work only while withTree's dialog is open.
class TreeViewControlTest : public DialogTest {
protected:
    // Runs the tree dialog with a control on item 3 (and recorder, when not
    // null, subscribed to it), the fixture tree built when filled; test runs
    // while it is open.
    template <class Test>
    void withTree(bool filled, Test test, Recorder* recorder = nullptr)
    {
        // Set by make and used by the body, which runs after the dialog is made.
        TreeViewControl* tree = nullptr;
        ProbeDialog dialog(TreesDialog);
        dialog.make = [&](ProbeDialog& self) {
            tree = new TreeViewControl(ControlLink(TreeItem, &self));
            if (recorder != nullptr)
                tree->subscribe(recorder);
        };
        run(dialog, [&](std::int16_t id) {
            // Saved before build so that expand, select and state can reach the open dialog.
            dialogId = id;
            if (filled)
                build(*tree);
            test(*tree);
            DG::Testing::Click(id, 2);
        });
    }

    void build(TreeViewControl& tree)
    {
        // Cleared so that each run maps names only to the items of its own tree.
        ids.clear();
        // begin(0) inserts the root on the first walk, as the first test shows, so R is made here.
        ids["R"] = tree.begin(0).getNode().getIndex();
        const auto add = [&](const std::string& parent, const std::string& name) {
            // appendChild puts each item after its parent's earlier children, so the order of the
            // calls gives R's children A, B, C and A's children A1, A2.
            Iterator made = tree.iteratorAt(ids.at(parent), 0).getNode().appendChild();
            made->setText(String(name.c_str()));
            ids[name] = made->getIndex();
        };
        add("R", "A");
        add("A", "A1");
        add("A", "A2");
        add("A2", "A2a");
        add("R", "B");
        add("R", "C");
    }

    // The texts of the items from it to the end of its walk.
    static std::vector<std::string> walk(Iterator it, TreeViewControl& tree)
    {
        std::vector<std::string> texts;
        // The walk keeps the mode of the iterator it is given.
        for (; it != tree.end(); ++it)
            texts.push_back(std::string(it->getText().cStr()));
        return texts;
    }

    std::int32_t id(const std::string& name) const { return ids.at(name); }
    // Finds the name by its host index; "-" for an index with no name, which tests also use to
    // mark the end.
    std::string name(std::int32_t item) const
    {
        for (const auto& [key, value] : ids)
            if (value == item)
                return key;
        return "-";
    }
    // Expands through the host directly, past the control and its observer.
    void expand(const std::vector<std::string>& names)
    {
        for (const std::string& n : names)
            DGTreeViewExpandItem(dialogId, TreeItem, id(n));
    }
    // A failed assert returns from this helper only; the test goes on, marked failed.
    void select(const std::vector<std::string>& names)
    {
        std::vector<std::int32_t> items;
        for (const std::string& n : names)
            items.push_back(id(n));
        ASSERT_TRUE(TreeViewTesting::SelectItems(dialogId, TreeItem, items));
    }
    // Reads the host's own record of the tree; valid only while the dialog named by dialogId is
    // open.
    const DG::TreeViewState& state() const { return *TreeViewTesting::FindTree(dialogId, TreeItem); }

    std::map<std::string, std::int32_t> ids;
    std::int16_t dialogId = 0;
};

TEST_F(TreeViewControlTest, TheFirstWalkInsertsOneTopLevelRootAndLaterOnesReuseIt)
{
    withTree(false, [&](TreeViewControl& tree) {
        EXPECT_EQ(tree.getItemCount(), 0);
        // The first walk makes the root, so the item count goes from 0 to 1 here.
        const Iterator first = tree.begin(0);
        EXPECT_EQ(tree.getItemCount(), 1);
        EXPECT_TRUE(first->isTopLevel());
        EXPECT_EQ(tree.begin(0), first);
        EXPECT_EQ(tree.begin(1), tree.end()) << "the root has no children";
        EXPECT_EQ(tree.getRoot()->getIndex(), first->getIndex());
        EXPECT_EQ(tree.getItemCount(), 1);
        // After deleteRoot the count is 0, and the next begin(0) inserts a fresh root with a
        // different iterator.
        tree.deleteRoot();
        EXPECT_EQ(tree.getItemCount(), 0);
        EXPECT_NE(tree.begin(0), first) << "a new root after deleteRoot";
        EXPECT_EQ(tree.getItemCount(), 1);
    });
}

TEST_F(TreeViewControlTest, EachModeWalksItsItemsInOrder)
{
    // Each case gets a fresh dialog and tree, so the expansions and selection of one case never
    // carry into the next.
    struct Case {
        const char* what;
        std::vector<std::string> expanded;
        std::vector<std::string> selected;
        std::int32_t mode;
        std::vector<std::string> items;
    } cases[] = {
        {"depth first, parents first", {}, {}, 0, {"R", "A", "A1", "A2", "A2a", "B", "C"}},
        {"the root's children", {}, {}, 1, {"A", "B", "C"}},
        {"selection order, not tree order", {}, {"A1", "C", "B"}, 2, {"A1", "C", "B"}},
        {"nothing selected", {}, {}, 2, {}},
        {"visible: collapsed root", {}, {}, 3, {"R"}},
        {"visible: expanded root", {"R"}, {}, 3, {"R", "A", "B", "C"}},
        {"visible: down to A2", {"R", "A"}, {}, 3, {"R", "A", "A1", "A2", "B", "C"}},
        {"an unknown mode", {}, {}, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withTree(true, [&](TreeViewControl& tree) {
            expand(c.expanded);
            select(c.selected);
            std::vector<std::string> seen;
            for (Iterator it = tree.begin(c.mode); it != tree.end(); ++it)
                seen.push_back(name(it->getIndex()));
            EXPECT_EQ(seen, c.items);
        });
    }
}

TEST_F(TreeViewControlTest, TheNodeThatReachedTheEndKeepsItsItemAndRefusesToGoOn)
{
    withTree(true, [&](TreeViewControl& tree) {
        TreeViewControl::Node node = tree.begin(0).getNode();
        // Mode 0 walks depth first, so the last forward step lands on C, the last item.
        while (node.moveForward(0)) {
        }
        // The node stays on C with isEnd set, and one more step throws with the method's name as
        // message.
        EXPECT_TRUE(node.isEnd());
        EXPECT_EQ(node.getIndex(), id("C"));
        try {
            node.moveForward(0);
            FAIL() << "no throw";
        } catch (const orvanta::TracedException& error) {
            EXPECT_EQ(error.getMessage(), "TreeViewControl::Node::moveForward");
        }
        // An index of -1 names no item and gives the end iterator.
        EXPECT_EQ(tree.iteratorAt(-1, 0), tree.end());
    });
}

TEST_F(TreeViewControlTest, MovingBackwardFindsThePreviousItemOfEachMode)
{
    struct Case {
        const char* from;
        std::int32_t mode;
        const char* expected;  // nullptr: throws
    } cases[] = {
        {"B", 0, "A2a"},                                      // the deepest last descendant of the previous sibling
        {"A1", 0, "A"},                                       // a first child: its parent
        {"A", 0, "R"},     {"R", 0, nullptr},                 // the root: nothing before it
        {"C", 1, "B"},     {"A", 1, nullptr}, {"B", 3, "A"},  // visible: A is collapsed
        {"R", 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " mode " + std::to_string(c.mode));
        withTree(true, [&](TreeViewControl& tree) {
            // Only R is expanded, so in the visible walk A's children are hidden and the step back
            // from B lands on A itself.
            expand({"R"});
            TreeViewControl::Node node = tree.iteratorAt(id(c.from), c.mode).getNode();
            if (c.expected == nullptr) {
                try {
                    node.moveBackward(c.mode);
                    FAIL() << "no throw";
                } catch (const orvanta::TracedException& error) {
                    EXPECT_EQ(error.getMessage(), "TreeViewControl::Node::moveBackward");
                }
                return;
            }
            EXPECT_TRUE(node.moveBackward(c.mode));
            EXPECT_EQ(name(node.getIndex()), c.expected);
        });
    }
}

TEST_F(TreeViewControlTest, TheSelectionWalkFollowsTheHostsSelectionList)
{
    withTree(true, [&](TreeViewControl& tree) {
        // Selection list in order: A1, B, C.
        select({"A1", "B", "C"});
        const auto step = [&](const char* from, bool forward) {
            TreeViewControl::Node node = tree.iteratorAt(id(from), 2).getNode();
            if (forward)
                return node.moveForward(2) ? name(node.getIndex()) : std::string("end");
            try {
                node.moveBackward(2);
                return name(node.getIndex());
            } catch (const orvanta::TracedException&) {
                return std::string("throws");
            }
        };
        // Forward from C, the last of the list, answers false and stays, reported as end; backward
        // from A1, the first, throws.
        EXPECT_EQ(step("A1", true), "B");
        EXPECT_EQ(step("C", true), "end");
        EXPECT_EQ(step("C", false), "B");
        EXPECT_EQ(step("A1", false), "throws");
        EXPECT_EQ(step("A2", true), "B") << "unselected: the host's next selected item";
        EXPECT_EQ(step("A2", false), "C") << "unselected: the last of the list";
        // The reverse begin of the selection walk stands on the last of the list, C.
        EXPECT_EQ(name(tree.rbegin(2)->getIndex()), "C");
    });
}

TEST_F(TreeViewControlTest, ReverseBeginsStandOnTheLastItemOfEachWalk)
{
    withTree(true, [&](TreeViewControl& tree) {
        expand({"R", "A"});
        // With R and A expanded, C is last in the depth-first, root-children and visible walks;
        // with nothing selected, the selection walk has no last item.
        const std::pair<std::int32_t, const char*> cases[] = {{0, "C"}, {1, "C"}, {3, "C"}, {2, "-"}};
        for (const auto& [mode, expected] : cases) {
            SCOPED_TRACE(mode);
            const Iterator last = tree.rbegin(mode);
            EXPECT_EQ(last == tree.end() ? std::string("-") : name(last->getIndex()), expected);
            // The iterator keeps the requested mode even when it is the end.
            EXPECT_EQ(last.getMode(), mode);
        }
        // With R collapsed only R is visible, so the visible walk's last item is R; the unknown
        // mode 7 gives the end.
        DGTreeViewCollapseItem(dialogId, TreeItem, id("R"));
        EXPECT_EQ(name(tree.rbegin(3)->getIndex()), "R");
        EXPECT_EQ(tree.rbegin(7), tree.end());
    });
}

TEST_F(TreeViewControlTest, InsertPutsTheNewItemDirectlyBeforeThePosition)
{
    struct Case {
        const char* position;  // "end", or an item
        std::vector<std::string> rootChildren;
        std::vector<std::string> aChildren;
    } cases[] = {
        {"end", {"A", "B", "C", "new"}, {"A1", "A2"}}, {"R", {"new", "A", "B", "C"}, {"A1", "A2"}},
        {"A1", {"A", "B", "C"}, {"new", "A1", "A2"}},  {"A2", {"A", "B", "C"}, {"A1", "new", "A2"}},
        {"C", {"A", "B", "new", "C"}, {"A1", "A2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        withTree(true, [&](TreeViewControl& tree) {
            // Inserting at R, the root, makes the new item the root's first child; at A1 or A2 the
            // new item goes into A's child list just before that item.
            const Iterator at = std::string(c.position) == "end" ? tree.end() : tree.iteratorAt(id(c.position), 0);
            const Iterator made = tree.insert(at);
            ASSERT_NE(made, tree.end());
            made->setText(String("new"));
            // The expected lists hold siblings only, so the walk from firstChild moves along
            // siblings and not into A's subtree.
            const auto children = [&](const char* parent) {
                return walk(tree.iteratorAt(id(parent), 0)->firstChild(), tree);
            };
            EXPECT_EQ(children("R"), c.rootChildren);
            EXPECT_EQ(children("A"), c.aChildren);
        });
    }
}

TEST_F(TreeViewControlTest, EraseAnswersTheNextItemThatOutlivesTheDeletion)
{
    struct Case {
        const char* item;
        std::int32_t mode;
        const char* next;
        std::vector<std::string> left;
    } cases[] = {
        {"A", 0, "B", {"R", "B", "C"}},  // past A's subtree, not onto A1 which goes with it
        {"A2", 0, "B", {"R", "A", "A1", "B", "C"}},
        {"A1", 0, "A2", {"R", "A", "A2", "A2a", "B", "C"}},
        {"A", 3, "B", {"R", "B", "C"}},  // visible walk with A expanded
        {"C", 1, "-", {"R", "A", "A1", "A2", "A2a", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " mode " + std::to_string(c.mode));
        withTree(true, [&](TreeViewControl& tree) {
            // R, A and A2 are expanded in every case, so the visible walk shows the whole tree.
            expand({"R", "A", "A2"});
            // Erasing A takes A1, A2 and A2a too, so the answer is B; erasing C, the last child of
            // the root, answers the end.
            const Iterator next = tree.erase(tree.iteratorAt(id(c.item), c.mode));
            EXPECT_EQ(next == tree.end() ? std::string("-") : name(next->getIndex()), c.next);
            std::vector<std::string> left;
            for (Iterator it = tree.begin(0); it != tree.end(); ++it)
                left.push_back(name(it->getIndex()));
            EXPECT_EQ(left, c.left);
            // The item count drops by the whole erased subtree: 7 items less A's four leaves 3.
            EXPECT_EQ(tree.getItemCount(), static_cast<std::int32_t>(c.left.size()));
        });
    }
}

TEST_F(TreeViewControlTest, CollectItemsPicksItemsBySelectionSubtreeAndKind)
{
    struct Case {
        const char* what;
        std::vector<std::string> selected;
        // The flags, in order: selected items only, a selected item stands for its whole subtree,
        // keep branches, keep leaves.
        bool selectedOnly, wholeSubtree, branches, leaves;
        const char* from;  // nullptr: begin
        std::set<std::string> items;
    } cases[] = {
        {"the topmost selected only", {"A", "A2"}, true, false, false, false, nullptr, {"A"}},
        {"a selected item stands for its leaves", {"A"}, true, true, false, true, nullptr, {"A1", "A2a"}},
        {"selected leaves only", {"A1", "B"}, true, false, false, true, nullptr, {"A1", "B"}},
        {"every branch", {}, false, false, true, false, nullptr, {"A", "A2"}},
        {"every leaf", {}, false, false, false, true, nullptr, {"A1", "A2a", "B", "C"}},
        {"leaves below A2", {}, false, false, false, true, "A2", {"A2a"}},
        {"a selected root stands for the whole tree", {"R"}, true, true, false, true, nullptr, {"A1", "A2a", "B", "C"}},
        {"nothing selected", {}, true, false, false, false, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withTree(true, [&](TreeViewControl& tree) {
            select(c.selected);
            std::set<Iterator> items;
            // std::set orders iterators, so duplicates from overlapping subtrees are kept once.
            const Iterator from = c.from == nullptr ? tree.begin(0) : tree.iteratorAt(id(c.from), 1);
            tree.collectItems(items, c.selectedOnly, c.wholeSubtree, c.branches, c.leaves, from);
            std::set<std::string> names;
            for (const Iterator& it : items)
                names.insert(name(it->getIndex()));
            EXPECT_EQ(names, c.items);
        });
    }
}

TEST_F(TreeViewControlTest, AnOptionClickOnAnExpanderOpensOrClosesTheWholeSubtree)
{
    struct Case {
        const char* what;
        bool expand;
        std::int16_t modifiers;
        std::vector<std::string> expandedAfter;
    } cases[] = {
        {"option-expand opens everything below", true, DG::Option, {"A", "A2", "R"}},
        {"a plain expand opens one level", true, DG::NoModifier, {"A", "R"}},
        {"option with shift is no option-click", true, DG::Option | DG::Shift, {"A", "R"}},
        {"option-collapse closes everything below", false, DG::Option, {"R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case makes its own recorder, so seen holds the events of that case only.
        Recorder recorder({'ACEV', 'ITEV', 'DEVT'});
        withTree(
            true,
            [&](TreeViewControl&) {
                expand({"R"});
                if (!c.expand)
                    expand({"A", "A2"});
                const std::int32_t drawCalls = state().enableDrawCalls;
                EXPECT_TRUE(TreeViewTesting::ExpandItem(dialogId, TreeItem, id("A"), c.expand, c.modifiers));
                std::vector<std::string> expanded;
                // Item 0 is skipped, and only items with children count as expanded.
                for (const auto& [item, held] : state().items)
                    if (item != 0 && held.expanded && !held.children.empty())
                        expanded.push_back(name(item));
                std::sort(expanded.begin(), expanded.end());
                // Option alone on A opens A and A2; a plain expand opens only A; option with shift
                // is treated as a plain expand; option-collapse leaves only R open.
                EXPECT_EQ(expanded, c.expandedAfter);
                // Expanding or collapsing raises no action event; only the item event with code 6
                // is recorded.
                EXPECT_EQ(recorder.seen, std::vector<std::string>{"ITEV 3 6"});
                // Drawing is enabled again exactly once, and only for the option-only click, and
                // ends not disabled in every case.
                EXPECT_EQ(state().enableDrawCalls - drawCalls, c.modifiers == DG::Option ? 1 : 0);
                EXPECT_EQ(state().drawDisabled, 0);
            },
            &recorder);
    }
}

TEST_F(TreeViewControlTest, ASelectionChangeWithTheOptionKeyExpandsNothing)
{
    Recorder recorder({'ACEV', 'ITEV', 'DEVT'});
    withTree(
        true,
        [&](TreeViewControl&) {
            // Option on a selection click selects A without expanding it.
            EXPECT_TRUE(TreeViewTesting::ClickItem(dialogId, TreeItem, id("A"), DG::Option));
            EXPECT_FALSE(state().items.at(id("A")).expanded);
            // The click raises the item event with code 6, then actions with codes 0 and 4.
            EXPECT_EQ(recorder.seen, (std::vector<std::string>{"ITEV 3 6", "ACEV 3 0", "ACEV 3 4"}));
        },
        &recorder);
}

TEST_F(TreeViewControlTest, ClicksCarryTheTreeItemAsTheirData)
{
    Recorder recorder({'ACEV', 'ITEV', 'DEVT'});
    std::vector<std::intptr_t> data;
    recorder.onReceive = [&](const orvanta::Event& event) {
        if (const auto* action = dynamic_cast<const orvanta::ActionEvent*>(&event))
            data.push_back(reinterpret_cast<std::intptr_t>(action->getData()));
    };
    withTree(
        true,
        [&](TreeViewControl&) {
            // The double click raises actions with codes 0, 4 and 5; the last two carry B's host
            // index as data, the first carries 0.
            EXPECT_TRUE(TreeViewTesting::DoubleClickItem(dialogId, TreeItem, id("B")));
            EXPECT_EQ(recorder.seen, (std::vector<std::string>{"ITEV 3 6", "ACEV 3 0", "ACEV 3 4", "ACEV 3 5"}));
            EXPECT_EQ(data, (std::vector<std::intptr_t>{0, id("B"), id("B")}));
            EXPECT_EQ(state().selection, std::vector<std::int32_t>{id("B")});
            // Command-click adds A1 to the selection after B instead of replacing it.
            EXPECT_TRUE(TreeViewTesting::ClickItem(dialogId, TreeItem, id("A1"), DG::Command));
            EXPECT_EQ(state().selection, (std::vector<std::int32_t>{id("B"), id("A1")}));
            // Index 999 names no item, so the click is refused.
            EXPECT_FALSE(TreeViewTesting::ClickItem(dialogId, TreeItem, 999));
        },
        &recorder);
}

TEST_F(TreeViewControlTest, DragsWithoutSubscribersAnswerTheHostsDefaults)
{
    const std::int16_t copy = 1;
    struct Case {
        const std::int16_t* effect;
        std::int16_t started;
        std::int16_t moved;
    } cases[] = {{nullptr, 7, 2}, {&copy, 1, 1}};
    for (const Case& c : cases) {
        Recorder recorder({'ACEV', 'ITEV', 'DEVT'});
        std::vector<DG::DragDropEventArg> records;
        recorder.onReceive = [&](const orvanta::Event& event) {
            if (const auto* drop = dynamic_cast<const orvanta::DropEvent*>(&event))
                records.push_back(*drop->getRecord());
        };
        withTree(
            true,
            [&](TreeViewControl&) {
                select({"A1"});
                TreeViewTesting::DragAnswers answers;
                ASSERT_TRUE(TreeViewTesting::DragItems(dialogId, TreeItem, id("C"), c.effect, &answers));
                EXPECT_TRUE(answers.canStart);
                EXPECT_EQ(answers.startedEffect, c.started);
                EXPECT_TRUE(answers.defaultBehaviour) << "drag entered: the receiver keeps 1";
                EXPECT_EQ(answers.movedEffect, c.moved);
                ASSERT_EQ(records.size(), 6u);
                // Drag codes in the order the six drop events arrive.
                const std::int16_t codes[] = {0, 1, 4, 5, 7, 2};
                for (std::size_t i = 0; i < records.size(); ++i)
                    EXPECT_EQ(records[i].dragCode, codes[i]);
                // The fifth record, code 7, carries C's host index as its insert position.
                EXPECT_EQ(records[4].insertPosition, id("C")) << "the drop names its tree item";
            },
            &recorder);
    }
}

TEST_F(TreeViewControlTest, NodesReadAndWriteTheirHostItem)
{
    withTree(true, [&](TreeViewControl& tree) {
        const Iterator at = tree.iteratorAt(id("B"), 0);
        TreeViewControl::Node& node = *at;
        node.setValue(orvanta::StringSetting(String("Bee")));
        orvanta::String text;
        EXPECT_EQ(node.getValue()->getText(text), "Bee");
        node.setUserData(-42);
        EXPECT_EQ(node.getUserData(), -42);
        node.setIcon(orvanta::Image(32403));
        EXPECT_EQ(state().items.at(id("B")).icon.GetResourceId(), 32403);
        // Styles 1, 2 and 4 reach the host as 16, 32 and 48 and read back unchanged; style 3 gives
        // host style 0 and reads back as 0.
        const std::pair<std::int32_t, std::int16_t> styles[] = {{1, 16}, {2, 32}, {4, 48}, {3, 0}};
        for (const auto& [style, host] : styles) {
            node.setTextStyle(orvanta::TextStyle(style, orvanta::Colour(1.0, 0.0, 0.0, 1.0)));
            EXPECT_EQ(state().items.at(id("B")).style, host);
            EXPECT_EQ(node.getTextStyle().getStyle(), host == 0 ? 0 : style);
        }
        // The red component 1.0 becomes 65535 in the host's 16-bit colour.
        EXPECT_EQ(state().items.at(id("B")).colour, (DG::Colour16{65535, 0, 0}));
        EXPECT_TRUE(node.isTopLevel() == false);
        EXPECT_FALSE(node.isSelected());
        node.select(true);
        EXPECT_TRUE(node.isSelected());
        tree.deselectAll();
        EXPECT_TRUE(state().selection.empty());
        tree.selectAll();
        // Seven items are selected, the root R included.
        EXPECT_EQ(state().selection.size(), 7u);
    });
}

TEST_F(TreeViewControlTest, AHostThatRefusesItemsGivesEnds)
{
    withTree(false, [&](TreeViewControl& tree) {
        // With room for no items even the root cannot be made, so begin, getRoot and insert all
        // answer the end or null.
        TreeViewTesting::SetCapacity(dialogId, TreeItem, 0);
        EXPECT_EQ(tree.begin(0), tree.end());
        EXPECT_EQ(tree.getRoot(), nullptr);
        EXPECT_EQ(tree.insert(tree.end()), tree.end());
        // Room for one item takes the root, so appendChild has no room and answers the end.
        TreeViewTesting::SetCapacity(dialogId, TreeItem, 1);
        const Iterator root = tree.begin(0);
        ASSERT_NE(root, tree.end());
        EXPECT_EQ(root->appendChild(), tree.end());
    });
}

}  // namespace
}  // namespace dialogtest
