// The stand-in host program: opens a project, loads add-on libraries and
// plays a scenario file.
//
//   orvanta_host [--root <folder>] [--project <project.json>] <scenario.json> [<add-on library>...]
//
// The host's special folders (preferences, reports, ...) live under the root
// folder, or under $ORVANTA_HOST_ROOT when no root is given. The project file
// replaces the empty project the host starts with (platform/standin/hostapp/projects
// ships a sample).
//
// Exits with 0 when every expectation of the scenario held, 1 when one failed
// or a step could not be played (an add-on library that does not load
// included), and 2 when the command line, the scenario file or the project
// file cannot be used.

#include "ScenarioPlayer.h"

#include "standin/HostDriver.h"
#include "standin/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string root;
    std::string projectFile;
    while (arguments.size() >= 2 && (arguments[0] == "--root" || arguments[0] == "--project")) {
        (arguments[0] == "--root" ? root : projectFile) = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty() || arguments[0].starts_with("--")) {
        std::cerr << "usage: orvanta_host [--root <folder>] [--project <project.json>] <scenario.json> "
                     "[<add-on library>...]\n";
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
    hostapp::ScenarioPlayer player(driver, {arguments.begin() + 1, arguments.end()}, std::cout);
    const int failures = player.play(scenario);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
