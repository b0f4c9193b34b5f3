// Publishing host callbacks through the add-on object, driven through the
// stand-in host with the test add-on.

#include "HostFixture.h"

#include "host/dg/Alert.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace envtest {

namespace {

using Publishing = HostFixture;

// Answers the positions of the texts in text, in the order given; -1 when one is missing.
std::vector<std::ptrdiff_t> positions(const std::string& text, std::vector<std::string> parts)
{
    // One entry per part, in the order the parts are given, so a sorted result with no -1 proves
    // the parts appear in that order.
    std::vector<std::ptrdiff_t> found;
    for (const std::string& part : parts) {
        const std::size_t at = text.find(part);
        // A missing part is -1, which would sort first; callers count the -1 entries before they
        // trust the order.
        found.push_back(at == std::string::npos ? -1 : static_cast<std::ptrdiff_t>(at));
    }
    return found;
}

std::vector<std::filesystem::path> reportFiles(const std::string& root)
{
    std::vector<std::filesystem::path> files;
    // Reports are looked for in a fixed folder under the Reports folder of the test root.
    const std::filesystem::path folder = std::filesystem::path(root) / "Reports" / "Orvanta Tools";
    // A missing folder yields an empty list instead of an exception from directory_iterator.
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
    // directory_iterator gives no set order, so the paths are sorted to make the result
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as written, so the newline checks see exactly what the report
    // holds.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(Publishing, SubscribersAreOfferedAnEventByPriorityThenSubscriptionOrder)
{
    ASSERT_NE(start(), nullptr);
    // Drains the debug output of startup, so the next take holds only what the menu command
    // logged.
    takeDebug();
    EXPECT_EQ(host.chooseMenuItem(32500, 4), 0);
    const std::string debug = takeDebug();
    const auto order = positions(
        debug, {"offered to highest\n", "offered to first high\n", "offered to second high\n", "offered to low\n"});
    // Every subscriber's line must be present before the order of the lines means anything.
    ASSERT_EQ(std::count(order.begin(), order.end(), -1), 0) << debug;
    // Sorted offsets mean the lines were logged as highest, first high, second high, then low.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << debug;
}

TEST_F(Publishing, EveryEventIsLoggedWithItsText)
{
    ASSERT_NE(start(), nullptr);
    takeDebug();
    host.chooseMenuItem(32500, 99);
    host.postNotification(0x8000);
    const std::string debug = takeDebug();
    // The MENU line shows method 0 although item 99 was chosen, while the PRJT line carries the
    // notification code 0x8000 in eight hex digits.
    EXPECT_NE(debug.find("\tSource: HOST\tType:MENU\tMethod: 0x00000000\n"), std::string::npos);
    EXPECT_NE(debug.find("\tSource: HOST\tType:PRJT\tMethod: 0x00008000\n"), std::string::npos);
}

TEST_F(Publishing, TransactionsAreRefusedWhileANotificationIsDelivered)
{
    ASSERT_NE(start(), nullptr);
    takeDebug();
    host.postNotification(2);
    const std::string debug = takeDebug();
    EXPECT_NE(debug.find("\tNotification Step\n"), std::string::npos);
    // Both the step and its BLOCKED echo must be logged, together with the message that names the
    // add-on.
    EXPECT_NE(debug.find("\tBLOCKED: Notification Step\n"), std::string::npos);
    EXPECT_NE(debug.find("Halden Tools Migration is trying to start a transaction at the wrong time\n"),
              std::string::npos);
    EXPECT_NE(debug.find("notification 2 transaction refused"), std::string::npos);
    // A refused transaction leaves nothing in the undo list.
    EXPECT_TRUE(host.getUndoList().empty());
    // Once the notification is over, transactions run again.
    host.chooseMenuItem(32500, 1);
    EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Test Step"});
}

TEST_F(Publishing, ANestedCallbackRestoresTheBlockedStateItFound)
{
    ASSERT_NE(start(), nullptr);
    // Notification 8 arrives inside notification 2, while it asks the host.
    host.postNotificationDuring('PROJ', 8);
    takeDebug();
    host.postNotification(2);
    const std::string debug = takeDebug();
    // The outer refusal after the inner one returns shows that the inner callback put back the
    // blocked state it found instead of clearing it.
    EXPECT_NE(debug.find("notification 8 transaction refused"), std::string::npos) << debug;
    EXPECT_NE(debug.find("notification 2 transaction refused"), std::string::npos) << debug;
    EXPECT_TRUE(host.getUndoList().empty());
}

TEST_F(Publishing, ANestedTopLevelCallbackDoesNotResetTheHost)
{
    ASSERT_NE(start(), nullptr);
    // A menu command arrives while another runs, between its two transactions.
    host.during('PROJ', [this] { host.chooseMenuItem(32500, 4); });
    takeDebug();
    host.chooseMenuItem(32500, 9);
    const std::string debug = takeDebug();
    EXPECT_NE(debug.find("offered to low"), std::string::npos) << "the nested call ran";
    // Numbering goes 1, then 2 across the nested command, so the nested callback did not restart
    // the outer one's count.
    EXPECT_NE(debug.find("run First Step number 1\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("run Second Step number 2\n"), std::string::npos) << debug;
    // The next outermost callback numbers from 1 again.
    host.chooseMenuItem(32500, 1);
    EXPECT_NE(takeDebug().find("run Test Step number 1\n"), std::string::npos);
}

TEST_F(Publishing, AnExceptionBecomesAReportFileAndItsAlert)
{
    ASSERT_NE(start(), nullptr);
    // Item 1 runs a transaction first, so the report from item 2 has a recent transaction to list.
    host.chooseMenuItem(32500, 1);
    host.chooseMenuItem(32500, 2);
    const auto files = reportFiles(root);
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    EXPECT_EQ(name.rfind("Halden Tools Migration-", 0), 0u) << name;
    // Only the length is compared, because the name ends in a time stamp; the sample name fixes
    // the expected length.
    EXPECT_EQ(name.size(), std::string("Halden Tools Migration-2020-07-02-134510.txt").size()) << name;

    const auto& alerts = DG::AlertScript::GetRecords();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Error");
    // The alert must name the exact file that was written.
    EXPECT_EQ(alerts[0].text, "An internal error has ocurred in the Halden Tools Migration addon. "
                              "Please e-mail the report saved at '" +
                                  files[0].string() + "' to <support@orvantagroup.com>");

    const std::string report = readFile(files[0]);
    EXPECT_EQ(report.rfind("EXCEPTION REPORT\nTime: ", 0), 0u);
    // Sections must appear in this order: host, platform, type, message, recent transactions with
    // Test Step, then recent events.
    const auto order = positions(report, {"\nHost: ARCHICAD 24", "\nPlatform: ", "\nType: test_failure\n\n",
                                          "\nMessage:\nTestMenu::handle\n\n", "\nRecent Transactions:\n",
                                          "\tTest Step\n", "\nRecent Events:\n", "\tSource: HOST\tType:MENU"});
    ASSERT_EQ(std::count(order.begin(), order.end(), -1), 0) << report;
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << report;
}

TEST_F(Publishing, ASecondReportInTheSameSecondGetsItsOwnFile)
{
    ASSERT_NE(start(), nullptr);
    host.chooseMenuItem(32500, 2);
    // Three failing commands in quick succession would share a name that is stamped only to the
    // second, yet each must get its own file.
    host.chooseMenuItem(32500, 6);
    host.chooseMenuItem(32500, 2);
    const auto files = reportFiles(root);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(DG::AlertScript::GetRecords().size(), 3u);
    // Each file holds one whole report.
    std::size_t unknown = 0;
    for (const auto& file : files) {
        const std::string report = readFile(file);
        EXPECT_EQ(report.rfind("EXCEPTION REPORT\n", 0), 0u);
        // No header after offset 0 means no report was appended to another report's file.
        EXPECT_EQ(report.find("EXCEPTION REPORT\n", 1), std::string::npos);
        // Exactly one of the three reports comes from the last catch, the one that reports type
        // unknown.
        unknown += report.find("Type: unknown\n\nMessage:\nAddon::publishExternalEvent "
                               "(fall-through to last catch)\n") != std::string::npos;
    }
    EXPECT_EQ(unknown, 1u);
}

TEST_F(Publishing, WithoutAReportFolderOnlyTheAlertIsShown)
{
    ASSERT_NE(start(), nullptr);
    // A file where the report folder should be: no folder can be made.
    std::filesystem::remove_all(std::filesystem::path(root) / "Reports");
    // A plain file named Reports stands where the folder would go, so no report folder can be
    // made.
    std::ofstream(std::filesystem::path(root) / "Reports") << "in the way";
    host.chooseMenuItem(32500, 2);
    const auto& alerts = DG::AlertScript::GetRecords();
    ASSERT_EQ(alerts.size(), 1u);
    // With no file written, the alert asks for the steps instead of naming a report.
    EXPECT_EQ(alerts[0].text, "An internal error has ocurred in the Halden Tools Migration addon. "
                              "Please e-mail the steps leading to this situation to "
                              "<support@orvantagroup.com>");
}

}  // namespace

}  // namespace envtest
