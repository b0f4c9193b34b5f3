#pragma once

// JSON read from outside the host (project files, scenarios): nesting is
// bounded, so nothing that walks a value recursively can run out of stack,
// and messages quote a value only in part.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace API {

/// How deep arrays and objects may nest in a document read from outside; far
/// beyond any file the host writes.
inline constexpr int JsonNestingLimit = 512;

/// Parses text as one JSON document. Throws nlohmann::json::parse_error when
/// it is not one, and std::invalid_argument when its arrays and objects nest
/// deeper than JsonNestingLimit.
nlohmann::json parseJsonDocument(std::string_view text);

/// Answers a short quote of value for a message: a number, flag or null as
/// JSON, a text quoted (a long one cut), an array or object as "[...]" or
/// "{...}" (or "[]", "{}" when empty).
std::string jsonExcerpt(const nlohmann::json& value);

}  // namespace API
