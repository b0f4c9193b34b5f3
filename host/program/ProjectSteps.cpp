#include "ProjectSteps.h"

#include "ProjectSnapshot.h"

#include "standin/JsonDocument.h"
#include "standin/PartPlacement.h"
#include "standin/SettingsDialogScript.h"
#include "host/api/AttributeRecords.h"
#include "host/api/DraftingRecords.h"
#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "host/gsroot/UniString.h"
#include "host/io/FileSystem.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace hostapp {

namespace {

using API::ErrorCode;
using API::SettingsDialogAnswer;
using API::SettingsDialogScript;
using nlohmann::json;

// The special folder of the preferences that add-ons share between projects.
constexpr std::int32_t SharedPreferencesFolder = 14;

// A string names the type. An object gives "type" as a number or a type name, and optionally
// "guid", which must parse or the step throws. Any other form leaves type 0 and a default Guid for
// the lookup. The database must exist in the project, so the returned reference never stands for a
// missing one.
const API::HostDatabase& databaseOf(const API::HostProject& project, const json& step)
{
    const json& named = step.at("database");
    std::int32_t type = 0;
    API::GuidRecord guid;
    if (named.is_string()) {
        type = API::HostProject::databaseTypeOf(named.get<std::string>());
    } else if (named.is_object() && named.contains("type")) {
        type = named["type"].is_number_integer() ? named["type"].get<std::int32_t>()
                                                 : API::HostProject::databaseTypeOf(named["type"].get<std::string>());
        if (named.contains("guid") && !API::parseGuid(named["guid"].get<std::string>(), &guid))
            throw std::invalid_argument(API::jsonExcerpt(named["guid"]) + " is not a Guid");
    }
    const API::HostDatabase* database = project.findDatabase(type, guid);
    if (database == nullptr)
        throw std::invalid_argument("no database " + API::jsonExcerpt(named) + " in the project");
    return *database;
}

// An element named by its ID text or its Guid text.
API::GuidRecord elementOf(API::HostProject& project, const json& name)
{
    // The ID is tried first, so a text that is one element's ID and another element's Guid picks
    // the element with that ID. A Guid text counts only if the project holds that element.
    const std::string text = name.get<std::string>();
    if (const API::HostElement* element = project.findElementById(text); element != nullptr)
        return element->record.header.guid;
    API::GuidRecord guid;
    if (API::parseGuid(text, &guid) && project.findElement(guid) != nullptr)
        return guid;
    throw std::invalid_argument("no element \"" + text + "\" in the project");
}

std::string describe(const API::HostProject& project, const std::vector<API::GuidRecord>& guids)
{
    // Builds a text such as "[W-01, <guid text>]"; an element without an ID, or one not in the
    // project, shows as its Guid text.
    std::string text = "[";
    for (const API::GuidRecord& guid : guids) {
        const API::HostElement* element = project.findElement(guid);
        // Anything past the opening bracket means an entry is already written, so the separator
        // goes only between entries.
        if (text.size() > 1)
            text += ", ";
        text += element != nullptr && !element->elementId.empty() ? element->elementId : API::guidText(guid);
    }
    return text + "]";
}

// The attribute type of zone categories.
constexpr std::uint8_t ZoneCategoryType = 9;

// The single values of an element's stored parameters as texts, by name;
// grids are left out.
std::map<std::string, std::string> parametersOf(const API::MemoParts& memo)
{
    // Values are kept in a map, so a name stored twice keeps its last value and printing follows
    // name order.
    std::map<std::string, std::string> values;
    for (const StoredParameter& parameter : storedParameters(memo)) {
        if (parameter.typeId == API::ParTextType) {
            values[parameter.name] = parameter.text;
        } else {
            char number[32];
            // %g keeps six significant digits: 0.5 prints as "0.5" and 1234567 as "1.23457e+06".
            // Scenarios compare these texts, so wanted values must be written the same way.
            std::snprintf(number, sizeof number, "%g", parameter.value);
            values[parameter.name] = number;
        }
    }
    return values;
}

// The pens an element holds, by the project file's field names; only the
// element kinds the sample scenarios migrate.
std::map<std::string, std::int16_t> pensOf(const API::HostElement& element)
{
    // Any element type not listed here throws, which stops the expectPens step that names it.
    const API::StoredRecord& record = element.record;
    switch (record.header.typeId) {
    case API::WallType:
        return {{"contourPen", record.wall().contourPen},
                {"pen10", record.wall().pen10},
                {"pen5", record.wall().pen5},
                {"cutFillPen", record.wall().cutFillPen},
                {"cutFillBackgroundPen", record.wall().cutFillBackgroundPen}};
    case API::ObjectType:
    case API::LampType:
        return {{"contourPen", record.object().contourPen},
                {"pen10", record.object().pen10},
                {"pen11", record.object().pen11},
                {"pen12", record.object().pen12}};
    case API::ZoneType:
        return {{"contourPen", record.zone().contourPen},
                {"pen2", record.zone().pen2},
                {"pen6", record.zone().pen6},
                {"pen8", record.zone().pen8}};
    case API::LinearDimensionType:
        return {{"pen", record.linearDimension().pen},
                {"pen298", record.linearDimension().pen298},
                {"pen300", record.linearDimension().pen300},
                {"notePen", record.linearDimension().note.pen},
                {"markerPen", record.linearDimension().marker.pen}};
    case API::TextType:
        return {{"pen", record.text().pen}, {"pen1", record.text().pen1}, {"pen6", record.text().pen6}};
    default:
        throw std::invalid_argument("no pens read from element \"" + element.elementId + "\"");
    }
}

// Answers the bytes of a file; empty when it cannot be read.
std::string readBytes(const std::filesystem::path& path)
{
    // A missing or unreadable file reads as empty text, so its "contains" checks fail and its
    // "lacks" checks pass.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Prints what an element (or default settings) places with its single
// values, and checks the part and values wanted names.
void checkPart(const API::HostProject& project, const std::string& id, std::int32_t partIndex,
               const API::MemoParts& memo, const json& wanted, StepContext& context)
{
    // A part index the library does not hold shows as "no part", and a wanted "part" is compared
    // against that text.
    const API::StoredPart* part = project.getLibrary().findPart(partIndex);
    const std::string partName = part != nullptr ? part->documentName : "no part";
    const std::map<std::string, std::string> values = parametersOf(memo);
    std::string text = id + ": " + partName;
    const char* separator = " (";
    for (const auto& [name, value] : values) {
        text += separator + name + "=" + value;
        separator = ", ";
    }
    context.out << text << (values.empty() ? "" : ")") << "\n";
    if (wanted.contains("part"))
        context.report(partName == wanted["part"].get<std::string>(), id + " places " + partName);
    if (!wanted.contains("parameters"))
        return;
    // Wanted values must be JSON strings, since get<std::string> throws on other types. A
    // parameter the element lacks shows as "none", so wanting "none" passes when it is absent.
    for (const auto& [name, value] : wanted["parameters"].items()) {
        const auto held = values.find(name);
        const std::string shown = held == values.end() ? "none" : held->second;
        context.report(shown == value.get<std::string>(), id + " " + name + " = " + shown);
    }
}

// Each step kind: its player answers nothing and throws for a step it cannot play.

void playSettingsDialog(const json& step, StepContext& context)
{
    // Each entry becomes one queued answer, in step order. "fail" is checked first and wins over
    // "cancel". "cancel": true leaves the answer's default action, and anything else accepts with
    // the given part, category and values.
    for (const json& entry : step.at("answers")) {
        SettingsDialogAnswer answer;
        if (entry.contains("fail")) {
            answer.action = SettingsDialogAnswer::Action::Fail;
            answer.error = entry["fail"].get<ErrorCode>();
        } else if (!entry.value("cancel", false)) {
            answer.action = SettingsDialogAnswer::Action::Accept;
            answer.part = entry.value("part", std::string());
            // The zone tool's category, chosen in the same dialog.
            answer.category = entry.value("category", 0);
            if (const auto values = entry.find("values"); values != entry.end()) {
                // Values are kept as texts: a JSON string as it stands, any other value as its
                // JSON dump, so 0.5 becomes "0.5" and true becomes "true".
                for (const auto& [name, value] : values->items())
                    answer.values.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        SettingsDialogScript::push(answer);
    }
    context.out << "settings dialog answers queued: " << SettingsDialogScript::countPending() << "\n";
}

// The file sits in the host root's shared preferences folder, under a fixed add-on subfolder. With
// "absent" true the step only checks that the file does not exist. Otherwise a missing file is
// reported, and the other checks still run on empty text.
void playExpectPreferences(const json& step, StepContext& context)
{
    const std::filesystem::path path = std::filesystem::path(IO::FileSystem::GetHostRoot()) /
                                       IO::FileSystem::GetSpecialFolderName(SharedPreferencesFolder) / "Orvanta" /
                                       step.at("file").get<std::string>();
    const bool exists = std::filesystem::exists(path);
    if (step.value("absent", false)) {
        // A road that starts without the add-on's preference file.
        context.report(!exists, "preference file " + path.string() + (exists ? " exists" : " absent"));
        context.out << "preference file " << path.filename().string() << (exists ? " exists" : " absent") << "\n";
        return;
    }
    context.report(exists, "preference file " + path.string() + (exists ? "" : " missing"));
    const std::string text = readBytes(path);
    for (const json& wanted : step.value("contains", json::array()))
        context.report(text.find(wanted.get<std::string>()) != std::string::npos,
                       "preferences hold \"" + wanted.get<std::string>() + "\"");
    for (const json& unwanted : step.value("lacks", json::array()))
        context.report(text.find(unwanted.get<std::string>()) == std::string::npos,
                       "preferences lack \"" + unwanted.get<std::string>() + "\"");
    if (step.contains("sameAs"))
        context.report(text == readBytes(step["sameAs"].get<std::string>()),
                       "preferences equal " + step["sameAs"].get<std::string>());
    context.out << "preferences checked: " << path.filename().string() << "\n";
}

// The host's error text becomes the exception message, so a failed load or save ends the step with
// the host's reason.
void playProjectFile(bool load, const json& step, StepContext& context)
{
    API::HostProject& project = context.driver.getProject();
    const std::string file = step.at("file").get<std::string>();
    std::string error;
    const bool done = load ? project.loadFile(file, &error) : project.saveFile(file, &error);
    if (!done)
        throw std::invalid_argument(error);
    context.out << (load ? "project loaded from " : "project saved to ") << file << "\n";
}

void playLoadProject(const json& step, StepContext& context)
{
    playProjectFile(true, step, context);
}

void playSaveProject(const json& step, StepContext& context)
{
    playProjectFile(false, step, context);
}

// Elements are passed in the step's order. "kind" defaults to API::SelectionElements and "marquee"
// to no corners; each corner is an [x, y] pair, and a missing coordinate makes at() throw.
void playSelect(const json& step, StepContext& context)
{
    API::HostProject& project = context.driver.getProject();
    const API::HostDatabase& database = databaseOf(project, step);
    std::vector<API::GuidRecord> guids;
    for (const json& name : step.at("elements"))
        guids.push_back(elementOf(project, name));
    std::vector<API_Coord> marquee;
    for (const json& corner : step.value("marquee", json::array()))
        marquee.push_back(API_Coord{corner.at(0).get<double>(), corner.at(1).get<double>()});
    project.select(database.typeCode, database.guid, guids, step.value("kind", API::SelectionElements), marquee);
    context.out << "selected " << describe(project, guids) << "\n";
}

void playExpectSelection(const json& step, StepContext& context)
{
    API::HostProject& project = context.driver.getProject();
    const API::HostDatabase& database = databaseOf(project, step);
    const API::SelectionState selection = project.getSelection(database.typeCode, database.guid);
    std::vector<API::GuidRecord> wanted;
    for (const json& name : step.at("elements"))
        wanted.push_back(elementOf(project, name));
    const std::vector<API::GuidRecord> held = project.getSelectedGuids(database.typeCode, database.guid);
    context.out << "selection " << describe(project, held) << "\n";
    // The selection must match in order as well as content, because the Guid vectors are compared
    // entry by entry; wanting [A, B] against a selection [B, A] fails.
    context.report(held == wanted, "selection " + describe(project, held) + ", expected " + describe(project, wanted));
    if (step.contains("kind"))
        context.report(selection.kind == step["kind"].get<std::int32_t>(),
                       "selection kind " + std::to_string(selection.kind));
    // The number of selected elements becomes the step's result, for example 2 for [W-01, W-02].
    context.result = static_cast<std::int32_t>(held.size());
}

void playExpectWindow(const json& step, StepContext& context)
{
    API::HostProject& project = context.driver.getProject();
    const API::HostDatabase& wanted = databaseOf(project, step);
    const API::DatabaseInfo& shown = project.getCurrentWindow();
    const API::HostDatabase* database = project.findDatabase(shown.typeCode, shown.guid);
    const std::string name = database == nullptr ? "none" : database->name;
    std::string text = "window: " + name;
    // The storey is printed and checked only when the step gives one.
    if (step.contains("storey"))
        text += ", storey " + std::to_string(project.getCurrentStorey());
    context.out << text << "\n";
    // Both pointers come from findDatabase on the same project, so equality means the window shows
    // the named database. A window with no matching database prints "none" and fails.
    context.report(database == &wanted, text + ", expected " + wanted.name);
    if (step.contains("storey"))
        context.report(project.getCurrentStorey() == step["storey"].get<std::int16_t>(),
                       "current storey " + std::to_string(project.getCurrentStorey()) + ", expected " +
                           std::to_string(step["storey"].get<std::int16_t>()));
}

void playExpectLayer(const json& step, StepContext& context)
{
    // Layers are attributes of type 2; the step checks the hidden flag.
    const std::int32_t index = step.at("layer").get<std::int32_t>();
    // An index with no layer throws instead of failing a check.
    const API::Attribute* layer = context.driver.getProject().getAttributes().find(2, index);
    if (layer == nullptr)
        throw std::invalid_argument("no layer " + std::to_string(index) + " in the project");
    const bool shown = (layer->header.flags & API::LayerHidden) == 0;
    // The name is a fixed-size field that may fill its buffer without a terminator, so strnlen
    // bounds it.
    const std::string text = "layer " + std::to_string(index) + " \"" +
                             std::string(layer->header.name, ::strnlen(layer->header.name, sizeof layer->header.name)) +
                             "\": " + (shown ? "shown" : "hidden");
    context.out << text << "\n";
    // Without "shown" the step only prints the layer's state.
    if (step.contains("shown"))
        context.report(shown == step["shown"].get<bool>(),
                       text + ", expected " + (step["shown"].get<bool>() ? "shown" : "hidden"));
}

// "elements": {"<id>": {"part": "<name>", "parameters": {"<name>": "<value>"}}}: each element's
// part and its single-valued parameters are printed; the given ones are checked.
void playExpectParts(const json& step, StepContext& context)
{
    API::HostProject& project = context.driver.getProject();
    // Elements are checked in key order, since nlohmann::json objects sort their keys. An unknown
    // ID throws after the earlier elements have already been reported.
    for (const auto& [id, wanted] : step.at("elements").items()) {
        const API::HostElement* element = project.findElementById(id);
        if (element == nullptr)
            throw std::invalid_argument("no element \"" + id + "\" in the project");
        checkPart(project, id, API::libraryPartOf(element->record), element->memo, wanted, context);
    }
}

// "typeId": the element type whose default settings hold "part" and "parameters" as for expectParts.
void playExpectDefaults(const json& step, StepContext& context)
{
    // The step object itself is the wanted set, so "part" and "parameters" sit beside "typeId"
    // rather than under an element ID.
    API::HostProject& project = context.driver.getProject();
    const auto typeId = step.at("typeId").get<std::int32_t>();
    checkPart(project, "default settings of type " + std::to_string(typeId),
              API::libraryPartOf(project.getDefaultElement(typeId)), project.getDefaultMemo(typeId), step, context);
}

// "elements": {"<id>": {"<pen field>": <index>}}: each element's pens are
// printed; the given ones are checked.
void playExpectPens(const json& step, StepContext& context)
{
    // Each element's pens print in field-name order. A wanted field that the element's kind does
    // not have throws instead of failing a check.
    for (const auto& [id, wanted] : step.at("elements").items()) {
        const API::HostElement* element = context.driver.getProject().findElementById(id);
        if (element == nullptr)
            throw std::invalid_argument("no element \"" + id + "\" in the project");
        const std::map<std::string, std::int16_t> pens = pensOf(*element);
        std::string text = id + ":";
        for (const auto& [name, index] : pens)
            text += " " + name + "=" + std::to_string(index);
        context.out << text << "\n";
        for (const auto& [name, index] : wanted.items()) {
            const auto held = pens.find(name);
            if (held == pens.end())
                throw std::invalid_argument("no pen \"" + name + "\" on element \"" + id + "\"");
            context.report(held->second == index.get<std::int16_t>(), id + " " + name + " = " +
                                                                          std::to_string(held->second) + ", expected " +
                                                                          std::to_string(index.get<std::int16_t>()));
        }
    }
}

// "categories": {"<index>": "<stamp name>"}: the zone categories' stamps.
void playExpectStamps(const json& step, StepContext& context)
{
    // Category keys are JSON object keys, so they are texts. std::stoi reads their leading number,
    // so "3" and "3x" both mean category 3, while "x" throws std::invalid_argument.
    for (const auto& [index, wanted] : step.at("categories").items()) {
        const API::Attribute* category =
            context.driver.getProject().getAttributes().find(ZoneCategoryType, std::stoi(index));
        if (category == nullptr)
            throw std::invalid_argument("no zone category " + index + " in the project");
        // The stamp name is a fixed UTF-16 field, read up to its first zero or its full length.
        const std::string stamp =
            utf8Text(category->zoneCategory.stampName, std::size(category->zoneCategory.stampName));
        context.out << "zone category " << index << ": stamp " << stamp << "\n";
        context.report(stamp == wanted.get<std::string>(), "zone category " + index + " stamp " + stamp);
    }
}

// Makes the named database the shown window; expectWindow reads it back through getCurrentWindow.
void playWindow(const json& step, StepContext& context)
{
    API::HostProject& project = context.driver.getProject();
    const API::HostDatabase& database = databaseOf(project, step);
    project.setCurrentWindow(database.typeCode, database.guid);
    context.out << "window: " << database.name << "\n";
}

// Unlike window, this calls setCurrentDatabase, which expectWindow does not read back.
void playCurrentDatabase(const json& step, StepContext& context)
{
    API::HostProject& project = context.driver.getProject();
    const API::HostDatabase& database = databaseOf(project, step);
    project.setCurrentDatabase(database.typeCode, database.guid);
    context.out << "current database: " << database.name << "\n";
}

// Pairs an action name with the function that plays it.
struct ProjectStep {
    const char* action;
    void (*play)(const json& step, StepContext& context);
};

// The table is searched front to back by name and the first matching entry plays, so each name
// must appear only once.
constexpr ProjectStep ProjectSteps[] = {
    {"settingsDialog", playSettingsDialog},
    {"expectPreferences", playExpectPreferences},
    {"loadProject", playLoadProject},
    {"saveProject", playSaveProject},
    {"select", playSelect},
    {"expectSelection", playExpectSelection},
    {"expectWindow", playExpectWindow},
    {"expectLayer", playExpectLayer},
    {"expectParts", playExpectParts},
    {"expectDefaults", playExpectDefaults},
    {"expectPens", playExpectPens},
    {"expectStamps", playExpectStamps},
    {"window", playWindow},
    {"currentDatabase", playCurrentDatabase},
};

}  // namespace

// An unknown action returns false without touching context, so the caller can offer the step to
// the other step sets.
bool playProjectStep(const std::string& action, const json& step, StepContext& context)
{
    for (const ProjectStep& kind : ProjectSteps)
        if (action == kind.action) {
            kind.play(step, context);
            return true;
        }
    return false;
}

}  // namespace hostapp
