// Two sessions (two host processes) that save one preference file: whatever
// the order of their steps, each session's save either is the file or is
// told that the other's file was kept, and nothing else is left in the folder.

#include "ScopeFixture.h"

#include "runtime/PreferenceFiles.h"
#include "foundation/Directory.h"
#include "persistence/PackageStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace envtest {
namespace preferencefiles {
namespace {

using orvanta::PreferenceFileState;
using orvanta::PreferenceSaveStep;
using orvanta::PreferenceWrite;

const orvanta::String FileName("prefs.xml");

// One session: its packages, what it saw of the file, and how its save ended.
struct Session {
    explicit Session(std::int32_t value) : store("frameworkPreferenceStore")
    {
        store.setPackage(NumberPackage('USRB', "secondNumber", value), false);
    }

    orvanta::PackageStore store;
    PreferenceFileState seen;
    PreferenceWrite outcome = PreferenceWrite::Failed;
};

// Runs the saves of two sessions in turns, each alone until its next step.
// Where both are still saving, a decision says who goes on: the schedule's
// next one ('A' or 'B'; the first says who starts), else the one at the step
// (A at the start). A save that ends hands over to the other.
class Turns {
public:
    explicit Turns(std::string schedule) : schedule(std::move(schedule)) {}

    void run(const orvanta::Directory& folder, Session& a, Session& b)
    {
        orvanta::setPreferenceSaveHook([this](PreferenceSaveStep) { handOver(); });
        turn = decide(0);
        std::thread first([&] { save(0, folder, a); });
        std::thread second([&] { save(1, folder, b); });
        first.join();
        second.join();
        orvanta::setPreferenceSaveHook(nullptr);
    }

    /// Answers the decisions taken, one letter each.
    const std::string& getTaken() const { return taken; }

private:
    // Takes the next decision, current going on when the schedule has none.
    int decide(int current)
    {
        const char who = taken.size() < schedule.size() ? schedule[taken.size()] : "AB"[current];
        taken += who;
        return who == 'A' ? 0 : 1;
    }

    void save(int who, const orvanta::Directory& folder, Session& session)
    {
        waitFor(who);
        session.outcome = orvanta::writePreferenceFile(folder, FileName, session.store, session.seen);
        std::lock_guard<std::mutex> lock(mutex);
        ended[who] = true;
        turn = 1 - who;
        changed.notify_all();
    }

    void waitFor(int who)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return turn == who; });
    }

    void handOver()
    {
        int who = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            who = turn;
            if (!ended[1 - who])
                turn = decide(who);
            changed.notify_all();
        }
        waitFor(who);
    }

    std::string schedule;
    std::string taken;
    std::mutex mutex;
    std::condition_variable changed;
    int turn = 0;
    bool ended[2] = {false, false};
};

class PreferenceSaves : public ::testing::Test {
protected:
    std::string path() const { return folder.path("prefs.xml"); }
    orvanta::Directory directory() const { return orvanta::Directory(orvanta::String(folder.path().c_str())); }

    // Answers the bytes of the file a session with value would write.
    std::string bytesOf(std::int32_t value)
    {
        TemporaryFolder scratch;
        Session session(value);
        orvanta::writePreferenceFile(orvanta::Directory(orvanta::String(scratch.path().c_str())), FileName,
                                     session.store, session.seen);
        return scratch.read("prefs.xml");
    }

    // Answers the names in the folder other than the file itself.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename() != "prefs.xml")
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Sets a session's view to what the file holds now.
    void read(Session& session)
    {
        orvanta::PackageStore store("frameworkPreferenceStore");
        store.setPackage(NumberPackage('USRB', "secondNumber"), false);
        orvanta::readPreferenceFile(directory(), FileName, store, session.seen);
    }

    TemporaryFolder folder;
};

// Named orders: who starts, then who goes on at each step where both still save.
TEST_F(PreferenceSaves, TheSaveThatStepsTheSeenFileAsideFirstWinsAndTheOtherIsToldSo)
{
    enum class Start { BothReadIt, NeitherReadOne, OnlyAReadIt };
    struct Case {
        const char* what;
        Start start;
        const char* schedule;
        PreferenceWrite a;
        PreferenceWrite b;
    };
    const PreferenceWrite W = PreferenceWrite::Written;
    const PreferenceWrite C = PreferenceWrite::Changed;
    const Case cases[] = {
        {"B saves between A's read and A's save", Start::BothReadIt, "B", C, W},
        {"B saves once A's temporary file is written", Start::BothReadIt, "AB", C, W},
        {"B saves once A found the file as it saw it", Start::BothReadIt, "AAB", C, W},
        {"B saves while A's file stands aside", Start::BothReadIt, "AAAB", W, C},
        {"B saves before A removes the file it stepped aside", Start::BothReadIt, "AAAAB", W, C},
        {"both found the file as seen, A steps aside first", Start::BothReadIt, "ABABA", W, C},
        {"both found the file as seen, B steps aside first", Start::BothReadIt, "ABABB", C, W},
        {"A finds B's file standing aside", Start::BothReadIt, "AABBBA", C, W},
        {"step by step, A first", Start::BothReadIt, "ABABABAB", W, C},
        {"step by step, B first", Start::BothReadIt, "BABABABA", C, W},
        {"none seen: B takes the free name first", Start::NeitherReadOne, "ABAB", C, W},
        {"none seen: A takes the free name first", Start::NeitherReadOne, "AAAB", W, C},
        {"none seen: B saves wholly first", Start::NeitherReadOne, "B", C, W},
        {"only A saw it: B never saves over it", Start::OnlyAReadIt, "BA", W, C},
        {"only A saw it: B looks while A's file stands aside", Start::OnlyAReadIt, "AAAB", W, C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path());
        const std::string before = bytesOf(1);
        Session a(2);
        Session b(3);
        if (c.start != Start::NeitherReadOne)
            folder.write("prefs.xml", before);
        read(a);
        if (c.start == Start::BothReadIt)
            read(b);

        Turns(c.schedule).run(directory(), a, b);
        EXPECT_EQ(a.outcome, c.a);
        EXPECT_EQ(b.outcome, c.b);
        const Session& winner = c.a == W ? a : b;
        const std::string file = folder.read("prefs.xml");
        EXPECT_EQ(file, bytesOf(c.a == W ? 2 : 3)) << "the winner's file stays";
        EXPECT_EQ(winner.seen.bytes, file) << "and is what its session saw last";
        EXPECT_TRUE(leftovers().empty());
    }
}

// A file removed since the session read it (the user reset the preferences)
// takes the session's save, unless a save of another session holds that file
// stepped aside: then that save still places it.
TEST_F(PreferenceSaves, AFileRemovedSinceTheReadIsWrittenAnewUnlessAnotherSaveHoldsItAside)
{
    const struct {
        const char* what;
        const char* aside;
        PreferenceWrite outcome;
    } cases[] = {
        {"removed", nullptr, PreferenceWrite::Written},
        {"stepped aside by another save", "prefs.xml.0A1B.old", PreferenceWrite::Changed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("prefs.xml", bytesOf(1));
        Session session(2);
        read(session);
        std::filesystem::remove(path());
        if (c.aside != nullptr)
            folder.write(c.aside, bytesOf(3));
        session.outcome = orvanta::writePreferenceFile(directory(), FileName, session.store, session.seen);
        EXPECT_EQ(session.outcome, c.outcome);
        if (c.aside == nullptr) {
            EXPECT_EQ(folder.read("prefs.xml"), bytesOf(2));
            EXPECT_TRUE(leftovers().empty());
        } else {
            EXPECT_FALSE(std::filesystem::exists(path())) << "the other save places its file";
            EXPECT_EQ(leftovers(), std::vector<std::string>{c.aside});
            std::filesystem::remove(folder.path(c.aside));
        }
    }
}

// Every order of the two saves' steps, from each start: exactly one save is
// the file, the other answers Changed and still sees what it read, and no
// temporary or previous file is left. Each run takes the decisions of the
// one before up to one it turns the other way.
TEST_F(PreferenceSaves, EveryOrderOfStepsEndsWithOneFileAndOneSaveToldItWasChanged)
{
    const std::string before = bytesOf(1);
    const std::string files[] = {bytesOf(2), bytesOf(3)};
    for (int start = 0; start < 3; ++start) {
        std::vector<std::string> pending{""};
        std::size_t orders = 0;
        while (!pending.empty() && !HasFailure()) {
            const std::string schedule = pending.back();
            pending.pop_back();
            std::filesystem::remove(path());
            Session sessions[] = {Session(2), Session(3)};
            if (start != 1)
                folder.write("prefs.xml", before);
            read(sessions[0]);
            if (start == 0)
                read(sessions[1]);
            const PreferenceFileState seen[] = {sessions[0].seen, sessions[1].seen};

            Turns turns(schedule);
            turns.run(directory(), sessions[0], sessions[1]);
            const std::string& taken = turns.getTaken();
            for (std::size_t at = schedule.size(); at < taken.size(); ++at)
                pending.push_back(taken.substr(0, at) + (taken[at] == 'A' ? 'B' : 'A'));
            ++orders;
            SCOPED_TRACE("start " + std::to_string(start) + ", decisions " + taken);
            const std::string file = folder.read("prefs.xml");
            int written = 0;
            for (int who = 0; who < 2; ++who) {
                if (sessions[who].outcome == PreferenceWrite::Written) {
                    ++written;
                    EXPECT_EQ(file, files[who]);
                    EXPECT_EQ(sessions[who].seen.bytes, file);
                } else {
                    EXPECT_EQ(sessions[who].outcome, PreferenceWrite::Changed);
                    EXPECT_EQ(sessions[who].seen, seen[who]);
                }
            }
            EXPECT_EQ(written, 1);
            EXPECT_EQ(leftovers(), std::vector<std::string>());
        }
        EXPECT_GE(orders, 20u) << "start " << start;
    }
}

// A save cut off between its two renames leaves only the file it stepped
// aside: reading puts the one stepped aside last in its place.
TEST_F(PreferenceSaves, AFileSteppedAsideByAnInterruptedSaveIsReadInItsPlace)
{
    struct Aside {
        const char* name;
        std::int32_t value;
        int secondsAgo;
    };
    struct Case {
        const char* what;
        std::vector<Aside> asides;
        std::int32_t read;
    };
    const Case cases[] = {
        {"by a save of an earlier version", {{"prefs.xml.old", 4, 0}}, 4},
        {"by a save under its own name", {{"prefs.xml.0A1B.old", 5, 0}}, 5},
        {"the latest of several",
         {{"prefs.xml.A.old", 6, 300}, {"prefs.xml.B.old", 7, 10}, {"prefs.xml.old", 8, 60}},
         7},
        {"none: other names", {{"prefs.xml.A.tmp", 9, 0}, {"prefs.xmlold", 9, 0}, {"other.xml.old", 9, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
        for (const Aside& aside : c.asides) {
            folder.write(aside.name, bytesOf(aside.value));
            std::filesystem::last_write_time(folder.path(aside.name), std::filesystem::file_time_type::clock::now() -
                                                                          std::chrono::seconds(aside.secondsAgo));
        }
        orvanta::PackageStore store("frameworkPreferenceStore");
        store.setPackage(NumberPackage('USRB', "secondNumber"), false);
        PreferenceFileState seen;
        const orvanta::PreferenceRead read = orvanta::readPreferenceFile(directory(), FileName, store, seen);
        EXPECT_EQ(read, c.read == 0 ? orvanta::PreferenceRead::Absent : orvanta::PreferenceRead::Read);
        EXPECT_EQ(dynamic_cast<NumberPackage&>(*store.getPackage('USRB')).value, c.read);
        EXPECT_EQ(seen.present, c.read != 0);
        if (c.read != 0) {
            EXPECT_EQ(folder.read("prefs.xml"), bytesOf(c.read));
        }
        EXPECT_EQ(leftovers().size(), c.asides.size() - (c.read == 0 ? 0 : 1)) << "the others stay";
    }
}

// A file kept aside is written only as a new file: one of that name, made by
// another session keeping its own aside in the same second, stays as it is.
TEST_F(PreferenceSaves, ANewDocumentNeverReplacesAFileOfItsName)
{
    Session session(4);
    EXPECT_EQ(orvanta::writeNewDocumentFile(directory(), FileName, session.store), PreferenceWrite::Written);
    EXPECT_EQ(folder.read("prefs.xml"), bytesOf(4));
    folder.write("prefs.xml", "another session's");
    EXPECT_EQ(orvanta::writeNewDocumentFile(directory(), FileName, session.store), PreferenceWrite::Changed);
    EXPECT_EQ(folder.read("prefs.xml"), "another session's");
    EXPECT_TRUE(leftovers().empty());
}

}  // namespace
}  // namespace preferencefiles
}  // namespace envtest
