// The alert function: answers from the script, every alert recorded.

#include "host/dg/Alert.h"

#include <gtest/gtest.h>

namespace {

TEST(DGAlert, AnswersFromTheScriptThenTheFirstButton)
{
    // The script and the records are shared state, so Clear first keeps answers or alerts left by
    // an earlier test from shifting the results here.
    DG::AlertScript::Clear();
    DG::AlertScript::PushAnswer(2);
    DG::AlertScript::PushAnswer(3);
    const GS::UniString none;
    EXPECT_EQ(DGAlert(DG_WARNING, "Title", "Text", "More", "OK", "Cancel", "Help"), 2);
    EXPECT_EQ(DGAlert(DG_ERROR, "T", "X", none, "OK", none, none), 3);
    // Both pushed answers are used up, so this third alert finds the script empty and answers 1,
    // the first button.
    EXPECT_EQ(DGAlert(DG_INFORMATION, "T", "Y", none, "OK", none, none), 1);

    const auto& records = DG::AlertScript::GetRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].type, DG_WARNING);
    EXPECT_EQ(records[0].title, "Title");
    EXPECT_EQ(records[0].text, "Text");
    EXPECT_EQ(records[0].secondText, "More");
    EXPECT_EQ(records[0].buttons[2], "Help");
    EXPECT_EQ(records[0].answer, 2);
    EXPECT_EQ(records[2].answer, 1);

    // An answer pushed and then cleared must never reach the next alert, which therefore answers
    // 1.
    DG::AlertScript::PushAnswer(2);
    DG::AlertScript::Clear();
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
    EXPECT_EQ(DGAlert(DG_ERROR, "T", "X", none, "OK", none, none), 1) << "Clear drops the script";
    // Clearing again keeps this test's records out of later tests.
    DG::AlertScript::Clear();
}

}  // namespace
