// The stand-in host program: opens a project, loads add-on libraries and
// plays a scenario file.
//
//   orvanta_host [--root <folder>] [--project <project.json>] [--preferences <file.xml>] <scenario.json>
//                [<add-on library>...]
//
// The host's special folders (preferences, reports, ...) live under the root
// folder, or under $ORVANTA_HOST_ROOT when no root is given. The project file
// replaces the empty project the host starts with (platform/standin/hostapp/projects
// ships a sample). A preference file is copied, under its own name, into the
// "Orvanta" folder of the special folder that add-ons keep their shared
// preferences in, before any add-on loads.
//
// Exits with 0 when every expectation of the scenario held, 1 when one failed
// or a step could not be played (an add-on library that does not load
// included), and 2 when the command line, the scenario file or the project
// file cannot be used.

#include "ScenarioPlayer.h"

#include "standin/HostDriver.h"
#include "standin/JsonDocument.h"
#include "host/io/FileSystem.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Reads the scenario at path; answers false with the reason when it cannot be
// opened, is no JSON document or is not a scenario.
bool readScenario(const std::string& path, nlohmann::json& scenario, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        scenario = API::parseJsonDocument(text.str());
    } catch (const nlohmann::json::exception& failure) {
        error = std::string("not a JSON document: ") + failure.what();
        return false;
    } catch (const std::invalid_argument& failure) {
        error = failure.what();
        return false;
    }
    error = hostapp::ScenarioPlayer::problemOf(scenario);
    return error.empty();
}

// The special folder of the preferences that add-ons share between projects.
constexpr std::int32_t SharedPreferencesFolder = 14;

// Copies file into the shared preferences' "Orvanta" folder; answers false
// with the reason when it cannot.
bool installPreferences(const std::string& file, std::string& error)
{
    const std::string root = IO::FileSystem::GetHostRoot();
    if (root.empty()) {
        error = "no host root for the preference file: give --root";
        return false;
    }
    const std::filesystem::path folder =
        std::filesystem::path(root) / IO::FileSystem::GetSpecialFolderName(SharedPreferencesFolder) / "Orvanta";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure)
        std::filesystem::copy_file(file, folder / std::filesystem::path(file).filename(),
                                   std::filesystem::copy_options::overwrite_existing, failure);
    if (failure)
        error = file + ": " + failure.message();
    return !failure;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string root;
    std::string projectFile;
    std::string preferenceFile;
    while (arguments.size() >= 2 &&
           (arguments[0] == "--root" || arguments[0] == "--project" || arguments[0] == "--preferences")) {
        (arguments[0] == "--root" ? root : arguments[0] == "--project" ? projectFile : preferenceFile) = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty() || arguments[0].starts_with("--")) {
        std::cerr << "usage: orvanta_host [--root <folder>] [--project <project.json>] [--preferences <file.xml>] "
                     "<scenario.json> [<add-on library>...]\n";
        return 2;
    }
    std::string error;
    nlohmann::json scenario;
    if (!readScenario(arguments[0], scenario, error)) {
        std::cerr << arguments[0] << ": " << error << "\n";
        return 2;
    }

    API::HostDriver driver;
    if (!root.empty())
        API::HostDriver::setHostRoot(root);
    if (!projectFile.empty() && !driver.getProject().loadFile(projectFile, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    if (!preferenceFile.empty() && !installPreferences(preferenceFile, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    hostapp::ScenarioPlayer player(driver, {arguments.begin() + 1, arguments.end()}, std::cout);
    const int failures = player.play(scenario);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
