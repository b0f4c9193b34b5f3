// The stand-in host program: loads add-on libraries and plays a scenario file.
//
//   orvanta_host [--root <folder>] <scenario.json> <add-on library>...
//
// The host's special folders (preferences, reports, ...) live under the root
// folder, or under $ORVANTA_HOST_ROOT when no root is given.
//
// Exits with 0 when every expectation of the scenario held, 1 when one failed
// and 2 when the command line or the scenario file cannot be used.

#include "ScenarioPlayer.h"

#include "api/HostDriver.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string root;
    if (arguments.size() >= 2 && arguments[0] == "--root") {
        root = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() < 2) {
        std::cerr << "usage: orvanta_host [--root <folder>] <scenario.json> <add-on library>...\n";
        return 2;
    }
    std::ifstream file(arguments[0]);
    nlohmann::json scenario;
    try {
        scenario = nlohmann::json::parse(file);
    } catch (const std::exception& error) {
        std::cerr << arguments[0] << ": " << error.what() << "\n";
        return 2;
    }

    API::HostDriver driver;
    if (!root.empty())
        API::HostDriver::setHostRoot(root);
    hostapp::ScenarioPlayer player(driver, {arguments.begin() + 1, arguments.end()}, std::cout);
    const int failures = player.play(scenario);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
