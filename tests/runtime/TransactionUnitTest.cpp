// Host::makeTransaction called directly: numbering, refusals, the log.

#include "support/InProcessFixture.h"

#include "attributes/ElementLink.h"

#include "host/dg/Alert.h"
#include "project/EditManager.h"
#include "runtime/DatabaseEvent.h"
#include "runtime/Host.h"
#include "project/Transaction.h"

#include <functional>

namespace envtest {

namespace {

using orvanta::Host;
using orvanta::String;

// A transaction that runs a given step and records what it was asked.
class Step : public orvanta::Transaction {
public:
    // Work is optional: without it run answers 0, which the host takes as success; these tests use
    // 7 as a run error that turns makeTransaction's answer to false.
    explicit Step(const char* name, std::function<std::int32_t(Step&)> work = nullptr)
        : Transaction(String(name)), work(std::move(work))
    {
    }

    // Answering false makes the host skip both run and finished, so runs stays 0 and outcome stays
    // -1.
    bool canStart() override { return starts; }
    std::int32_t run() override
    {
        ++runs;
        return work ? work(*this) : 0;
    }
    void finished(bool success) override { outcome = success ? 1 : 0; }

    bool starts = true;
    int runs = 0;
    // -1 until finished is called, then 1 for success and 0 for failure.
    int outcome = -1;
    std::function<std::int32_t(Step&)> work;
};

// Copies the host's transaction log with index 0 as the oldest kept entry, so whole sequences can
// be compared at once.
std::vector<std::string> logTexts()
{
    std::vector<std::string> texts;
    orvanta::HistoryLog& log = Host::get().getTransactionLog();
    for (std::uint64_t i = 0; i < log.getCount(); ++i)
        texts.push_back(log.getEntry(i).text.cStr());
    return texts;
}

using TransactionUnit = InProcess;

// A refused start is not an error: makeTransaction still answers true, logs the name and then a
// FAILED INIT line, and sends no 'UNDO' request.
TEST_F(TransactionUnit, ATransactionThatCannotStartIsNotRun)
{
    Step step("Nothing To Do");
    step.starts = false;
    EXPECT_TRUE(Host::get().makeTransaction(step));
    EXPECT_EQ(step.runs, 0);
    EXPECT_EQ(step.outcome, -1);
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Nothing To Do", "FAILED INIT: Nothing To Do"}));
    EXPECT_EQ(host.countRequests('UNDO'), 0u);
}

// Numbers count from 1 for each top-level transaction, and the active number drops to 0 once a
// transaction ends; reset restarts the count while the undo list keeps all three names.
TEST_F(TransactionUnit, NumbersStartAgainAtEveryReset)
{
    Step first("First");
    Step second("Second");
    Host::get().makeTransaction(first);
    Host::get().makeTransaction(second);
    EXPECT_EQ(first.getNumber(), 1u);
    EXPECT_EQ(second.getNumber(), 2u);
    EXPECT_EQ(Host::get().getActiveTransaction(), 0u);
    Host::get().reset();
    Step third("Third");
    Host::get().makeTransaction(third);
    EXPECT_EQ(third.getNumber(), 1u);
    EXPECT_EQ(host.getUndoList(), (std::vector<std::string>{"First", "Second", "Third"}));
}

// A nested transaction gets number 0 and leaves the outer one's 1 active, and a run error raises
// no alert; the log also shows that reset leaves it alone, as Undoable's entries precede Outer's.
TEST_F(TransactionUnit, ARunErrorGivesFalseWhetherDirectOrUndoable)
{
    Step undoable("Undoable", [](Step&) { return 7; });
    EXPECT_FALSE(Host::get().makeTransaction(undoable));
    EXPECT_EQ(undoable.outcome, 0);

    Step outer("Outer", [](Step&) {
        Step inner("Inner", [](Step&) { return 7; });
        EXPECT_FALSE(Host::get().makeTransaction(inner));
        EXPECT_EQ(inner.getNumber(), 0u);
        EXPECT_EQ(inner.outcome, 0);
        EXPECT_EQ(Host::get().getActiveTransaction(), 1u);
        return 0;
    });
    // Reset comes after Undoable ran, so Outer is numbered 1 again, which the inner check of the
    // active number relies on.
    Host::get().reset();
    EXPECT_TRUE(Host::get().makeTransaction(outer));
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Undoable", "RUN ERROR: 7 in Undoable", "Outer", "Inner",
                                                    "RUN ERROR: 7 in Inner"}));
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
}

// An exception of no known type is caught inside makeTransaction: the answer is false, finished
// gets false, the noted unlock is undone, the log gets an EXCEPTION line and one alert names where
// a report was saved.
TEST_F(TransactionUnit, AnUnknownExceptionIsReportedWithTheTransactionsName)
{
    Step step("Odd Step", [](Step& self) -> std::int32_t {
        self.getEditManager().noteUnlocked(orvanta::ElementLink(2, 0));
        throw 3;
    });
    EXPECT_FALSE(Host::get().makeTransaction(step));
    EXPECT_EQ(step.outcome, 0);
    EXPECT_EQ(step.getEditManager().getUnlockedCount(), 0u);
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Odd Step", "EXCEPTION: Odd Step"}));
    EXPECT_EQ(Host::get().getActiveTransaction(), 0u);
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    const std::string text = DG::AlertScript::GetRecords()[0].text;
    ASSERT_NE(text.find("report saved at '"), std::string::npos) << text;
}

TEST_F(TransactionUnit, InsideADatabaseBracketTransactionsRunDirectly)
{
    // DatabaseEvent(-1) opens the bracket and DatabaseEvent(-2) at the end closes it, as the two
    // bracket checks confirm.
    addon().publishExternalEvent(orvanta::DatabaseEvent(-1), true);
    ASSERT_TRUE(addon().isInDatabaseBracket());
    Step step("Bracketed", [](Step& self) {
        self.getEditManager().noteUnlocked(orvanta::ElementLink(2, 0));
        return 0;
    });
    // Inside the bracket the run is still numbered, but no 'UNDO' request is sent, and the unlock
    // is still undone.
    EXPECT_TRUE(Host::get().makeTransaction(step));
    EXPECT_EQ(step.getNumber(), 1u);
    EXPECT_EQ(Host::get().getActiveTransaction(), 0u);
    EXPECT_EQ(step.getEditManager().getUnlockedCount(), 0u);
    EXPECT_EQ(host.countRequests('UNDO'), 0u);
    addon().publishExternalEvent(orvanta::DatabaseEvent(-2), true);
    EXPECT_FALSE(addon().isInDatabaseBracket());
}

TEST_F(TransactionUnit, ElementsUnlockedByARunAreLockedAgainOnEveryPath)
{
    struct Case {
        const char* name;
        bool bracketed;
        std::int32_t result;
        bool throws;
        bool answer;
    };
    // Each path through makeTransaction, undoable or direct, succeeding, failing or throwing, must
    // send exactly one 'LOCK' request and leave no unlocked element; only result 0 without a throw
    // answers true.
    const Case cases[] = {
        {"Undoable Success", false, 0, false, true}, {"Undoable Error", false, 7, false, false},
        {"Undoable Throw", false, 0, true, false},   {"Direct Success", true, 0, false, true},
        {"Direct Error", true, 7, false, false},     {"Direct Throw", true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bracketed)
            addon().publishExternalEvent(orvanta::DatabaseEvent(-1), true);
        const std::size_t locksBefore = host.countRequests('LOCK');
        // c is captured by reference; the case array outlives each step, which ends with its
        // iteration.
        Step step(c.name, [&c](Step& self) -> std::int32_t {
            self.getEditManager().noteUnlocked(orvanta::ElementLink(2, 0));
            if (c.throws)
                throw 3;
            return c.result;
        });
        EXPECT_EQ(Host::get().makeTransaction(step), c.answer);
        EXPECT_EQ(step.getEditManager().getUnlockedCount(), 0u);
        EXPECT_EQ(host.countRequests('LOCK'), locksBefore + 1);
        if (c.bracketed)
            addon().publishExternalEvent(orvanta::DatabaseEvent(-2), true);
    }
}

// Thirty refused steps write 60 entries, step i at entry 2i-1 and its FAILED INIT line at 2i;
// keeping the last 25 keeps entries 36 to 60, so "FAILED INIT: Step 18" (entry 36) stays and "Step
// 18" (entry 35) is gone.
TEST_F(TransactionUnit, TheLogKeepsTheLast25Entries)
{
    for (int i = 1; i <= 30; ++i) {
        Step step(("Step " + std::to_string(i)).c_str());
        step.starts = false;  // two entries each
        Host::get().makeTransaction(step);
    }
    const auto texts = logTexts();
    ASSERT_EQ(texts.size(), 25u);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "FAILED INIT: Step 30"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Step 18"), texts.end());
    // Refusals leave the host able to start transactions.
    EXPECT_TRUE(Host::get().canStartTransactions());
}

}  // namespace

}  // namespace envtest
