// The stand-in host program: opens a project, loads add-on libraries and
// plays a scenario file (orvanta_host --help prints the usage).
//
// The host's special folders (preferences, reports, ...) live under the root
// folder, or under $ORVANTA_HOST_ROOT when no root is given. The project file
// replaces the empty project the host starts with (host/program/projects
// ships a sample). A preference file is copied, under its own name, into the
// "Orvanta" folder of the special folder that add-ons keep their shared
// preferences in, before any add-on loads.
//
// Exits with 0 when every expectation of the scenario held, 1 when one failed
// or a step could not be played (an add-on library that does not load
// included), and 2 when the command line, the scenario file or the project
// file cannot be used.

#include "ScenarioPlayer.h"
#include "ScenarioSchema.h"

#include "standin/HostDriver.h"
#include "standin/JsonDocument.h"
#include "host/io/FileSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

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

void printUsage(std::ostream& out)
{
    out << "usage: orvanta_host [option...] <scenario.json> [<add-on library>...]\n"
           "Opens a project, loads the add-on libraries and plays the scenario's steps, printing\n"
           "each step, the dialogs with the user's actions, alerts, progress, results and, after\n"
           "each step that adds undo steps and at the end, what changed in the project's elements.\n"
           "Options:\n"
           "  --project <file.json>     the open project (a \"saveProject\" step saves it)\n"
           "  --root <folder>           the host's special folders (default $ORVANTA_HOST_ROOT)\n"
           "  --preferences <file.xml>  copied into the shared preferences' \"Orvanta\" folder first\n"
           "  --report <file.json>      also writes the change reports as JSON\n"
           "  --log <file>              writes the add-ons' debug output to the file\n"
           "  --verbose, -v             prints the add-ons' debug output\n"
           "  --keep-going              plays on after a step fails (default: stop there)\n"
           "  --help, -h                prints this text\n"
           "A bare library name is a file in the current folder. Exit codes: 0 every step held,\n"
           "1 a step failed or could not be played, 2 the command line, the scenario file or\n"
           "the project file cannot be used.\n";
    hostapp::printStepKinds(out);
}

// The command line.
struct CommandLine {
    std::string root;
    std::string projectFile;
    std::string preferenceFile;
    std::string reportFile;
    std::string logFile;
    bool verbose = false;
    bool keepGoing = false;
    bool help = false;
    /// The scenario, then the libraries.
    std::vector<std::string> files;
};

// Reads arguments; answers false with the reason when they cannot be used.
bool readCommandLine(const std::vector<std::string>& arguments, CommandLine& line, std::string& error)
{
    const std::pair<const char*, std::string CommandLine::*> valued[] = {
        {"--root", &CommandLine::root},
        {"--project", &CommandLine::projectFile},
        {"--preferences", &CommandLine::preferenceFile},
        {"--report", &CommandLine::reportFile},
        {"--log", &CommandLine::logFile}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!line.files.empty() || argument.empty() || argument[0] != '-' || argument == "-") {
            line.files.push_back(argument);
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            line.help = true;
            continue;
        }
        if (argument == "--verbose" || argument == "-v") {
            line.verbose = true;
            continue;
        }
        if (argument == "--keep-going") {
            line.keepGoing = true;
            continue;
        }
        const auto option = std::find_if(std::begin(valued), std::end(valued),
                                         [&](const auto& entry) { return argument == entry.first; });
        if (option == std::end(valued)) {
            error = "unknown option \"" + argument + "\"";
            return false;
        }
        if (i + 1 == arguments.size()) {
            error = argument + " needs a value";
            return false;
        }
        line.*(option->second) = arguments[++i];
    }
    if (line.files.empty() && !line.help)
        error = "no scenario";
    return error.empty();
}

// Opens file for writing; answers false with the reason when it cannot.
bool openOutput(const std::string& path, std::ofstream& file, std::string& error)
{
    if (path.empty())
        return true;
    file.open(path, std::ios::binary | std::ios::trunc);
    if (!file)
        error = path + ": cannot be written";
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    CommandLine line;
    std::string error;
    if (!readCommandLine({argv + 1, argv + argc}, line, error)) {
        std::cerr << "orvanta_host: " << error << "\n";
        std::cerr << "usage: orvanta_host [option...] <scenario.json> [<add-on library>...] (--help lists all)\n";
        return 2;
    }
    if (line.help) {
        printUsage(std::cout);
        return EXIT_SUCCESS;
    }
    nlohmann::json scenario;
    if (!readScenario(line.files[0], scenario, error)) {
        std::cerr << line.files[0] << ": " << error << "\n";
        return 2;
    }
    // The report is written whole at the end; its folder must be there.
    if (!line.reportFile.empty()) {
        std::error_code failure;
        const std::filesystem::path folder = std::filesystem::absolute(line.reportFile, failure).parent_path();
        if (failure || !std::filesystem::is_directory(folder)) {
            std::cerr << line.reportFile << ": cannot be written: no folder " << folder.string() << "\n";
            return 2;
        }
    }
    std::ofstream log;
    if (!openOutput(line.logFile, log, error)) {
        std::cerr << error << "\n";
        return 2;
    }

    API::HostDriver driver;
    if (!line.root.empty())
        API::HostDriver::setHostRoot(line.root);
    if (!line.projectFile.empty() && !driver.getProject().loadFile(line.projectFile, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    if (!line.preferenceFile.empty() && !installPreferences(line.preferenceFile, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    hostapp::PlayOptions options;
    options.keepGoing = line.keepGoing;
    options.verbose = line.verbose;
    options.debugLog = log.is_open() ? &log : nullptr;
    options.terminal = ::isatty(STDERR_FILENO) != 0 ? &std::cerr : nullptr;
    hostapp::ScenarioPlayer player(driver, {line.files.begin() + 1, line.files.end()}, std::cout, options);
    const int failures = player.play(scenario);
    if (!line.reportFile.empty()) {
        std::ofstream report;
        if (openOutput(line.reportFile, report, error)) {
            report << player.getChanges().dump(2) << "\n";
            report.close();
        }
        if (!report) {
            std::cerr << line.reportFile << ": cannot be written\n";
            return 2;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
