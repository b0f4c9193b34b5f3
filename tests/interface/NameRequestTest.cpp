// The name request on the framework's dialog 32600: its default texts, a
// filter that rejects (the alert, the dialog stays open), and Cancel.

#include "DialogFixture.h"

#include "interface/NameRequest.h"

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::NameRequest;
using orvanta::String;

// Rejects names that start with "bad"; message replaces the alert's text
// unless it is null.
class Rejecter : public NameRequest::Filter {
public:
    // Every name asked about is recorded in seen, so the tests can check the order of the calls
    // and that Cancel asks nothing at all.
    bool accepts(const String& name, String& text) override
    {
        seen.push_back(name.cStr());
        // rfind with position 0 only matches at the start, so this is a prefix test; an empty or
        // shorter name gets npos and is accepted.
        if (std::string(name.cStr()).rfind("bad", 0) != 0)
            return true;
        // A null message leaves text untouched, so the request keeps its own alert text; an empty
        // message sets text to "", which the rejection test expects to show no alert.
        if (message != nullptr)
            text = message;
        return false;
    }
    const char* message = nullptr;
    std::vector<std::string> seen;
};

// Item 3 of the dialog holds the prompt and item 4 the editable name.
struct Shown {
    std::string title;
    std::string prompt;
    std::string name;
};

// Reads what the request's dialog shows.
Shown shown(std::int16_t id)
{
    return {Testing::FindDialog(id)->title, Testing::FindItem(id, 3)->text, Testing::FindItem(id, 4)->text};
}

TEST_F(DialogTest, ANameRequestShowsItsTextsOrTheDefaultsAndAnswersTheEnteredName)
{
    struct Case {
        const char* title;
        const char* prompt;
        Shown expected;
    };
    // Empty title and prompt fall back to the defaults, while given ones are shown as they are;
    // the initial name "Start" fills the field in both cases.
    const Case cases[] = {
        {"", "", {"New Name Entry", "Please specify a name", "Start"}},
        {"Rename", "New name:", {"Rename", "New name:", "Start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        NameRequest request(nullptr, String(c.title), String(c.prompt), String("Start"));
        Shown seen;
        // The driver runs while the modal dialog is open. It records what is shown, empties the
        // name field and clicks item 1 to accept.
        DG::FunctionDriver driver([&](std::int16_t id) {
            seen = shown(id);
            Testing::SetText(id, 4, "");
            Testing::Click(id, 1);
        });
        DG::ScopedModalDriver scope(driver);
        EXPECT_EQ(request.getName(), "") << "without a filter even the empty name is accepted";
        EXPECT_FALSE(request.cancelled());
        EXPECT_EQ(seen.title, c.expected.title);
        EXPECT_EQ(seen.prompt, c.expected.prompt);
        EXPECT_EQ(seen.name, c.expected.name);
    }
}

TEST_F(DialogTest, ARejectedNameIsExplainedAndTheDialogStaysOpen)
{
    struct Case {
        const char* message;
        std::vector<std::string> alertTexts;
    };
    // A null message gives the default alert text, a custom message replaces it, and an empty
    // message raises no alert at all.
    const Case cases[] = {
        {nullptr, {"Sorry, this name is unsuitable."}},
        {"Names must not start with \"bad\".", {"Names must not start with \"bad\"."}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message == nullptr ? "default message" : c.message);
        DG::AlertScript::Clear();
        Rejecter filter;
        filter.message = c.message;
        NameRequest request(&filter, String(), String(), String("Start"));
        bool stayedOpen = false;
        // The first click with "bad name" is refused, so the dialog is checked while still open.
        // The second click, with "good name", is accepted and ends the dialog.
        DG::FunctionDriver driver([&](std::int16_t id) {
            Testing::SetText(id, 4, "bad name");
            Testing::Click(id, 1);
            stayedOpen = Testing::IsDialogOpen(id);
            Testing::SetText(id, 4, "good name");
            Testing::Click(id, 1);
        });
        DG::ScopedModalDriver scope(driver);
        EXPECT_EQ(request.getName(), "good name");
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(filter.seen, (std::vector<std::string>{"bad name", "good name"}));
        std::vector<std::string> texts;
        for (const DG::AlertRecord& alert : alerts()) {
            texts.push_back(alert.text);
            EXPECT_EQ(alert.title, "Error");
            EXPECT_EQ(alert.type, DG_ERROR);
        }
        EXPECT_EQ(texts, c.alertTexts);
    }
}

TEST_F(DialogTest, CancellingKeepsTheInitialNameAndASecondAskOpensNothing)
{
    // Both ways of leaving must behave alike: item 2 (Cancel) and the window's close box.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        Rejecter filter;
        NameRequest request(&filter, String(), String(), String("Start"));
        int runs = 0;
        DG::FunctionDriver driver([&](std::int16_t id) {
            ++runs;
            // The field is changed before cancelling. getName still answers "Start", so the edit
            // is discarded.
            Testing::SetText(id, 4, "other");
            closeBox ? Testing::CloseBox(id) : Testing::Click(id, 2);
        });
        DG::ScopedModalDriver scope(driver);
        EXPECT_EQ(request.getName(), "Start");
        EXPECT_TRUE(request.cancelled());
        EXPECT_TRUE(filter.seen.empty()) << "Cancel asks no filter";
        // The second ask answers from the stored outcome without running the dialog again, which
        // is why runs stays at 1.
        EXPECT_EQ(request.getName(), "Start");
        EXPECT_TRUE(request.cancelled());
        EXPECT_EQ(runs, 1);
    }
}

}  // namespace
}  // namespace dialogtest
