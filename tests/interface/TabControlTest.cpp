// Tab controls with their tab panels (the Tabs dialog: a normal tab, item
// 3, of three tabs and a simple tab, item 4, of one) and the splitter
// (item 5).

#include "DialogFixture.h"

#include "host/dg/NormalTab.h"
#include "interface/ActionEvent.h"
#include "foundation/TracedException.h"
#include "interface/ItemEvent.h"
#include "interface/Splitter.h"
#include "interface/SplitterDragEvent.h"
#include "interface/TabControl.h"
#include "interface/TabPanel.h"

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::Splitter;
using orvanta::String;
using orvanta::TabControl;
using orvanta::TabPanel;

// Dialog resource opened by withTabs; the two page resources below are given to TabPanel and read
// back as each page's resourceId in the first test.
constexpr std::int16_t TabsDialog = 32004;
constexpr std::int16_t PageResource = 32005;
constexpr std::int16_t SecondPageResource = 32006;

// The pointers stay null until the dialog's make callback runs, so test bodies can use them only
// inside the callback given to run.
struct Tabs {
    TabControl* normal = nullptr;
    TabControl* simple = nullptr;
    Splitter* splitter = nullptr;
};

class TabControlTest : public DialogTest {
protected:
    // Runs the Tabs dialog; pages puts panels on tabs 0 and 1 of the normal
    // control and tab 0 of the simple one.
    template <class Test>
    void withTabs(bool pages, Test test, Recorder* panel = nullptr)
    {
        // Filled by make below and read by the test body, which runs later, inside run.
        Tabs tabs;
        ProbeDialog dialog(TabsDialog);
        if (panel != nullptr)
            dialog.subscribe(panel);
        // Item numbers 3, 4 and 5 are the dialog items the controls attach to; the normal control
        // is made with true and three tabs, the simple one with false and one tab.
        dialog.make = [&](ProbeDialog& self) {
            tabs.normal = new TabControl(ControlLink(3, &self), true, 3);
            tabs.simple = new TabControl(ControlLink(4, &self), false, 1);
            tabs.splitter = new Splitter(ControlLink(5, &self));
            if (pages) {
                // setPanel takes a zero-based tab index; the host page reports the same tab
                // one-based, so index 0 becomes tabIndex 1 in the first test.
                EXPECT_TRUE(tabs.normal->setPanel(new TabPanel(PageResource), 0));
                EXPECT_TRUE(tabs.normal->setPanel(new TabPanel(SecondPageResource), 1));
                EXPECT_TRUE(tabs.simple->setPanel(new TabPanel(PageResource), 0));
            }
        };
        run(dialog, [&](std::int16_t id) {
            test(tabs, id);
            Testing::Click(id, 2);
        });
    }
};

TEST_F(TabControlTest, PagesAreMadeForTheirTabNumberAndFoundAsSubPanels)
{
    withTabs(true, [&](Tabs& tabs, std::int16_t id) {
        struct Case {
            TabControl* control;
            std::int16_t index;
            std::int16_t resource;
            std::int16_t tabNumber;
        };
        // Each case pairs a zero-based index with the expected host tab number, one higher: index
        // 1 gives tab number 2. The simple control's page also expects the normal control's panel
        // as parent, since both controls sit on the same dialog panel.
        for (const Case& test : {Case{tabs.normal, 0, PageResource, 1}, Case{tabs.normal, 1, SecondPageResource, 2},
                                 Case{tabs.simple, 0, PageResource, 1}}) {
            TabPanel* panel = test.control->getTabPanel(test.index);
            ASSERT_NE(panel, nullptr);
            const DG::DialogState* page = Testing::FindDialog(panel->getDialogId());
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->resourceId, test.resource);
            EXPECT_EQ(page->tabIndex, test.tabNumber);
            EXPECT_EQ(page->parentId, id);
            EXPECT_EQ(panel->getParentDialogId(), id);
            EXPECT_EQ(panel->getParentPanel(), tabs.normal->getPanel());
        }
        // Tab 2 exists on the normal control but was given no panel, so the lookup answers null
        // rather than throwing.
        EXPECT_EQ(tabs.normal->getTabPanel(2), nullptr);
        std::vector<orvanta::InterfacePanel*> subPanels;
        EXPECT_TRUE(tabs.normal->getPanel()->getSubPanels(subPanels));
        // The three pages of both controls count as sub panels of the one dialog panel.
        EXPECT_EQ(subPanels.size(), 3u);
        TabPanel* first = tabs.normal->getTabPanel(0);
        // The size set with fix point 3 is read back: the fix point is 3 and getSize(0) gives x
        // 200.
        first->setSize(orvanta::ScreenPoint(200, 100), 3);
        EXPECT_EQ(first->getFixPoint(), 3);
        EXPECT_EQ(first->getSize(0).x, 200);
        EXPECT_FALSE(first->tabQuery());
    });
}

TEST_F(TabControlTest, APanelWithoutAPageAnswersNothing)
{
    // This panel is never put on a tab, so it has no host page: every query answers zero or null.
    TabPanel panel(PageResource);
    EXPECT_EQ(panel.getSize(0).x, 0);
    EXPECT_EQ(panel.getParentPanel(), nullptr);
    EXPECT_EQ(panel.getHostPanel(), nullptr);
    EXPECT_EQ(panel.getFixPoint(), 0);
}

TEST_F(TabControlTest, SelectionTextsAndIconsFollowTheKindOfTab)
{
    withTabs(false, [&](Tabs& tabs, std::int16_t id) {
        TabControl& normal = *tabs.normal;
        // After selecting tab 1, getSelected answers 1 for arguments 0 and 1 and -1 for 2;
        // deselecting tab 2, which is not selected, leaves tab 1 selected.
        normal.select(true, 1);
        EXPECT_EQ(normal.getSelected(2), -1);
        EXPECT_EQ(normal.getSelected(1), 1);
        EXPECT_EQ(normal.getSelected(0), 1);
        normal.select(false, 2);
        EXPECT_EQ(normal.getSelected(0), 1);
        EXPECT_EQ(normal.rbegin(2)->getIndex(), 1);
        // The first tab starts with the text General; setText then reaches the host's first entry
        // of item 3.
        EXPECT_EQ(normal.getText(0), String("General"));
        normal.setText(String("Main"), 0);
        EXPECT_EQ(Testing::FindItem(id, 3)->entries[0].text, "Main");

        TabControl& simple = *tabs.simple;
        // A simple tab keeps no text: setText leaves the host entry empty. setIcon does reach the
        // host, yet getIcon still answers an empty image and getSetting answers null.
        EXPECT_EQ(simple.getText(0), String());
        simple.setText(String("ignored"), 0);
        EXPECT_EQ(Testing::FindItem(id, 4)->entries[0].text, "");
        simple.setIcon(orvanta::Image(7), 0);
        EXPECT_FALSE(Testing::FindItem(id, 4)->entries[0].icon.IsEmpty());
        EXPECT_TRUE(simple.getIcon(0).isEmpty());
        EXPECT_EQ(simple.getSetting(0), nullptr);

        // The frame is the pages' client size with the tab row and sides.
        const orvanta::ScreenPoint client = normal.getClientSize(0);
        // Width 300 with client 296 leaves 4 for the sides; setting 320 by 224 gives client height
        // 200, so the tab row and sides take 24 in height. An out-of-range index gives size 0.
        EXPECT_EQ(client.x, 296);
        EXPECT_EQ(normal.getSize(0).x, 300);
        normal.setSize(orvanta::ScreenPoint(320, 224), 0);
        EXPECT_EQ(normal.getClientSize(0).y, 200);
        EXPECT_EQ(normal.getSize(5).x, 0);
    });
}

TEST_F(TabControlTest, NormalTabsRaiseChangesAndClicksSimpleTabsNothing)
{
    // receivers gets one flag per InterfaceEvent: true only for method code 0 on item 3 with a
    // source.
    Recorder panel({'ITEV', 'ACEV'});
    std::vector<bool> receivers;
    panel.onReceive = [&](const orvanta::Event& event) {
        if (const auto* item = dynamic_cast<const orvanta::InterfaceEvent*>(&event))
            receivers.push_back(item->getMethodCode() == 0 && item->getItemId() == 3 && event.getSource() != nullptr);
    };
    withTabs(
        true,
        [&](Tabs& tabs, std::int16_t id) {
            // The click on the simple control's tab raises nothing, so every recorded event comes
            // from item 3 or from the closing click on item 2. ClickTab names tab 3, which selects
            // zero-based index 2.
            EXPECT_TRUE(Testing::ClickTab(id, 4, 1));
            EXPECT_TRUE(Testing::ClickTab(id, 3, 3));
            EXPECT_EQ(tabs.normal->getSelected(0), 2);
            // A subscriber that answers 1 keeps the selection.
            panel.reply = 1;
            EXPECT_TRUE(Testing::ClickTab(id, 3, 2));
            panel.reply.reset();
            EXPECT_EQ(tabs.normal->getSelected(0), 2);
        },
        &panel);
    // The first click raises an action and then an item event with code 6; after the reply of 1
    // only the action comes, with no item event, and the last action is the click on item 2.
    EXPECT_EQ(panel.seen, (std::vector<std::string>{"ACEV 3 0", "ITEV 3 6", "ACEV 3 0", "ACEV 2 0"}));
    EXPECT_EQ(receivers, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TabControlTest, DeletingAPanelMovesTheLaterOnesDown)
{
    withTabs(false, [&](Tabs& tabs, std::int16_t id) {
        TabControl& normal = *tabs.normal;
        auto* first = new TabPanel(PageResource);
        auto* second = new TabPanel(PageResource);
        auto* third = new TabPanel(PageResource);
        // A null panel is refused and the slot stays empty.
        EXPECT_FALSE(normal.setPanel(nullptr, 0));
        EXPECT_TRUE(normal.setPanel(first, 0));
        EXPECT_TRUE(normal.setPanel(second, 1));
        EXPECT_TRUE(normal.setPanel(third, 2));
        // Deleting slot 0 shifts the later panels down one slot: second moves to 0 and third to 1.
        EXPECT_TRUE(normal.deletePanel(0));
        EXPECT_EQ(normal.getTabPanel(0), second);
        EXPECT_EQ(normal.getTabPanel(1), third);
        EXPECT_EQ(Testing::FindItem(id, 3)->entries.size(), 3u);
        // The tab count stays: the last tab has no slot now.
        EXPECT_EQ(normal.getItemCount(), 3);
        // After the shift the third tab has no slot at all, so asking for it throws instead of
        // answering null.
        EXPECT_THROW(normal.getTabPanel(2), orvanta::TracedException);
        // Index 3 is past the three tabs, so nothing is deleted.
        EXPECT_FALSE(normal.deletePanel(3));
        // The clone takes neither the panels nor the host tab of the control it copies.
        const std::unique_ptr<orvanta::DialogControl> copy = normal.clone();
        auto& copied = dynamic_cast<TabControl&>(*copy);
        EXPECT_EQ(copied.getTabPanel(0), nullptr);
        EXPECT_EQ(copied.getHostTab(), nullptr);
    });
}

TEST_F(TabControlTest, ASplitterDragGivesPhasesWithTheHostPositions)
{
    // drags stores each drag event's phase and position; doubles stores isDoubleClick for each
    // action from the splitter, item 5.
    Recorder panel({'SDEV', 'ACEV'});
    std::vector<std::pair<std::int16_t, std::int16_t>> drags;
    std::vector<bool> doubles;
    panel.onReceive = [&](const orvanta::Event& event) {
        if (const auto* drag = dynamic_cast<const orvanta::SplitterDragEvent*>(&event))
            drags.emplace_back(drag->getPhase(), drag->getPosition());
        if (const auto* action = dynamic_cast<const orvanta::ActionEvent*>(&event);
            action != nullptr && action->getItemId() == 5)
            doubles.push_back(action->isDoubleClick());
    };
    withTabs(
        false,
        [&](Tabs& tabs, std::int16_t id) {
            // A drag to 30 in 3 steps gives phase 0 at 10, three phase-1 moves at 20, 30 and 40,
            // and phase 2 at 40.
            EXPECT_TRUE(Testing::DragSplitter(id, 5, 30, 3));
            EXPECT_TRUE(Testing::ClickSplitter(id, 5, true));
            EXPECT_EQ(tabs.splitter->getSetting(0), nullptr);
            const std::unique_ptr<orvanta::DialogControl> copy = tabs.splitter->clone();
            // Detaching the original leaves the clone attached.
            tabs.splitter->detach();
            EXPECT_TRUE(dynamic_cast<Splitter&>(*copy).isAttached());
        },
        &panel);
    EXPECT_EQ(drags, (std::vector<std::pair<std::int16_t, std::int16_t>>{{0, 10}, {1, 20}, {1, 30}, {1, 40}, {2, 40}}));
    // The splitter raises two actions, and only the last is a double click.
    EXPECT_EQ(doubles, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace dialogtest
