/*
 * Plays the "merge" and "moduleData" scenario steps against an add-on's module data. moduleOf
 * picks the loaded add-on by index. For "merge", sideOf resolves each side from a text, null or
 * the block stored in the project; the driver merges them, and playMerge records the result code,
 * checks that the add-on freed no handle twice and compares the output with the step's
 * expectations. For "moduleData", playModuleData optionally stores or removes the block, then
 * reads it back and checks it.
 */
#include "MergeSteps.h"

#include "standin/AddonModule.h"
#include "standin/JsonDocument.h"

#include <optional>
#include <ostream>
#include <stdexcept>

namespace hostapp {

namespace {

using nlohmann::json;

// Module data is written under the empty block name, data version 1, sign 0x5757.
const std::string blockName;
// Written into every block stored by a "set", together with the sign below.
constexpr std::int32_t DataVersion = 1;
constexpr std::uint16_t PlatformSign = 0x5757;

API::AddonModule& moduleOf(const json& step, StepContext& context)
{
    // "addon" defaults to the first loaded add-on; an index past the end throws.
    const std::size_t index = step.value("addon", 0);
    const auto modules = context.driver.getModules();
    if (index >= modules.size())
        throw std::invalid_argument("no add-on " + std::to_string(index) + " is loaded");
    return *modules[index];
}

std::optional<std::string> storedBlock(API::AddonModule& module, StepContext& context)
{
    // Looks up the block by the module's name and the shared block name; none stored gives
    // nullopt.
    const API::StoredModuleData* stored = context.driver.getModuleData().find(module.getName(), blockName);
    if (stored == nullptr)
        return std::nullopt;
    return stored->bytes;
}

// A side of the merge: a text, null (no block), or the block stored in the project.
std::optional<std::string> sideOf(const json& step, const char* name, API::AddonModule& module, StepContext& context)
{
    // A missing or null side becomes nullopt and reaches the merge as a null pointer.
    if (!step.contains(name) || step[name].is_null())
        return std::nullopt;
    const json& side = step[name];
    if (side.is_string())
        return side.get<std::string>();
    // {"project": true} reads the stored block, which may itself be absent; {"project": false} and
    // other shapes throw.
    if (side.is_object() && side.value("project", false))
        return storedBlock(module, context);
    throw std::invalid_argument(std::string("\"") + name + "\" must be a text, null or {\"project\": true}");
}

std::string shown(const std::optional<std::string>& text)
{
    // Quotes a present text so an empty one stays visible.
    return text ? "\"" + *text + "\"" : "none";
}

void checkText(const json& expect, const char* key, const std::optional<std::string>& actual, StepContext& context)
{
    if (!expect.contains(key))
        return;
    const json& wanted = expect[key];
    // An expected null passes only when nothing is present; an expected text must match exactly.
    // Any other expected type, and an actual value against null, fails.
    const bool ok = wanted.is_null() ? !actual : actual && wanted.is_string() && *actual == wanted.get<std::string>();
    context.report(ok, std::string(key) + " " + shown(actual) + ", expected " + API::jsonExcerpt(wanted));
}

void playMerge(const json& step, StepContext& context)
{
    API::AddonModule& module = moduleOf(step, context);
    const std::int32_t mode = step.value("mode", 0);
    const std::optional<std::string> own = sideOf(step, "own", module, context);
    const std::optional<std::string> other = sideOf(step, "other", module, context);
    // With destination false no output buffer is passed, answer stays empty, and an expected
    // "merged": null passes.
    const bool destination = step.value("destination", true);

    std::string merged;
    // Counted before the call so that only double frees during this merge are reported.
    const std::size_t freedTwice = context.driver.countHandlesFreedTwice();
    const API::ErrorCode result = context.driver.mergeModuleData(
        &module, mode, own ? &*own : nullptr, other ? &*other : nullptr, destination ? &merged : nullptr);
    // The result code becomes the step's result whatever the expectations say.
    context.result = static_cast<std::int32_t>(result);
    context.out << "merge mode " << mode << " of " << shown(own) << " and " << shown(other) << ": result " << result
                << "\n";
    // Whatever the step expects, the host's handles are the host's to free.
    if (context.driver.countHandlesFreedTwice() != freedTwice)
        context.report(false, "the add-on freed a handle of the merge that the host frees");
    std::optional<std::string> answer;
    if (destination) {
        answer = merged;
        context.out << "merged: \"" << merged << "\"\n";
    }

    if (!step.contains("expect"))
        return;
    const json& expect = step["expect"];
    checkText(expect, "merged", answer, context);
    if (expect.contains("mergedHolds"))
        for (const json& text : expect["mergedHolds"])
            context.report(answer && answer->find(text.get<std::string>()) != std::string::npos,
                           "merged data holds " + API::jsonExcerpt(text));
}

void playModuleData(const json& step, StepContext& context)
{
    API::AddonModule& module = moduleOf(step, context);
    if (step.contains("set")) {
        // "set": null removes the block; a text stores it with the fixed version and sign; any
        // other value makes get throw.
        if (step["set"].is_null())
            context.driver.getModuleData().remove(module.getName(), blockName);
        else
            context.driver.getModuleData().put(
                module.getName(), blockName,
                API::StoredModuleData{DataVersion, PlatformSign, step["set"].get<std::string>()});
    }
    // Read back after any set, so the printed and checked data is what the project now holds.
    const std::optional<std::string> stored = storedBlock(module, context);
    context.out << "module data of " << module.getName() << ": " << shown(stored) << "\n";
    if (step.contains("expect"))
        checkText(step["expect"], "data", stored, context);
}

}  // namespace

bool playMergeStep(const std::string& action, const json& step, StepContext& context)
{
    // Each known action is played and answered true; any other is left to the other players.
    if (action == "merge") {
        playMerge(step, context);
        return true;
    }
    if (action == "moduleData") {
        playModuleData(step, context);
        return true;
    }
    return false;
}

}  // namespace hostapp
