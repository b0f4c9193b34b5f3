/*
 * Checks the scripted file dialog. Answers queued with ScriptChoice, ScriptCancel or ScriptAnswer
 * are used up one per Invoke, in queue order, and once the queue is empty Invoke acts as a cancel.
 * The fixture clears the script both before and after each test, so queued answers cannot carry
 * over into the next test.
 */
#include "host/dg/FileDialog.h"

#include <gtest/gtest.h>

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override { DG::FileDialog::ClearScript(); }
    void TearDown() override { DG::FileDialog::ClearScript(); }
};

TEST_F(FileDialogTest, ScriptedAnswersAreTakenInOrder)
{
    FTM::FileTypeManager manager("dialogs");
    const FTM::TypeID type = manager.AddType(FTM::FileType("XML", "xml", 'TEXT', 0));
    DG::FileDialog::ScriptChoice("/tmp/a.xml", 1);
    DG::FileDialog::ScriptCancel();
    EXPECT_EQ(DG::FileDialog::GetScriptedAnswerCount(), 2u);

    DG::FileDialog dialog(DG::FileDialog::OpenFile);
    // AddFilter returns the new filter's index, counting from 0, and accepts the same type twice.
    // A type id the manager never issued gets NoFilter and adds nothing.
    EXPECT_EQ(dialog.AddFilter(type), 0u);
    EXPECT_EQ(dialog.AddFilter(type), 1u);
    EXPECT_EQ(dialog.AddFilter(12345), DG::FileDialog::NoFilter);
    dialog.SetFilterText(1, GS::UniString("Second"));
    dialog.SelectFilter(0);
    ASSERT_TRUE(dialog.Invoke());
    // The scripted choice carries filter 1, and that wins over the SelectFilter(0) made before
    // Invoke.
    EXPECT_EQ(dialog.GetSelectedFilter(), 1u) << "the user picked the second filter";
    EXPECT_EQ(dialog.GetSelectionCount(), 1u);
    EXPECT_EQ(dialog.GetSelectedFile().GetNativePath(), "/tmp/a.xml");
    // The record keeps the first filter's text as it came from its type, while the second shows
    // the SetFilterText replacement.
    EXPECT_EQ(DG::FileDialog::GetLastRecord().filterTexts, (std::vector<std::string>{"XML", "Second"}));

    // The second queued answer is the cancel, and it leaves no selection behind.
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_EQ(dialog.GetSelectionCount(), 0u);
    EXPECT_FALSE(dialog.Invoke()) << "no answer left: cancelled";
    // Asking for an index past the selection count gives an empty location.
    EXPECT_TRUE(dialog.GetSelectedFile(3).IsEmpty());
}

TEST_F(FileDialogTest, OnlyMultipleSelectionDialogsTakeSeveralPaths)
{
    DG::FileDialog::Answer answer;
    answer.confirmed = true;
    answer.paths = {"/tmp/a", "/tmp/b"};
    DG::FileDialog::ScriptAnswer(answer);
    DG::FileDialog::ScriptAnswer(answer);
    // The same two-path answer is queued twice. A Save dialog keeps one path from it, while
    // OpenMultiFile keeps both.
    DG::FileDialog single(DG::FileDialog::Save);
    ASSERT_TRUE(single.Invoke());
    EXPECT_EQ(single.GetSelectionCount(), 1u);
    DG::FileDialog multiple(DG::FileDialog::OpenMultiFile);
    ASSERT_TRUE(multiple.Invoke());
    EXPECT_EQ(multiple.GetSelectionCount(), 2u);
}

}  // namespace
