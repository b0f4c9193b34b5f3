/*
 * Plays a JSON scenario step by step over a host driver. play first checks the whole scenario. For
 * each step, runStep then notes the current length of the alert, undo, report, request and
 * opened-document logs, performs the action (itself or through the project, dialog and merge step
 * groups), prints what the logs gained, diffs the project's element snapshot and checks the step's
 * "expect". The "...Before" counters and debugText are shared state set at the start of runStep,
 * so printStepOutput, reportChanges and check read them only after that within the same step.
 * Every failure goes through report, which counts it and keeps the first text.
 */
#include "ScenarioPlayer.h"

#include "DialogSteps.h"
#include "MergeSteps.h"
#include "ProjectSnapshot.h"
#include "ProjectSteps.h"
#include "ScenarioSchema.h"

#include "standin/JsonDocument.h"
#include "host/dg/Alert.h"
#include "host/gsroot/DebugOutput.h"
#include "host/windows/Shell.h"

#include <optional>
#include <ostream>
#include <sstream>

namespace hostapp {

namespace {

using nlohmann::json;

// A code is a number, a "0x..." or decimal text or a four-character text.
std::int64_t codeOf(const json& value)
{
    // readCode does the parsing; the thrown std::invalid_argument reaches play's catch and counts
    // as a step that cannot be played.
    if (const std::optional<std::int64_t> code = readCode(value))
        return *code;
    throw std::invalid_argument(value.dump() + " is no code (a number, a \"0x...\" text or four characters)");
}

std::string hex(std::int64_t value)
{
    std::ostringstream text;
    // The cast to 32 bits makes a negative result print as its 32-bit pattern, so -1 prints
    // "0xFFFFFFFF" and not sixteen F digits.
    text << "0x" << std::hex << std::uppercase << static_cast<std::uint32_t>(value);
    return text.str();
}

bool matches(const json& pattern, const std::string& text)
{
    // A string pattern matches as a substring anywhere in text. Any other pattern never matches,
    // so it always fails under "debug" and always passes under "noDebug".
    if (pattern.is_string())
        return text.find(pattern.get<std::string>()) != std::string::npos;
    return false;
}

}  // namespace

// changes starts with an empty "runs" array that reportChanges appends to; progress writes its
// lines to out, and to options.terminal when one is set.
ScenarioPlayer::ScenarioPlayer(API::HostDriver& driver, std::vector<std::string> libraries, std::ostream& out,
                               PlayOptions options)
    : driver(driver), libraries(std::move(libraries)), out(out), options(options),
      progress(out, options.terminal), changes{{"runs", json::array()}}
{
}

API::ErrorCode chooseMenuItem(API::HostDriver& driver, std::int32_t menu, std::int32_t item)
{
    // A menu counts as owned when any loaded module is both in the Running stage and has a handler
    // for it, so menus of freed or unloaded add-ons are refused before the driver is called.
    bool owned = false;
    for (const API::AddonModule* module : driver.getModules())
        owned = owned || (module->stage == API::AddonModule::Stage::Running && module->menuHandlers.contains(menu));
    if (!owned)
        throw std::invalid_argument("no running add-on has menu " + std::to_string(menu));
    return driver.chooseMenuItem(menu, item);
}

// Checks only the top-level shape; the steps themselves are checked by stepProblemsOf.
std::string ScenarioPlayer::problemOf(const json& scenario)
{
    if (!scenario.is_object())
        return "a scenario is a JSON object";
    for (const char* text : {"description", "library", "workingFolder", "preferences"})
        if (scenario.contains(text) && !scenario[text].is_string())
            return "\"" + std::string(text) + "\" must be a text";
    if (!scenario.contains("steps") || !scenario["steps"].is_array())
        return "the scenario has no \"steps\" array";
    return {};
}

int ScenarioPlayer::play(const json& scenario)
{
    std::string problem = problemOf(scenario);
    // stepProblemsOf runs only after the shape passed, because it reads scenario.at("steps"),
    // which would throw if "steps" were missing.
    if (problem.empty())
        problem = stepProblemsOf(scenario);
    if (!problem.empty()) {
        // An invalid scenario plays nothing; the returned count is the one failure report just
        // added.
        report(false, problem);
        out << "scenario FAILED: no step played\n";
        return failures;
    }
    if (scenario.contains("description"))
        out << "scenario: " << scenario["description"].get<std::string>() << "\n";
    // The listener captures this, so it is removed again once the steps are done.
    driver.setProgressListener([this](const API::ProgressState& state) { progress.show(state); });
    // start is the baseline for the scenario-wide diff; last is the baseline that reportChanges
    // advances run by run.
    start = snapshotOf(driver.getProject());
    last = start;
    std::size_t number = 0;
    std::string stopped;
    for (const json& step : scenario["steps"]) {
        ++number;
        // step["do"] is known to be a string here because stepProblemsOf rejected any step without
        // one.
        const std::string name = "step " + std::to_string(number) + " (" + step["do"].get<std::string>() + ")";
        try {
            runStep(step, number);
        } catch (const std::exception& error) {
            // Any exception from a step, such as a json type error on a field or an
            // std::invalid_argument, becomes a single failure instead of ending the play.
            report(false, name + " cannot be played: " + error.what());
        }
        // stopped keeps the first step after which failures became nonzero; with keepGoing the
        // loop continues but stopped is not overwritten.
        if (failures != 0 && stopped.empty())
            stopped = name;
        if (failures != 0 && !options.keepGoing)
            break;
    }
    driver.setProgressListener(nullptr);
    // Dialog actions still queued at the end were never played, and they count as one failure.
    if (const std::size_t left = dropDialogActions(); left != 0)
        report(false, std::to_string(left) + " dialog action(s) never played: no dialog opened for them");
    const json whole = diffSnapshots(start, snapshotOf(driver.getProject()));
    changes["scenario"] = whole;
    const json& runs = changes["runs"];
    // When a single run's element changes equal the whole scenario's, only the totals are printed,
    // so the same report is not printed twice.
    if (runs.size() == 1 && runs[0]["elements"] == whole["elements"]) {
        // One run made every change: its report above is the whole one.
        out << "changes of the scenario: those of step " << runs[0]["step"].get<std::size_t>() << " above\n"
            << totalsText(whole);
    } else {
        out << reportText(whole, "changes of the scenario");
    }
    // If firstFailure is "step 3 (menu) cannot be played: ..." and stopped is "step 3 (menu)", the
    // first failed form prints it as is. If it is an expectation text such as "result 5", the next
    // form adds "at step 3 (menu)". With keepGoing, or when the only failure came after the loop,
    // the count form is used.
    if (failures == 0)
        out << "scenario passed\n";
    else if (!options.keepGoing && firstFailure.starts_with(stopped + " "))
        out << "scenario FAILED: " << firstFailure << "\n";
    else if (!options.keepGoing && !stopped.empty())
        out << "scenario FAILED at " << stopped << ": " << firstFailure << "\n";
    else
        out << "scenario FAILED: " << failures << " failure(s), the first: " << firstFailure << "\n";
    return failures;
}

void ScenarioPlayer::reportChanges(std::size_t number)
{
    const auto& undo = driver.getUndoList();
    // Only a step that added undo steps makes a run. Changes made without an undo step stay in the
    // next run's diff, because last is not advanced.
    if (undo.size() <= undoBefore)
        return;
    ElementSnapshot now = snapshotOf(driver.getProject());
    json run = diffSnapshots(last, now);
    std::vector<std::string> steps(undo.begin() + static_cast<std::ptrdiff_t>(undoBefore), undo.end());
    std::string title = "changes of";
    // Undo names "A" and "B" give the title: changes of "A", "B".
    for (std::size_t i = 0; i < steps.size(); ++i)
        title += (i == 0 ? " \"" : ", \"") + steps[i] + "\"";
    out << reportText(run, title);
    run["step"] = number;
    run["undo"] = steps;
    changes["runs"].push_back(std::move(run));
    last = std::move(now);
}

API::AddonModule* ScenarioPlayer::moduleOf(const json& step)
{
    // "addon" is a position in the driver's module list, 0 when absent; an index past the end
    // throws.
    const std::size_t index = step.value("addon", 0);
    const auto modules = driver.getModules();
    if (index >= modules.size())
        throw std::invalid_argument("no add-on " + std::to_string(index) + " is loaded");
    return modules[index];
}

void ScenarioPlayer::runStep(const json& step, std::size_t number)
{
    const std::string action = step.at("do").get<std::string>();
    out << "-- step " << number << ": " << action << "\n";
    // These lengths mark where this step's entries begin, so the output and the checks see only
    // what this step added.
    alertsBefore = DG::AlertScript::GetRecords().size();
    undoBefore = driver.getUndoList().size();
    reportBefore = driver.getReportLines().size();
    requestsBefore = driver.getRequestLog().size();
    openedBefore = Win::OpenedDocuments().size();
    // Clearing here makes the Take after the action return only this step's debug text.
    GS::DebugOutput::Clear();

    std::int32_t result = 0;
    if (action == "load") {
        // These early returns skip the output, the change report and the "expect" checks of the
        // step.
        if (libraries.empty()) {
            report(false, "\"load\" has no add-on library to load: name one after the scenario");
            return;
        }
        // Each library is loaded and started in order. The first one that fails to load ends the
        // step, and result ends as the last module's addonType.
        for (const std::string& library : libraries) {
            std::string error;
            API::AddonModule* module = driver.load(library, &error);
            if (module == nullptr) {
                report(false, "cannot load " + library + ": " + error);
                return;
            }
            const bool running = driver.start(module);
            out << "add-on " << module->getName() << ": type " << module->addonType << ", \"" << module->addonName
                << "\"" << (running ? "" : " (not running)") << "\n";
            result = module->addonType;
        }
    } else if (action == "menu") {
        result = chooseMenuItem(driver, step.at("menu").get<std::int32_t>(), step.at("item").get<std::int32_t>());
    } else if (action == "command") {
        std::vector<API::CommandArgument> parameters;
        // An integer becomes a Long and any other number a Real. Anything else is read as text, so
        // a boolean or array throws and counts as a failure.
        const json given = step.contains("parameters") ? step["parameters"] : json::object();
        for (const auto& [name, value] : given.items()) {
            API::CommandArgument parameter;
            parameter.name = name;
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
        // The version defaults to 1.
        result = driver.callCommand(static_cast<std::uint32_t>(codeOf(step.at("code"))), step.value("version", 1),
                                    parameters);
    } else if (action == "notify") {
        const auto code = static_cast<std::int32_t>(codeOf(step.at("code")));
        if (step.contains("during"))
            driver.postNotificationDuring(static_cast<API::Selector>(codeOf(step["during"])), code);
        else
            driver.postNotification(code);
    } else if (action == "answer") {
        // The answers are only queued for alerts that later steps show.
        for (const json& answer : step.at("answers"))
            DG::AlertScript::PushAnswer(answer.get<std::int16_t>());
    } else if (action == "fail") {
        // Without "times", -1 is passed.
        driver.injectFailure(static_cast<API::Selector>(codeOf(step.at("selector"))),
                             static_cast<API::ErrorCode>(codeOf(step.at("code"))), step.value("times", -1));
    } else if (action == "clearFailures") {
        driver.clearFailures();
    } else if (action == "run") {
        result = static_cast<std::int32_t>(driver.runMessageLoop());
    } else if (action == "free") {
        API::AddonModule* module = moduleOf(step);
        // A second free is refused before the driver is called.
        if (module->stage == API::AddonModule::Stage::Freed)
            throw std::invalid_argument("the add-on " + module->getName() + " was already freed");
        result = driver.freeData(module);
    } else if (action == "unload") {
        driver.unload(moduleOf(step));
    } else {
        StepContext context{driver, out, [this](bool ok, const std::string& what) { report(ok, what); }};
        context.keepGoing = options.keepGoing;
        // The other kinds are offered to the project, dialog and merge groups in turn, and each
        // group answers false for kinds it does not handle.
        if (!playProjectStep(action, step, context) && !playDialogStep(action, step, context) &&
            !playMergeStep(action, step, context))
            throw std::invalid_argument("unknown step \"" + action + "\"");
        result = context.result;
    }

    debugText = GS::DebugOutput::Take();
    printStepOutput(action);
    if (action == "menu" || action == "command")
        out << "result: " << result << " (" << hex(result) << ")\n";
    // After a project is loaded both baselines restart from it, so its elements are not reported
    // as changes.
    if (action == "loadProject") {
        start = snapshotOf(driver.getProject());
        last = start;
    }
    reportChanges(number);

    // check runs after the change report, using the same "...Before" counters.
    if (step.contains("expect"))
        check(step["expect"], result);
}

// Prints what the step showed: alerts, undo steps, report lines, opened
// documents; debug output to the log, and in the output when verbose.
void ScenarioPlayer::printStepOutput(const std::string& action)
{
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
    if (debugText.empty())
        return;
    // The debug log gets every step's text whenever it is set; verbose only adds it to out, line
    // by line.
    if (options.debugLog != nullptr)
        *options.debugLog << "-- " << action << "\n" << debugText << (debugText.ends_with('\n') ? "" : "\n");
    if (!options.verbose)
        return;
    std::istringstream debugLines(debugText);
    for (std::string line; std::getline(debugLines, line);)
        out << "debug: " << line << "\n";
}

void ScenarioPlayer::check(const json& expect, std::int32_t result)
{
    // Every present expectation is checked and reported, even after an earlier one failed. The
    // result may be written as any code form, such as "0x..." or four characters.
    if (expect.contains("result"))
        report(result == codeOf(expect["result"]), "result " + std::to_string(result));
    if (expect.contains("name")) {
        const auto modules = driver.getModules();
        // The name and description are compared with the last module in the list, which is the one
        // loaded most recently.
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
        // The count is checked first; then alerts are compared in pairs up to the shorter list,
        // titles exactly and texts as substrings.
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
        std::vector<std::string> added(undo.begin() + static_cast<std::ptrdiff_t>(undoBefore), undo.end());
        // The undo names must match the expected array exactly, in order and count.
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
        // Each key is turned into a selector, and only this step's log entries with it are
        // counted; two such requests give 2.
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
        std::vector<std::string> added(opened.begin() + static_cast<std::ptrdiff_t>(openedBefore), opened.end());
        // The documents opened must match the expected array exactly, in order.
        report(json(added) == expect["opened"], "documents opened " + json(added).dump());
    }
    if (expect.contains("menuFlags"))
        for (const json& item : expect["menuFlags"]) {
            const std::uint32_t flags =
                driver.getMenuItemFlags(item.at("menu").get<std::int32_t>(), item.at("item").get<std::int16_t>());
            // The flags must equal the expected value exactly.
            report(flags == item.at("flags").get<std::uint32_t>(), "menu item flags " + std::to_string(flags));
        }
}

void ScenarioPlayer::report(bool ok, const std::string& what)
{
    if (ok)
        return;
    // Only the first failure's text is kept; each later failure only raises the count.
    if (failures++ == 0)
        firstFailure = what;
    out << "EXPECTATION FAILED: " << what << "\n";
}

}  // namespace hostapp
