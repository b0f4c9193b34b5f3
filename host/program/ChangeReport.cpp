/*
 * Compares two snapshots of project elements, keyed by Guid text, and turns the differences into a
 * JSON report and readable text. diffSnapshots walks the union of Guids and skips elements that
 * are equal or absent on both sides. For an element kept in both snapshots it asks changesOf for
 * the changes. changesOf reports the placed part once, then parameters by name, then every other
 * entry, splitting type-part objects into one change per field kinded by attributeKindOf. Entries
 * are sorted by storey, ID text and Guid, and totals are counted over them; reportText renders the
 * entries and appends totalsText's line.
 */
#include "ChangeReport.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace hostapp {

namespace {

using nlohmann::json;

// Entries of an element that are not what it is made of: where it lives, how
// the file names its part (reported once, as the part) and how it keeps its
// parameters (compared by value).
bool isIdentity(const std::string& key)
{
    // These keys are skipped by the per-key loop of changesOf: the part keys are reported once
    // through partOf, "parameters" through parametersOf, and "guid", "database" and "memo" never
    // produce a change.
    return key == "guid" || key == "database" || key == "partName" || key == "libraryPart" ||
           key == "libraryPartName" || key == "parameters" || key == "memo";
}

const json& entryOf(const json& element, const std::string& key)
{
    // A function-local static null, so a missing entry can be returned by reference and compared
    // or iterated without a check by the caller.
    static const json none;
    // A non-object element or a missing key yields null, never an exception.
    return element.is_object() && element.contains(key) ? element[key] : none;
}

// The part an element places, by the best name the entry gives.
json partOf(const json& element)
{
    // The first non-null of the three names wins, in this order, so "partName" hides a changed
    // "libraryPart".
    for (const char* key : {"partName", "libraryPartName", "libraryPart"})
        if (const json& name = entryOf(element, key); !name.is_null())
            return name;
    // Falls back to a "libraryPartIndex" inside any object entry; json objects iterate in key
    // order, so with {"wall": {"libraryPartIndex": 3}} and no names the part is 3.
    for (const auto& [key, value] : element.items())
        if (value.is_object() && value.contains("libraryPartIndex"))
            return value["libraryPartIndex"];
    // No part on either side gives null == null, so changesOf reports no "part" change.
    return nullptr;
}

std::map<std::string, json> parametersOf(const json& element)
{
    std::map<std::string, json> values;
    // A missing "parameters" is null, and iterating null visits nothing, so the map is empty; a
    // repeated name keeps the last value, a missing "value" becomes null, and a non-text "name"
    // makes get throw.
    for (const json& parameter : entryOf(element, "parameters"))
        if (parameter.is_object() && parameter.contains("name"))
            values[parameter["name"].get<std::string>()] = entryOf(parameter, "value");
    return values;
}

void add(json& changes, const std::string& kind, const std::string& name, const json& before, const json& after)
{
    // The side that lacks the value is passed as null, which valueText later prints as "none".
    changes.push_back(json{{"kind", kind}, {"name", name}, {"old", before}, {"new", after}});
}

// The keys of two objects (or nulls), sorted.
std::set<std::string> keysOf(const json& before, const json& after)
{
    // A side that is not an object adds no keys, so comparing null with an object lists every key
    // of the object.
    std::set<std::string> keys;
    for (const json* object : {&before, &after})
        if (object->is_object())
            for (const auto& [key, value] : object->items())
                keys.insert(key);
    return keys;
}

// The changes of the fields of one type part ("wall": {...}).
void diffPart(json& changes, const json& before, const json& after, bool partReported)
{
    for (const std::string& key : keysOf(before, after)) {
        const json& old = entryOf(before, key);
        const json& now = entryOf(after, key);
        // When the part already changed, its index field is not reported a second time as an
        // ordinary field.
        if (old == now || (key == "libraryPartIndex" && partReported))
            continue;
        // Each field is kinded by its name, so "contourPen" becomes a "pen" change and unknown
        // names become "field".
        add(changes, attributeKindOf(key), key, old, now);
    }
}

json changesOf(const json& before, const json& after)
{
    json changes = json::array();
    const json oldPart = partOf(before);
    const json newPart = partOf(after);
    if (oldPart != newPart)
        add(changes, "part", "part", oldPart, newPart);
    const auto oldValues = parametersOf(before);
    const auto newValues = parametersOf(after);
    std::set<std::string> names;
    for (const auto* values : {&oldValues, &newValues})
        for (const auto& [name, value] : *values)
            names.insert(name);
    // The union of names, sorted, so a parameter added or removed is reported against null, e.g. A
    // 0.6 before and absent after gives parameter A: 0.6 -> none.
    for (const std::string& name : names) {
        const auto old = oldValues.find(name);
        const auto now = newValues.find(name);
        const json oldValue = old == oldValues.end() ? json() : old->second;
        const json newValue = now == newValues.end() ? json() : now->second;
        if (oldValue != newValue)
            add(changes, "parameter", name, oldValue, newValue);
    }
    for (const std::string& key : keysOf(before, after)) {
        if (isIdentity(key))
            continue;
        const json& old = entryOf(before, key);
        const json& now = entryOf(after, key);
        if (old == now)
            continue;
        // A type part: its fields one by one. Other entries (the storey, the
        // layer, the box ...) as they are.
        const bool part = (old.is_object() || old.is_null()) && (now.is_object() || now.is_null()) && key != "box" &&
                          key != "userData";
        if (part)
            diffPart(changes, old, now, oldPart != newPart);
        else
            add(changes, "field", key, old, now);
    }
    return changes;
}

std::string valueText(const json& value)
{
    return value.is_null() ? "none" : value.dump();
}

std::int64_t storeyOf(const json& element)
{
    const json& floor = entryOf(element, "floor");
    // A missing or non-integer "floor" counts as storey 0 for sorting and totals.
    return floor.is_number_integer() ? floor.get<std::int64_t>() : 0;
}

// The word a report line starts with for a kind of change.
std::string_view kindWord(const std::string& kind)
{
    // Maps the camel-case kinds to words; "part", "parameter", "field" and any other kind fall
    // through unchanged. The result may view the caller's string, which must outlive it.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> words = {{
        {"lineType", "line type"},
        {"buildingMaterial", "building material"},
        {"pen", "pen"},
        {"fill", "fill"},
        {"composite", "composite"},
        {"surface", "surface"},
    }};
    for (const auto& [name, word] : words)
        if (name == kind)
            return word;
    return kind;
}

bool endsWith(std::string_view text, std::string_view end)
{
    // Checks that end closes text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool digitsAfter(std::string_view text, std::string_view start)
{
    // Needs at least one character after start and all of them digits: "pen2" matches, "pen" and
    // "penWidth" do not.
    return text.size() > start.size() && text.starts_with(start) &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start.size()), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string attributeKindOf(const std::string& field)
{
    // The tests run in this order, so the first that matches decides.
    const std::string_view name = field;
    // Flags about attributes ("useObjectPens", "surfaceOverridden") are not attributes.
    if (name.starts_with("use") || endsWith(name, "Overridden") || endsWith(name, "InForce") || endsWith(name, "Flags"))
        return "field";
    // "pen", "pen1" and "contourPen" are pens.
    if (name == "pen" || digitsAfter(name, "pen") || endsWith(name, "Pen"))
        return "pen";
    // "lineStyle", "lineStyle2", "lineType" and "cutLineType" are line types.
    if (name == "lineStyle" || digitsAfter(name, "lineStyle") || name == "lineType" || endsWith(name, "LineType"))
        return "lineType";
    if (name == "fill" || endsWith(name, "Fill"))
        return "fill";
    if (name == "composite")
        return "composite";
    if (name == "buildingMaterial")
        return "buildingMaterial";
    // Only exact names or these suffixes count as surfaces; "surfaceOverridden" was already sent
    // to "field" above.
    if (name == "surface" || name == "finish" || name == "material" || endsWith(name, "Surface") ||
        endsWith(name, "Material"))
        return "surface";
    return "field";
}

json diffSnapshots(const ElementSnapshot& before, const ElementSnapshot& after)
{
    // The sorted union of Guids over both snapshots.
    std::set<std::string> guids;
    for (const auto* snapshot : {&before, &after})
        for (const auto& [guid, element] : *snapshot)
            guids.insert(guid);
    std::vector<std::tuple<std::int64_t, std::string, std::string, json>> listed;
    for (const std::string& guid : guids) {
        static const json none;
        const auto old = before.find(guid);
        const auto now = after.find(guid);
        const json& oldElement = old == before.end() ? none : old->second;
        const json& newElement = now == after.end() ? none : now->second;
        // Added and removed elements differ from null, so only identical kept elements stop here.
        if (oldElement == newElement)
            continue;
        // Added and removed elements carry an empty change list; only kept ones are diffed.
        const bool kept = !oldElement.is_null() && !newElement.is_null();
        json changes = kept ? changesOf(oldElement, newElement) : json::array();
        // Stored again as it was (its parameters written out with the same
        // values, say): no change to name.
        if (kept && changes.empty())
            continue;
        // Identity fields come from the new element when it exists, from the old one when it was
        // removed.
        const json& shown = newElement.is_null() ? oldElement : newElement;
        json entry{{"guid", guid},
                   {"id", entryOf(shown, "id").is_null() ? json(guid) : entryOf(shown, "id")},
                   {"type", entryOf(shown, "type")},
                   {"storey", storeyOf(shown)},
                   {"status", oldElement.is_null()   ? "added"
                              : newElement.is_null() ? "removed"
                                                     : "changed"},
                   {"changes", std::move(changes)}};
        // The sort key uses the dumped ID, so IDs order as JSON text: numbers 9 and 10 give "10"
        // before "9", and string IDs are compared with their quotes. The Guid breaks ties.
        listed.emplace_back(entry["storey"].get<std::int64_t>(), entry["id"].dump(), guid, std::move(entry));
    }
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    json report{{"elements", json::array()},
                {"totals", {{"elements", listed.size()}, {"storeys", json::object()}, {"kinds", json::object()}}}};
    json& totals = report["totals"];
    for (auto& [storey, id, guid, entry] : listed) {
        const std::string floor = std::to_string(storey);
        // Storey keys are the storey numbers as text, so the json object orders them as text:
        // "-1", "0", "10", "2".
        totals["storeys"][floor] = totals["storeys"].value(floor, 0) + 1;
        for (const json& change : entry["changes"]) {
            const std::string kind = change["kind"].get<std::string>();
            // Kinds are counted per change, not per element; added and removed elements add
            // nothing here.
            totals["kinds"][kind] = totals["kinds"].value(kind, 0) + 1;
        }
        report["elements"].push_back(std::move(entry));
    }
    return report;
}

std::string reportText(const json& report, const std::string& title)
{
    const json& elements = report.at("elements");
    // An empty report prints one line and no totals.
    if (elements.empty())
        return title + ": no element changed\n";
    std::string text = title + ":\n";
    for (const json& element : elements) {
        // A text ID prints without quotes; any other ID prints as JSON.
        const std::string id = element["id"].is_string() ? element["id"].get<std::string>() : element["id"].dump();
        const std::string type =
            element["type"].is_string() ? element["type"].get<std::string>() : valueText(element["type"]);
        text += "  " + id + " (" + type + ", storey " + element["storey"].dump() + ")";
        const std::string status = element["status"].get<std::string>();
        // A changed element ends its header with a colon and lists its changes below; added and
        // removed ones show their status on the same line and have no change lines.
        text += status == "changed" ? ":\n" : ": " + status + "\n";
        for (const json& change : element["changes"]) {
            const std::string kind = change["kind"].get<std::string>();
            std::string line = "    ";
            line += kindWord(kind);
            // A "part" change carries the name "part", so it is left out: "    part: "A" -> "B"".
            if (kind != "part")
                line += " " + change["name"].get<std::string>();
            // E.g. a pen change of contourPen from 1 to 3 reads "    pen contourPen: 1 -> 3".
            line += ": " + valueText(change["old"]) + " -> " + valueText(change["new"]);
            text += line + "\n";
        }
    }
    return text + totalsText(report);
}

std::string totalsText(const json& report)
{
    const json& totals = report.at("totals");
    // With two elements on storeys 0 and 1 and one pen change, the line reads "  2 element(s)
    // changed; by storey: storey 0 1, storey 1 1; by kind: pen 1".
    std::string text = "  " + std::to_string(totals["elements"].get<std::size_t>()) + " element(s) changed;";
    const char* separator = " by storey: ";
    for (const auto& [storey, count] : totals["storeys"].items()) {
        text += separator + ("storey " + storey) + " " + std::to_string(count.get<int>());
        // The lead-in is written only before the first entry; with no entries the line keeps just
        // the ";" after that section.
        separator = ", ";
    }
    text += ";";
    separator = " by kind: ";
    for (const auto& [kind, count] : totals["kinds"].items()) {
        text += separator + std::string(kindWord(kind)) + " " + std::to_string(count.get<int>());
        separator = ", ";
    }
    return text + "\n";
}

}  // namespace hostapp
