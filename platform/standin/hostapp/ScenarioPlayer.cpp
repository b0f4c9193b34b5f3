/*
 * Runs a JSON scenario against the host driver one step at a time and counts failed expectations.
 * play checks the scenario with problemOf, then hands each step to runStep. runStep records how
 * many alerts, undo steps, report lines, requests and opened documents exist before the step, then
 * performs the action itself or passes it to the project, dialog and merge step groups. It prints
 * only what the step added and passes "expect" to check. check compares against those same
 * before-counts, so runStep must set them before check runs, and every failed comparison goes
 * through report, which keeps the count play answers.
 */
#include "ScenarioPlayer.h"

#include "DialogSteps.h"
#include "MergeSteps.h"
#include "ProjectSteps.h"

#include "standin/JsonDocument.h"
#include "host/dg/Alert.h"
#include "host/gsroot/DebugOutput.h"
#include "host/windows/Shell.h"

#include <ostream>
#include <sstream>

namespace hostapp {

namespace {

using nlohmann::json;

// A code is a number, a "0x..." text or a four-character text.
std::int64_t codeOf(const json& value)
{
    // Integers are taken as they are; any other kind of number falls through to the error below.
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // A text of exactly four characters is always read as a selector, before any attempt to
        // parse it as a number.
        if (text.size() == 4)
            return API::selectorFromText(text);
        // Base 0 lets stoll accept decimal, "0x" hexadecimal and leading-zero octal; a text that
        // does not start with a number makes stoll throw, which play reports as a step that cannot
        // be played.
        return static_cast<std::int64_t>(std::stoll(text, nullptr, 0));
    }
    throw std::invalid_argument("a code must be a number or a text");
}

std::string hex(std::int64_t value)
{
    std::ostringstream text;
    // The cast to 32 bits prints a negative result as its unsigned pattern, so -1 prints as
    // 0xFFFFFFFF.
    text << "0x" << std::hex << std::uppercase << static_cast<std::uint32_t>(value);
    return text.str();
}

bool matches(const json& pattern, const std::string& text)
{
    // A pattern matches when it occurs anywhere in text; a pattern that is not a string never
    // matches, so under "noDebug" it always passes.
    if (pattern.is_string())
        return text.find(pattern.get<std::string>()) != std::string::npos;
    return false;
}

}  // namespace

ScenarioPlayer::ScenarioPlayer(API::HostDriver& driver, std::vector<std::string> libraries, std::ostream& out)
    : driver(driver), libraries(std::move(libraries)), out(out)
{
}

std::string ScenarioPlayer::problemOf(const json& scenario)
{
    if (!scenario.is_object())
        return "a scenario is a JSON object";
    if (scenario.contains("description") && !scenario["description"].is_string())
        return "\"description\" must be a text";
    // Only "steps" is required; a scenario without "description" can still be played.
    if (!scenario.contains("steps") || !scenario["steps"].is_array())
        return "the scenario has no \"steps\" array";
    return {};
}

int ScenarioPlayer::play(const json& scenario)
{
    // An unplayable scenario counts as one failure and no step runs.
    if (const std::string problem = problemOf(scenario); !problem.empty()) {
        report(false, problem);
        return failures;
    }
    if (scenario.contains("description"))
        out << "scenario: " << scenario["description"].get<std::string>() << "\n";
    // Steps are numbered from 1 in the printed output.
    std::size_t number = 0;
    for (const json& step : scenario["steps"]) {
        ++number;
        try {
            // A false answer, as from a library that cannot load, has already been reported, and
            // the remaining steps are skipped.
            if (!runStep(step, number))
                break;
        } catch (const std::exception& error) {
            // Any exception from a step, including an unknown action or a malformed step field,
            // counts as one failure and also ends the play.
            report(false, std::string("step cannot be played: ") + error.what());
            break;
        }
    }
    // Leftover dialog actions add a single failure, however many are left.
    if (const std::size_t left = dropDialogActions(); left != 0)
        report(false, std::to_string(left) + " dialog action(s) never played: no dialog opened for them");
    out << (failures == 0 ? "scenario passed\n" : "scenario FAILED\n");
    return failures;
}

API::AddonModule* ScenarioPlayer::moduleOf(const json& step)
{
    // Without "addon" the first loaded module, index 0, is used; an index past the loaded modules
    // throws and ends the play through play's catch.
    const std::size_t index = step.value("addon", 0);
    const auto modules = driver.getModules();
    if (index >= modules.size())
        throw std::invalid_argument("no add-on " + std::to_string(index) + " is loaded");
    return modules[index];
}

bool ScenarioPlayer::runStep(const json& step, std::size_t number)
{
    const std::string action = step.at("do").get<std::string>();
    out << "-- step " << number << ": " << action << "\n";
    // These sizes let the printing below and check look only at what this step added; clearing the
    // debug output does the same for debug lines.
    alertsBefore = DG::AlertScript::GetRecords().size();
    undoBefore = driver.getUndoList().size();
    reportBefore = driver.getReportLines().size();
    requestsBefore = driver.getRequestLog().size();
    openedBefore = Win::OpenedDocuments().size();
    GS::DebugOutput::Clear();

    std::int32_t result = 0;
    if (action == "load") {
        // Libraries come from the command line, so a "load" step without any is a failure that
        // stops the play.
        if (libraries.empty()) {
            report(false, "\"load\" has no add-on library to load: name one after the scenario");
            return false;
        }
        for (const std::string& library : libraries) {
            std::string error;
            API::AddonModule* module = driver.load(library, &error);
            if (module == nullptr) {
                report(false, "cannot load " + library + ": " + error);
                return false;
            }
            // A module that loads but does not start is only noted in the output, not counted as a
            // failure.
            const bool running = driver.start(module);
            out << "add-on " << module->getName() << ": type " << module->addonType << ", \"" << module->addonName
                << "\"" << (running ? "" : " (not running)") << "\n";
            // With several libraries the result is the type of the last one loaded.
            result = module->addonType;
        }
    } else if (action == "menu") {
        result = driver.chooseMenuItem(step.at("menu").get<std::int32_t>(), step.at("item").get<std::int32_t>());
    } else if (action == "command") {
        std::vector<API::CommandArgument> parameters;
        const json given = step.contains("parameters") ? step["parameters"] : json::object();
        for (const auto& [name, value] : given.items()) {
            API::CommandArgument parameter;
            parameter.name = name;
            // The JSON type picks the parameter kind: 5 becomes Long, 2.5 becomes Real, and
            // anything else must be a text, so a boolean or an array throws.
            if (value.is_number_integer()) {
                parameter.kind = API::CommandParameter::Long;
                parameter.longValue = value.get<std::int32_t>();
            } else if (value.is_number()) {
                parameter.kind = API::CommandParameter::Real;
                parameter.realValue = value.get<double>();
            } else {
                parameter.kind = API::CommandParameter::Text;
                parameter.text = value.get<std::string>();
            }
            parameters.push_back(parameter);
        }
        // The command version defaults to 1 when the step gives none.
        result = driver.callCommand(static_cast<std::uint32_t>(codeOf(step.at("code"))), step.value("version", 1),
                                    parameters);
    } else if (action == "notify") {
        // Both "code" and "during" accept any form codeOf reads, such as a four-character selector
        // text.
        const auto code = static_cast<std::int32_t>(codeOf(step.at("code")));
        if (step.contains("during"))
            driver.postNotificationDuring(static_cast<API::Selector>(codeOf(step["during"])), code);
        else
            driver.postNotification(code);
    } else if (action == "answer") {
        // Answers are pushed in the order the step lists them.
        for (const json& answer : step.at("answers"))
            DG::AlertScript::PushAnswer(answer.get<std::int16_t>());
    } else if (action == "fail") {
        // Without "times" the count passed on is -1.
        driver.injectFailure(static_cast<API::Selector>(codeOf(step.at("selector"))),
                             static_cast<API::ErrorCode>(codeOf(step.at("code"))), step.value("times", -1));
    } else if (action == "clearFailures") {
        driver.clearFailures();
    } else if (action == "run") {
        result = static_cast<std::int32_t>(driver.runMessageLoop());
    } else if (action == "free") {
        result = driver.freeData(moduleOf(step));
    } else if (action == "unload") {
        driver.unload(moduleOf(step));
    } else {
        // Other actions go to the step groups in this order; the first group that takes the action
        // ends the search and its context.result becomes the step's result, while the report
        // callback lets the groups count failures through this player.
        StepContext context{driver, out, [this](bool ok, const std::string& what) { report(ok, what); }};
        if (!playProjectStep(action, step, context) && !playDialogStep(action, step, context) &&
            !playMergeStep(action, step, context))
            throw std::invalid_argument("unknown step \"" + action + "\"");
        result = context.result;
    }

    // The debug text is kept for the "debug" and "noDebug" checks.
    debugText = GS::DebugOutput::Take();
    const auto& alerts = DG::AlertScript::GetRecords();
    for (std::size_t i = alertsBefore; i < alerts.size(); ++i)
        out << "alert \"" << alerts[i].title << "\": " << alerts[i].text << " -> " << alerts[i].answer << "\n";
    const auto& undo = driver.getUndoList();
    for (std::size_t i = undoBefore; i < undo.size(); ++i)
        out << "undo step: " << undo[i] << "\n";
    const auto& lines = driver.getReportLines();
    for (std::size_t i = reportBefore; i < lines.size(); ++i)
        out << "report: " << lines[i] << "\n";
    const auto& opened = Win::OpenedDocuments();
    for (std::size_t i = openedBefore; i < opened.size(); ++i)
        out << "opened: " << opened[i] << "\n";
    std::istringstream debugLines(debugText);
    for (std::string line; std::getline(debugLines, line);)
        out << "debug: " << line << "\n";
    // Only menu and command results are printed, though "expect" can check the result of any
    // action; an action that sets no result is checked as 0.
    if (action == "menu" || action == "command")
        out << "result: " << result << " (" << hex(result) << ")\n";

    if (step.contains("expect"))
        check(step["expect"], result);
    // Failed expectations do not end the play; only the early returns and exceptions do.
    return true;
}

void ScenarioPlayer::check(const json& expect, std::int32_t result)
{
    // The expected result goes through codeOf, so it may be written as a number, a "0x..." text or
    // a four-character selector.
    if (expect.contains("result"))
        report(result == codeOf(expect["result"]), "result " + std::to_string(result));
    // Name and description are compared against the most recently loaded module and fail when none
    // is loaded.
    if (expect.contains("name")) {
        const auto modules = driver.getModules();
        report(!modules.empty() && modules.back()->addonName == expect["name"].get<std::string>(), "add-on name");
    }
    if (expect.contains("description")) {
        const auto modules = driver.getModules();
        report(!modules.empty() && modules.back()->addonDescription == expect["description"].get<std::string>(),
               "add-on description");
    }
    if (expect.contains("alerts")) {
        const auto& alerts = DG::AlertScript::GetRecords();
        const json& wanted = expect["alerts"];
        // Alerts are matched by position: a count mismatch fails once, then as many alerts as both
        // lists hold are compared, so 3 shown and 2 expected compares the first two. A title must
        // be equal, while a text only has to contain the pattern.
        const std::size_t shown = alerts.size() - alertsBefore;
        report(shown == wanted.size(),
               std::to_string(shown) + " alert(s) shown, " + std::to_string(wanted.size()) + " expected");
        for (std::size_t i = 0; i < wanted.size() && i < shown; ++i) {
            const DG::AlertRecord& alert = alerts[alertsBefore + i];
            if (wanted[i].contains("title"))
                report(alert.title == wanted[i]["title"].get<std::string>(), "alert title \"" + alert.title + "\"");
            if (wanted[i].contains("text"))
                report(matches(wanted[i]["text"], alert.text), "alert text \"" + alert.text + "\"");
        }
    }
    if (expect.contains("undo")) {
        const auto& undo = driver.getUndoList();
        // The undo steps added by this step must equal the expected array exactly, in order.
        std::vector<std::string> added(undo.begin() + static_cast<std::ptrdiff_t>(undoBefore), undo.end());
        report(json(added) == expect["undo"], "undo steps " + json(added).dump());
    }
    if (expect.contains("debug"))
        for (const json& text : expect["debug"])
            report(matches(text, debugText), "debug output holds " + API::jsonExcerpt(text));
    if (expect.contains("noDebug"))
        for (const json& text : expect["noDebug"])
            report(!matches(text, debugText), "debug output lacks " + API::jsonExcerpt(text));
    if (expect.contains("requests")) {
        const auto& log = driver.getRequestLog();
        // Each key is a four-character selector, and only requests logged since the step began are
        // counted, so {"ABCD": 2} needs exactly two such requests from this step.
        for (const auto& [selector, count] : expect["requests"].items()) {
            const API::Selector code = API::selectorFromText(selector);
            std::int64_t made = 0;
            for (std::size_t i = requestsBefore; i < log.size(); ++i)
                made += log[i].selector == code ? 1 : 0;
            report(made == count.get<std::int64_t>(), std::to_string(made) + " request(s) " + selector);
        }
    }
    if (expect.contains("opened")) {
        const auto& opened = Win::OpenedDocuments();
        // Documents opened during the step must equal the expected list, in order.
        std::vector<std::string> added(opened.begin() + static_cast<std::ptrdiff_t>(openedBefore), opened.end());
        report(json(added) == expect["opened"], "documents opened " + json(added).dump());
    }
    // Menu flags are read as they stand after the step, not as what the step changed.
    if (expect.contains("menuFlags"))
        for (const json& item : expect["menuFlags"]) {
            const std::uint32_t flags =
                driver.getMenuItemFlags(item.at("menu").get<std::int32_t>(), item.at("item").get<std::int16_t>());
            report(flags == item.at("flags").get<std::uint32_t>(), "menu item flags " + std::to_string(flags));
        }
}

void ScenarioPlayer::report(bool ok, const std::string& what)
{
    // Passing checks print nothing; only failures are counted and shown.
    if (ok)
        return;
    ++failures;
    out << "EXPECTATION FAILED: " << what << "\n";
}

}  // namespace hostapp
