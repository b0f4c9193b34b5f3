// The record status pop-up on the dialog library's pop-up (item 11 of the
// fixture dialog, which holds four entries of its own).

#include "DialogFixture.h"

#include "host/dg/PopUp.h"
#include "interface/UserDataStatusMenu.h"

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::UserDataStatusMenu;

// Runs each test body against a UserDataStatusMenu built on item 11 of a probe dialog, then checks
// the host pop-up's entries and selection through DG::Testing. withMenu creates the menu inside
// the dialog's make callback, so the pointer is set only once run has built the dialog. The body
// then receives the menu together with the dialog id. texts reads the entry texts of item 11 back
// in order.
class UserDataStatusMenuTest : public DialogTest {
protected:
    template <class Test>
    void withMenu(Test test)
    {
        UserDataStatusMenu* menu = nullptr;
        ProbeDialog dialog;
        dialog.make = [&](ProbeDialog& self) { menu = new UserDataStatusMenu(ControlLink(11, &self)); };
        run(dialog, [&](std::int16_t id) {
            test(*menu, id);
            Testing::Click(id, 2);
        });
    }

    static std::vector<std::string> texts(std::int16_t id)
    {
        std::vector<std::string> result;
        for (const DG::PopUpEntry& entry : Testing::FindItem(id, 11)->entries)
            result.push_back(entry.text);
        return result;
    }
};

TEST_F(UserDataStatusMenuTest, PopulatingNamesTheThreeStatesAndSelectsOne)
{
    withMenu([&](UserDataStatusMenu& menu, std::int16_t id) {
        EXPECT_EQ(menu.getKind(), orvanta::PopupMenu::PopUpKind);
        menu.populate(1);
        EXPECT_EQ(texts(id), (std::vector<std::string>{"All", "Current", "Deleted"}));
        // Host entries count from 1, so status 1, "Current", is the second entry.
        EXPECT_EQ(Testing::FindItem(id, 11)->selected, 2);
        EXPECT_EQ(menu.getStatus(), 1);
        menu.populate(5);
        // Status 5 has no entry, so the menu keeps the selection that status 1 made.
        EXPECT_EQ(menu.getStatus(), 1) << "an unknown status leaves the selection";
    });
}

TEST_F(UserDataStatusMenuTest, AnyPositionButTheThreeStatesReadsAsAll)
{
    withMenu([&](UserDataStatusMenu& menu, std::int16_t) {
        menu.populate(0);
        for (std::int16_t status : {2, 0, 1}) {
            menu.select(status);
            EXPECT_EQ(menu.getStatus(), status);
        }
        ASSERT_TRUE(menu.appendItem(orvanta::String("More")));
        menu.select(3);
        // The appended entry sits at position 3 and stands for no status, so it reads as 0, the
        // same as "All".
        EXPECT_EQ(menu.getStatus(), 0) << "a fourth entry";
        ASSERT_TRUE(menu.deleteItems(0, 4));
        // Deleting all four entries leaves nothing selected (-1), and that also reads as status 0.
        EXPECT_EQ(menu.getSelected(0), -1);
        EXPECT_EQ(menu.getStatus(), 0) << "nothing selected";
    });
}

}  // namespace
}  // namespace dialogtest
