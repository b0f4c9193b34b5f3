// The user is told when a preference file cannot be read or written, and
// nothing changed in the session is dropped without a word: it is written
// under a new name beside the file, or in the report folder.

#include "ScopeFixture.h"

#include "runtime/PreferenceFiles.h"
#include "foundation/Directory.h"
#include "persistence/PackageStore.h"
#include "host/dg/Alert.h"
#include "host/io/FileSystem.h"
#include "support/LockedEntry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace envtest {
namespace preferencealerts {
namespace {

// Prolog that starts every document the writer produces, newline included, so byte comparisons
// against written files must begin with it exactly.
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
// A well-formed store holding secondNumber = 5, laid out exactly as the writer lays it out (tab
// indentation, one element per line), so a saved file can be compared byte for byte.
const std::string Readable = Declaration + "<frameworkPreferenceStore>\n\t<secondNumber>\n\t\t<value>5</value>\n"
                                           "\t</secondNumber>\n</frameworkPreferenceStore>\n";
// Keeps the first half of Readable (size / 2, rounded down), cutting the document off mid-element
// so it cannot parse.
const std::string Truncated = Readable.substr(0, Readable.size() / 2);
// The closing tag names firstNumber while secondNumber is open, so the document is not well-formed
// even though nothing is cut off.
const std::string Corrupted = Declaration + "<frameworkPreferenceStore><secondNumber><value>5</value></firstNumber>";
// std::string(1, '\0') is needed because appending a literal holding "\0" would stop at the NUL
// and drop it and everything after it.
const std::string WithNul = Declaration + "<frameworkPreferenceStore><secondNumber><value>5" + std::string(1, '\0') +
                            "</value></secondNumber></frameworkPreferenceStore>";

// Replaces every occurrence of mark with by; the next search starts after the inserted text, so a
// replacement that itself contains mark is not replaced again. Example: replaced("'$2' and '$2'",
// "$2", "/p") gives "'/p' and '/p'". The text is taken by value, so the caller's message is left
// as it is.
std::string replaced(std::string text, const std::string& mark, const std::string& by)
{
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

// Returns a reference to the alert records of DG::AlertScript, so each call sees the list as it
// stands at that moment.
const std::vector<DG::AlertRecord>& alerts()
{
    return DG::AlertScript::GetRecords();
}

// The files in folder other than the preference file itself.
std::vector<std::string> otherFiles(const std::filesystem::path& folder, const std::string& except)
{
    std::vector<std::string> names;
    // directory_iterator throws on a missing folder, so an absent folder answers an empty list;
    // tools() does not exist until something is written there.
    if (!std::filesystem::exists(folder))
        return names;
    // Only the file name is compared, but full paths are returned. Passing an empty except
    // excludes nothing, because every entry has a non-empty file name.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != except)
            names.push_back(entry.path().string());
    return names;
}

// Every test in this file works on the preference file of scope 2; these helpers give its folder,
// its file name and the folder under root where copies go when that folder takes no new file.
class PreferenceAlerts : public Scopes {
protected:
    std::filesystem::path folder() const { return std::filesystem::path(preferencePath(2)).parent_path(); }
    // The kept copy lands here when the preference folder cannot take a new file, as the "locked
    // folder, changed" case expects.
    std::filesystem::path tools() const { return std::filesystem::path(root) / "Reports" / "Orvanta Tools"; }
    std::string fileName() const { return std::filesystem::path(preferencePath(2)).filename().string(); }

    // Starts again over a preference file of scope 2 holding bytes.
    void restartWith(const std::string& bytes)
    {
        // The order matters: the add-on is stopped before its folder is wiped so it cannot write
        // in between, and it starts only after the bytes are in place, so the start reads them.
        // The wipe also removes copies left by an earlier case, so otherFiles counts only this
        // case's files.
        stop();
        std::filesystem::remove_all(folder());
        writeFile(preferencePath(2), bytes);
        start();
    }
};

TEST_F(PreferenceAlerts, AnUnreadableFileIsReportedWhenItIsLoaded)
{
    // $2 stands for the path of the preference file and is filled in by replaced before the
    // comparison.
    const std::string Message = "The Scopes addon couldn't read its preference file '$2'. Its configurations were "
                                "not loaded, and the file is kept as it is.";
    struct Case {
        const char* what;
        std::string bytes;
        bool reported;
    };
    const Case cases[] = {
        {"readable", Readable, false},
        {"truncated", Truncated, true},
        {"corrupted", Corrupted, true},
        {"holding a NUL byte", WithNul, true},
    };
    // The readable case must apply the file's 5 without any alert. Each other case must give
    // exactly one alert titled Warning, keep the registered value, and leave the file byte for
    // byte as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWith(c.bytes);
        if (!c.reported) {
            EXPECT_TRUE(alerts().empty());
            EXPECT_EQ(addon().number('USRB', 2).value, 5);
            continue;
        }
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].text, replaced(Message, "$2", preferencePath(2)));
        EXPECT_EQ(alerts()[0].title, "Warning");
        // 3 is the value registered for this package in scope 2, the value
        // RegisteredPackagesLiveInTheirScopes expects.
        EXPECT_EQ(addon().number('USRB', 2).value, 3) << "nothing of it is applied";
        EXPECT_EQ(readFile(preferencePath(2)), c.bytes);
    }
}

// What the user changed is written beside the file, or in the report folder
// where that folder takes nothing; unchanged preferences are not repeated.
TEST_F(PreferenceAlerts, WhatCannotBeSavedIsKeptAsideAndReported)
{
    // $2 is the preference file and $3 the path of the copy that holds this session's
    // configurations.
    const std::string NotSaved = "The Scopes addon couldn't save its preferences to '$2', which is kept as it was. "
                                 "The configurations of this session were saved to '$3'.";
    // Used where the file could not be read at start: the save does not write over it, even though
    // the folder would take a write.
    const std::string NotSavedOver = "The Scopes addon didn't save its preferences over '$2', which couldn't be read "
                                     "and is kept as it is. The configurations of this session were saved to '$3'.";
    // Has no $3, because no copy exists; it is the only message expected with the title Error.
    const std::string Lost = "The Scopes addon couldn't save its preferences to '$2' or to any other place. Please "
                             "check that the folder is unlocked and has sufficient free space; the configurations "
                             "changed in this session were not saved.";
    // What is made unwritable during the save: nothing, the preference folder, the file alone, or
    // both the folder and the tools folder.
    enum class Lock { None, Folder, File, FolderAndReports };
    // Where the test expects the copy of this session's configurations: nowhere, beside the
    // preference file, or in tools().
    enum class Aside { None, Beside, Reports };
    struct Case {
        const char* what;
        std::string bytes;
        Lock lock;
        bool changed;
        std::optional<std::string> message;
        Aside aside;
    };
    // "changed" sets the value to 7, which differs from the file's 5. Each unchanged case expects
    // no alert and no copy, even when the file could not be saved. A locked file still lets the
    // folder take a new file, so its copy goes beside the file; a locked folder sends the copy to
    // tools().
    const Case cases[] = {
        {"unreadable, changed", Truncated, Lock::None, true, NotSavedOver, Aside::Beside},
        {"unreadable, unchanged", Corrupted, Lock::None, false, std::nullopt, Aside::None},
        {"locked folder, changed", Readable, Lock::Folder, true, NotSaved, Aside::Reports},
        {"locked folder, unchanged", Readable, Lock::Folder, false, std::nullopt, Aside::None},
        {"locked file, changed", Readable, Lock::File, true, NotSaved, Aside::Beside},
        {"locked file, unchanged", Readable, Lock::File, false, std::nullopt, Aside::None},
        {"nowhere to write", Readable, Lock::FolderAndReports, true, Lost, Aside::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // restartWith clears only the preference folder, so copies a previous case left in tools()
        // are removed here, before counting.
        std::filesystem::remove_all(tools());
        restartWith(c.bytes);
        // Clears alerts raised while the start read unreadable bytes, so only the alerts of the
        // save are counted below.
        DG::AlertScript::Clear();
        // Taken before any lock, so the check after the save can tell whether the file is still
        // locked.
        const auto before = std::filesystem::status(preferencePath(2)).permissions();
        // The locks live only for this loop iteration; each case starts with nothing locked.
        std::vector<std::unique_ptr<LockedEntry>> locks;
        if (c.lock == Lock::File)
            locks.push_back(std::make_unique<LockedEntry>(preferencePath(2)));
        if (c.lock == Lock::FolderAndReports) {
            // The tools folder must exist before it can be locked, so it is created first, with
            // nothing in it.
            std::filesystem::create_directories(tools());
            locks.push_back(std::make_unique<LockedEntry>(tools().string()));
        }
        if (c.lock == Lock::Folder || c.lock == Lock::FolderAndReports)
            locks.push_back(std::make_unique<LockedEntry>(folder().string()));
        // 7 differs from the 5 in Readable, so the session has something of its own to keep.
        if (c.changed)
            addon().number('USRB', 2).value = 7;

        // Notification 64 triggers the save of the user scopes, as
        // Notification64WritesEachUserScopeIntoItsFile shows.
        host.postNotification(64);
        EXPECT_EQ(readFile(preferencePath(2)), c.bytes) << "the file is kept as it was";
        if (c.lock == Lock::File) {
            // The expected locked state is the permissions from before with every write bit
            // removed. The save must not restore write access to do its work.
            EXPECT_EQ(std::filesystem::status(preferencePath(2)).permissions(),
                      before & ~(std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                 std::filesystem::perms::others_write))
                << "and stays locked";
        }
        const std::vector<std::string> beside = otherFiles(folder(), fileName());
        // An empty name excludes nothing, so every file in tools() is counted.
        const std::vector<std::string> reports = otherFiles(tools(), "");
        // Exactly one copy, in the expected place, and none in the other place.
        EXPECT_EQ(beside.size(), c.aside == Aside::Beside ? 1u : 0u);
        EXPECT_EQ(reports.size(), c.aside == Aside::Reports ? 1u : 0u);
        if (!c.message) {
            EXPECT_TRUE(alerts().empty());
            continue;
        }
        ASSERT_EQ(alerts().size(), 1u);
        // Error only when no copy could be kept, that is the Lost case; Warning whenever a copy
        // exists.
        EXPECT_EQ(alerts()[0].title, c.aside == Aside::None ? "Error" : "Warning");
        std::string expected = replaced(*c.message, "$2", preferencePath(2));
        if (c.aside != Aside::None) {
            const std::string kept = c.aside == Aside::Beside ? beside.at(0) : reports.at(0);
            // rfind with position 0 only matches at the start, so the result is 0 exactly when the
            // copy's name begins with the fixed prefix.
            EXPECT_EQ(
                std::filesystem::path(kept).filename().string().rfind("com.orvantagroup.halden_tools_migration-", 0),
                0u);
            // The copy holds this session's value 7 in the writer's layout, not the bytes of the
            // file it could not replace.
            EXPECT_EQ(readFile(kept), Declaration + "<frameworkPreferenceStore>\n\t<secondNumber>\n"
                                                    "\t\t<value>7</value>\n\t</secondNumber>\n"
                                                    "</frameworkPreferenceStore>\n");
            expected = replaced(expected, "$3", kept);

            // Kept once: saving again with nothing further changed adds nothing.
            host.postNotification(64);
            // Saving again with no new change must add neither an alert nor a second copy; the
            // total across both places stays 1.
            EXPECT_EQ(alerts().size(), 1u);
            EXPECT_EQ(otherFiles(folder(), fileName()).size() + otherFiles(tools(), "").size(), 1u);
        }
        // In the Lost case, expected still holds only the $2 substitution, since that message has
        // no $3.
        EXPECT_EQ(alerts()[0].text, expected);
    }
}

// Another session (another host process) that saves the same file while this
// one runs: whichever save's file is there at the end, the other session's
// configurations are kept beside it, and only that session is told.
TEST_F(PreferenceAlerts, OnlyTheSessionWhoseSaveDidNotReachTheFileIsToldAndItsConfigurationsAreKept)
{
    using orvanta::PreferenceSaveStep;
    using orvanta::PreferenceWrite;
    // $2 is the preference file and $3 this session's copy beside it.
    const std::string Changed = "The Scopes addon didn't save its preferences over '$2', which another session "
                                "changed meanwhile and is kept as that session saved it. The configurations of this "
                                "session were saved to '$3'.";
    // The exact bytes the writer produces for secondNumber = value, in the same layout as
    // Readable.
    const auto document = [](int value) {
        return Declaration + "<frameworkPreferenceStore>\n\t<secondNumber>\n\t\t<value>" + std::to_string(value) +
               "</value>\n\t</secondNumber>\n</frameworkPreferenceStore>\n";
    };
    // otherSavesAt is the step of this session's save at which the other session saves; nullopt
    // means the other saves before this save begins. thisWins says whose file must remain at the
    // end.
    struct Case {
        const char* what;
        bool fileAtStart;
        bool changed;
        std::optional<PreferenceSaveStep> otherSavesAt;
        bool thisWins;
    };
    const Case cases[] = {
        {"the other saved first", true, true, std::nullopt, false},
        {"the other saved first, nothing changed here", true, false, std::nullopt, false},
        {"no file at start, the other saved first", false, true, std::nullopt, false},
        {"the other saves once the temporary file is written", true, true, PreferenceSaveStep::TemporaryWritten, false},
        {"the other saves once the file was found as seen", true, true, PreferenceSaveStep::Compared, false},
        {"no file at start, the other takes the free name", false, true, PreferenceSaveStep::Compared, false},
        {"the other saves while the file stands aside", true, true, PreferenceSaveStep::SteppedAside, true},
        {"the other saves once the new file is in place", true, true, PreferenceSaveStep::Placed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWith(document(5));
        // Removed while the add-on is stopped, so the start finds no file. The other session below
        // then reads an absent file too.
        if (!c.fileAtStart) {
            stop();
            std::filesystem::remove(preferencePath(2));
            start();
        }
        DG::AlertScript::Clear();
        // The other session read what this one read, and sets its number to 6.
        const orvanta::Directory directory(orvanta::String(folder().string().c_str()));
        const orvanta::String name(fileName().c_str());
        orvanta::PackageStore other("frameworkPreferenceStore");
        other.setPackage(NumberPackage('USRB', "secondNumber"), false);
        orvanta::PreferenceFileState otherSeen;
        orvanta::readPreferenceFile(directory, name, other, otherSeen);
        // The other sets 6 and this session 7, so the final file shows whose save won.
        dynamic_cast<NumberPackage&>(*other.getPackage('USRB')).value = 6;
        std::optional<PreferenceWrite> otherSaved;
        bool otherStarted = false;
        // otherStarted is set before the write. The hook is global, so the other's own write also
        // reaches it, and the flag stops it from saving a second time from inside its own save.
        const auto otherSaves = [&] {
            otherStarted = true;
            otherSaved = orvanta::writePreferenceFile(directory, name, other, otherSeen);
        };
        if (c.changed)
            addon().number('USRB', 2).value = 7;

        // The hook is not yet set here, so this save runs to its end before this session's save
        // starts.
        if (!c.otherSavesAt)
            otherSaves();
        // Called at each step of this session's save. Comparing a step with a nullopt otherSavesAt
        // is never equal, so in those cases the hook does nothing.
        orvanta::setPreferenceSaveHook([&](PreferenceSaveStep step) {
            if (!otherStarted && step == c.otherSavesAt)
                otherSaves();
        });
        addon().savePreferences(2);
        // Unset so that later cases and later tests run without the hook.
        orvanta::setPreferenceSaveHook(nullptr);

        // Every case makes the other save once. It answers Changed exactly when this session's
        // save wins.
        ASSERT_TRUE(otherSaved);
        EXPECT_EQ(*otherSaved, c.thisWins ? PreferenceWrite::Changed : PreferenceWrite::Written);
        EXPECT_EQ(readFile(preferencePath(2)), document(c.thisWins ? 7 : 6)) << "the winner's file stays";
        const std::vector<std::string> beside = otherFiles(folder(), fileName());
        // When this session won, or changed nothing, nothing is kept beside the file and no alert
        // is shown, even though the file was changed by the other session.
        if (c.thisWins || !c.changed) {
            EXPECT_TRUE(alerts().empty());
            EXPECT_TRUE(beside.empty());
            continue;
        }
        ASSERT_EQ(beside.size(), 1u);
        EXPECT_EQ(readFile(beside[0]), document(7)) << "this session's configurations";
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].title, "Warning");
        // Both placeholders are filled: $2 with the preference file and $3 with the copy found
        // beside it.
        EXPECT_EQ(alerts()[0].text, replaced(replaced(Changed, "$2", preferencePath(2)), "$3", beside[0]));
    }
}

}  // namespace
}  // namespace preferencealerts
}  // namespace envtest
