#pragma once

// The Shortcut library loaded into a fresh stand-in host, with a floor plan of
// three storeys, a 3D window and a section.

#include "standin/HostDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shortcuttest {

/// Host element types of the tests.
constexpr std::int32_t WallType = 1;
constexpr std::int32_t ColumnType = 2;
/// Host database types.
constexpr std::int32_t PlanDatabase = 1;
constexpr std::int32_t SectionDatabase = 2;
constexpr std::int32_t ModelDatabase = 4;
constexpr std::int32_t WorksheetDatabase = 12;
/// The Shortcut menu and its "Reveal in Plan" item.
constexpr std::int32_t ShortcutMenu = 32500;
constexpr std::int32_t RevealItem = 1;

class Shortcut : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The open project of the host.
    API::HostProject& project() { return host.getProject(); }
    /// Adds a wall on a storey and a layer; answers its Guid.
    API::GuidRecord addWall(std::int16_t storey, std::int32_t layer = 1);
    /// Makes a database current and shows it in the current window.
    void showDatabase(std::int32_t type, const API::GuidRecord& guid = {});
    /// Chooses "Reveal in Plan"; answers the menu handler's result.
    API::ErrorCode reveal();
    /// Answers the texts of the alerts shown since SetUp.
    std::vector<std::string> alertTexts() const;

    API::HostDriver host;
    API::AddonModule* module = nullptr;
    std::string root;
};

}  // namespace shortcuttest
