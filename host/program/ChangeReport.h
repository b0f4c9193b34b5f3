#pragma once

// What a run changed in the open project, from the elements as the project
// file writes them: a snapshot before, one after, and their difference.
//
// An element's entry is the project file's element object: "guid", "type",
// "id", "floor", the part of its type ("wall": {"contourPen": 1, ...}),
// "parameters": [{"name": "A", "type": "length", "value": 0.6}, ...] and
// "partName" (the library part it places, by name). Fields of the type part
// are sorted by their names into pens, line types, fills, composites,
// surfaces and building materials; the rest are other fields.

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace hostapp {

/// The elements of a project by their Guid texts.
using ElementSnapshot = std::map<std::string, nlohmann::json>;

/// The kind of change a field of an element's type part makes: "pen",
/// "lineType", "fill", "composite", "surface", "buildingMaterial" or "field".
std::string attributeKindOf(const std::string& field);

/// The changed elements between before and after, as
///   {"elements": [{"guid", "id", "type", "storey", "status" ("changed",
///     "added" or "removed"), "changes": [{"kind", "name", "old", "new"}]}],
///    "totals": {"elements": N, "storeys": {"<storey>": N},
///               "kinds": {"<kind>": N}}}
/// by storey, then ID. An element kept in both is listed only with a change
/// the report can name: one whose entries differ only in how they are kept
/// (its parameters written out with the same values, its memo bytes) is not.
/// "kind" of a change is "part", "parameter", one of attributeKindOf's or
/// "field" (its ID among them).
nlohmann::json diffSnapshots(const ElementSnapshot& before, const ElementSnapshot& after);

/// The report as lines for a user under title: one block per changed
/// element, then the totals; "no element changed" when none did.
std::string reportText(const nlohmann::json& report, const std::string& title);

/// The last line of reportText: the count of changed elements, by storey and
/// by kind.
std::string totalsText(const nlohmann::json& report);

}  // namespace hostapp
