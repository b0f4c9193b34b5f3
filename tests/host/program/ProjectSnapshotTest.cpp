#include "ProjectSnapshot.h"

#include "host/api/ElementRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using nlohmann::json;

// The shipped sample as the project file reads it, then a chair switched to
// another part and a wall given another pen, as a migration stores them.
TEST(ProjectSnapshotTest, ReportsWhatTheStoreHoldsAfterAChange)
{
    API::HostProject project;
    std::string error;
    const std::filesystem::path sample =
        std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects/sample.json";
    ASSERT_TRUE(project.loadFile(sample.string(), &error)) << error;
    const hostapp::ElementSnapshot before = hostapp::snapshotOf(project);
    ASSERT_EQ(before.size(), project.getElements().size());

    std::int32_t chairB = 0;
    for (std::int32_t index = 1; chairB == 0 && project.getLibrary().findPart(index) != nullptr; ++index)
        chairB = project.getLibrary().findPart(index)->documentName == "Chair B" ? index : 0;
    ASSERT_NE(chairB, 0);
    API::HostElement* chair = project.findElementById("CH-01");
    API::HostElement* wall = project.findElementById("W-01");
    ASSERT_TRUE(chair != nullptr && wall != nullptr);
    chair->record.object().libraryPartIndex = chairB;
    const std::int16_t pen = wall->record.wall().contourPen;
    wall->record.wall().contourPen = static_cast<std::int16_t>(pen + 1);

    const json report = hostapp::diffSnapshots(before, hostapp::snapshotOf(project));
    ASSERT_EQ(report["elements"].size(), 2u) << report.dump(2);
    const json& chairChanges = report["elements"][0];
    EXPECT_EQ(chairChanges["id"], "CH-01");
    EXPECT_EQ(chairChanges["changes"][0],
              (json{{"kind", "part"}, {"name", "part"}, {"old", "Chair A"}, {"new", "Chair B"}}));
    EXPECT_EQ(report["elements"][1]["changes"],
              json::array({json{{"kind", "pen"}, {"name", "contourPen"}, {"old", pen}, {"new", pen + 1}}}));
    for (const auto& [guid, element] : before)
        EXPECT_FALSE(element.contains("memo")) << guid;
}

// A window stored again as it was: its single values now carry one row and
// one column, as the add-on's parameter list writes them, so the project file
// writes its parameters out. Nothing a user set changed; it is not listed.
TEST(ProjectSnapshotTest, AnElementStoredAgainAsItWasIsNotListed)
{
    API::HostProject project;
    std::string error;
    ASSERT_TRUE(project.loadFile(
        (std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects/sample.json").string(), &error))
        << error;
    const hostapp::ElementSnapshot before = hostapp::snapshotOf(project);
    API::HostElement* window = project.findElementById("WI-01");
    ASSERT_NE(window, nullptr);
    std::string bytes = window->memo.at("params").bytes();
    ASSERT_FALSE(bytes.empty());
    for (std::size_t at = 0; at + sizeof(API::LibraryParameter) <= bytes.size(); at += sizeof(API::LibraryParameter)) {
        API::LibraryParameter record;
        std::memcpy(static_cast<void*>(&record), bytes.data() + at, sizeof record);
        record.dim1 = 1;
        record.dim2 = 1;
        std::memcpy(bytes.data() + at, static_cast<const void*>(&record), sizeof record);
    }
    window->memo["params"].set(bytes);

    const hostapp::ElementSnapshot after = hostapp::snapshotOf(project);
    ASSERT_NE(after, before);
    const json report = hostapp::diffSnapshots(before, after);
    EXPECT_TRUE(report["elements"].empty()) << report.dump(2);
    EXPECT_EQ(report["totals"]["elements"], 0);
}

}  // namespace
