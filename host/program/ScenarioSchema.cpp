/*
 * Describes every step kind and dialog action as a table of required and optional fields, and uses
 * those tables both to check a scenario before play and to print the help. stepProblemsOf walks
 * the steps in order and returns only the first problem, prefixed with the step's number and kind.
 * For one step, stepProblem checks its kind, its fields, its code fields, the names in its
 * "expect" and each entry of its "actions". readCode is shared with the player, so a code accepted
 * here reads the same way there.
 */
#include "ScenarioSchema.h"

#include "standin/HostDriver.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string_view>
#include <vector>

namespace hostapp {

namespace {

using nlohmann::json;

// One kind of step or dialog action: its name, the fields it needs, the
// fields it may have, and what it does (for the help).
struct Kind {
    std::string_view name;
    // Missing any required field is an error. Any field that is neither "do" nor in required or
    // optional is rejected.
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
    std::string_view does;
};

const std::vector<Kind>& stepKinds()
{
    // Built once on first use. The order of this list is the order the help prints.
    static const std::vector<Kind> kinds = {
        {"load", {}, {"expect"}, "loads and starts the add-on libraries of the command line"},
        {"menu", {"menu", "item"}, {"expect"}, "chooses a menu item of a loaded add-on"},
        {"dialog",
         {},
         {"menu", "item", "actions", "expect"},
         "chooses a menu item (optional) with actions for the dialogs it opens"},
        {"command", {"code"}, {"version", "parameters", "expect"}, "calls an add-on command"},
        {"notify", {"code"}, {"during", "expect"}, "posts a project notification"},
        {"answer", {"answers"}, {}, "queues alert answers"},
        {"fail", {"selector", "code"}, {"times"}, "makes a host request fail"},
        {"clearFailures", {}, {}, "stops failing host requests"},
        {"run", {}, {"expect"}, "runs the queued tasks of the message loop"},
        {"free", {}, {"addon", "expect"}, "frees an add-on's data"},
        {"unload", {}, {"addon"}, "frees and unloads an add-on"},
        {"settingsDialog", {"answers"}, {}, "queues the user's doing in the host's element settings dialogs"},
        {"expectPreferences", {"file"}, {"absent", "contains", "lacks", "sameAs"}, "checks the shared preference file"},
        {"loadProject", {"file"}, {}, "opens a project file"},
        {"saveProject", {"file"}, {}, "saves the open project"},
        {"select", {"database", "elements"}, {"kind", "marquee"}, "selects elements"},
        {"expectSelection", {"database", "elements"}, {"kind", "expect"}, "checks the selection"},
        {"window", {"database"}, {}, "shows a database's window"},
        {"currentDatabase", {"database"}, {}, "makes a database current"},
        {"expectWindow", {"database"}, {"storey"}, "checks the window shown"},
        {"expectLayer", {"layer"}, {"shown"}, "checks a layer's visibility"},
        {"expectParts", {"elements"}, {}, "prints and checks the parts and parameters of elements"},
        {"expectDefaults", {"typeId"}, {"part", "parameters"}, "checks a tool's default settings"},
        {"expectPens", {"elements"}, {}, "prints and checks the pens of elements"},
        {"expectStamps", {"categories"}, {}, "checks the zone categories' stamps"},
        {"merge",
         {},
         {"mode", "addon", "own", "other", "destination", "expect"},
         "drives the add-on's module-data merge"},
        {"moduleData", {}, {"addon", "set", "expect"}, "sets or checks the add-on's module data"},
    };
    return kinds;
}

const std::vector<Kind>& actionKinds()
{
    static const std::vector<Kind> kinds = {
        {"expect", {}, {"title", "items"}, "checks the dialog's title and items"},
        {"set", {"item"}, {"text", "value"}, "sets an edit's text or value"},
        {"type", {"item", "text"}, {}, "types text character by character"},
        {"choose", {"item"}, {"entry", "text"}, "chooses a pop-up entry"},
        {"check", {"item"}, {}, "checks a radio button"},
        {"toggle", {"item"}, {}, "toggles a check box or roll-down"},
        {"click", {"item"}, {}, "clicks an item"},
        {"doubleClick", {"item"}, {}, "double-clicks an item"},
        {"closeBox", {}, {}, "clicks the close box"},
        {"hotKey", {"key"}, {"modifiers"}, "presses a hot key"},
        {"resize", {"by"}, {}, "resizes the dialog"},
        {"list-select", {"item", "rows"}, {}, "selects list rows"},
        {"list-click", {"item", "row", "column"}, {}, "clicks a list cell"},
        {"cell-edit", {"item", "row", "column", "text"}, {}, "edits a list cell"},
        {"tab", {"item", "tab"}, {}, "clicks a tab"},
        {"param", {"item", "row", "value"}, {}, "enters a parameter value"},
        {"param-select", {"item", "row"}, {}, "selects a parameter row"},
        {"fileChoice", {"file"}, {}, "the file the next file dialog picks"},
        {"tree-select", {"item", "texts"}, {}, "selects tree items"},
        {"tree-click", {"item", "text"}, {"modifiers"}, "clicks a tree item"},
        {"tree-expand", {"item", "text"}, {"expand", "modifiers"}, "expands or collapses a tree item"},
        {"tree-dump", {"item"}, {}, "prints a tree"},
        {"answer", {"button"}, {}, "answers the alert shown"},
        {"dump", {}, {}, "prints the dialog"},
    };
    return kinds;
}

// What "expect" of a step may check.
const std::vector<std::string_view>& expectations()
{
    // Only the names are checked, plus the code form of "result"; the values of the others are not
    // checked here.
    static const std::vector<std::string_view> names = {"result", "name",        "description", "alerts", "undo",
                                                        "debug",  "noDebug",     "requests",    "opened", "menuFlags",
                                                        "merged", "mergedHolds", "data"};
    return names;
}

// The fields of a step that hold codes.
constexpr std::string_view CodeFields[] = {"code", "selector", "during"};

bool listed(const std::vector<std::string_view>& names, std::string_view name)
{
    // A linear search, which is enough for lists this short.
    return std::find(names.begin(), names.end(), name) != names.end();
}

const Kind* findKind(const std::vector<Kind>& kinds, const json& entry)
{
    // This returns null both for a malformed entry and for an unknown name; kindProblem then tells
    // which it was.
    if (!entry.is_object() || !entry.contains("do") || !entry["do"].is_string())
        return nullptr;
    const std::string name = entry["do"].get<std::string>();
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

// Why entry does not fit kind ("page" names a tab page of any dialog action).
std::string fieldProblem(const Kind& kind, const json& entry, bool action)
{
    // Required fields are checked before unknown ones, and only the first problem is returned.
    for (const std::string_view field : kind.required)
        if (!entry.contains(std::string(field)))
            return "no field \"" + std::string(field) + "\"";
    for (const auto& [name, value] : entry.items()) {
        // "page" is accepted on any dialog action in addition to its own fields.
        if (name == "do" || listed(kind.required, name) || listed(kind.optional, name) || (action && name == "page"))
            continue;
        return "unknown field \"" + name + "\"";
    }
    return {};
}

std::string kindProblem(const json& entry, const char* what)
{
    if (!entry.is_object())
        return std::string("a ") + what + " is a JSON object";
    if (!entry.contains("do") || !entry["do"].is_string())
        return std::string("a ") + what + " names its kind in \"do\"";
    // This is reached only when findKind returned null for an entry that has a string "do", so
    // that name is unknown.
    return std::string("unknown ") + what + " \"" + entry["do"].get<std::string>() + "\"";
}

std::string stepProblem(const json& step)
{
    const Kind* kind = findKind(stepKinds(), step);
    if (kind == nullptr)
        return kindProblem(step, "step");
    if (std::string problem = fieldProblem(*kind, step, false); !problem.empty())
        return problem;
    // Checking these with readCode here means codeOf in the player cannot fail for them later.
    for (const std::string_view field : CodeFields)
        if (step.contains(std::string(field)) && !readCode(step[std::string(field)]))
            return "\"" + std::string(field) + "\" " + step[std::string(field)].dump() +
                   " is no code (a number, a \"0x...\" text or four characters)";
    if (step.contains("expect")) {
        const json& expect = step["expect"];
        if (!expect.is_object())
            return "\"expect\" is a JSON object";
        for (const auto& [name, value] : expect.items())
            if (!listed(expectations(), name))
                return "unknown expectation \"" + name + "\"";
        if (expect.contains("result") && !readCode(expect["result"]))
            return "the expected result " + expect["result"].dump() + " is no code";
    }
    // Only the "dialog" kind lists "actions"; on any other kind fieldProblem has already rejected
    // it as an unknown field.
    if (!step.contains("actions"))
        return {};
    if (!step["actions"].is_array())
        return "\"actions\" is a JSON array";
    std::size_t number = 0;
    for (const json& action : step["actions"]) {
        ++number;
        const Kind* actionKind = findKind(actionKinds(), action);
        // Each action is checked like a step, against the action table, and its problem is
        // prefixed with its position, as in "action 2: no field \"item\"".
        std::string problem =
            actionKind == nullptr ? kindProblem(action, "dialog action") : fieldProblem(*actionKind, action, true);
        if (!problem.empty())
            return "action " + std::to_string(number) + ": " + problem;
    }
    return {};
}

void printKinds(std::ostream& out, const std::vector<Kind>& kinds)
{
    for (const Kind& kind : kinds) {
        std::string fields;
        for (const std::string_view field : kind.required)
            fields += " " + std::string(field);
        for (const std::string_view field : kind.optional)
            fields += " [" + std::string(field) + "]";
        // A kind with required "menu" and "item" and optional "expect" prints "  menu menu item
        // [expect]", with its description on the next line.
        out << "  " << kind.name << fields << "\n      " << kind.does << "\n";
    }
}

}  // namespace

std::optional<std::int64_t> readCode(const json& value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (!value.is_string())
        return std::nullopt;
    const std::string text = value.get<std::string>();
    // Four characters are read as a selector before any number parsing. So "1234" and "0x1F" are
    // four-character codes, while "0x100" parses as 256.
    if (text.size() == 4)
        return API::selectorFromText(text);
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // Base 0 takes a prefix of "0x" as hexadecimal and a leading 0 as octal, so "010" gives 8. The
    // whole text must be used, and errno catches a value out of range.
    const long long code = std::strtoll(text.c_str(), &end, 0);
    if (errno != 0 || end != text.c_str() + text.size())
        return std::nullopt;
    return code;
}

std::string stepProblemsOf(const json& scenario)
{
    std::size_t number = 0;
    // at throws when "steps" is missing, which is why the player checks the shape with problemOf
    // first.
    for (const json& step : scenario.at("steps")) {
        ++number;
        if (std::string problem = stepProblem(step); !problem.empty()) {
            // The kind in parentheses is added only when "do" can be read, as in "step 3 (menu):
            // no field \"item\"".
            const std::string kind = step.is_object() && step.contains("do") && step["do"].is_string()
                                         ? " (" + step["do"].get<std::string>() + ")"
                                         : std::string();
            return "step " + std::to_string(number) + kind + ": " + problem;
        }
    }
    return {};
}

void printStepKinds(std::ostream& out)
{
    out << "Steps ({\"do\": \"<kind>\", ...}; [field] is optional; \"expect\" may check";
    for (const std::string_view name : expectations())
        out << " " << name;
    out << "):\n";
    printKinds(out, stepKinds());
    // printKinds does not mention "page", so this header notes that any action may name one.
    out << "Dialog actions (in a dialog step's \"actions\"; each may name a tab \"page\"):\n";
    printKinds(out, actionKinds());
}

}  // namespace hostapp
