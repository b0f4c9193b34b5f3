#pragma once

// Reading and writing one row of a placed part's parameter, as the style
// definitions address them: always at column 0, and a row at or past the
// parameter's row count counts as missing.

#include "foundation/String.h"

#include <cstdint>
#include <optional>

namespace orvanta {

class Parameter;
class ParameterList;
class PresetParameter;

/// Answers whether parameter (may be null) has a row at row.
bool hasPresetRow(const Parameter* parameter, std::uint64_t row);
/// Answers the part parameter that named names when it has the row named's
/// row plus r (given in row); null for an empty name, a missing parameter or row.
Parameter* presetParameterAt(const ParameterList& parameters, const PresetParameter& named, std::uint64_t r,
                             std::uint64_t& row);
/// Answers whether parameter (may be null) holds texts.
bool isTextParameter(const Parameter* parameter);
/// Answers whether parameter (may be null) holds integers.
bool isIntegerParameter(const Parameter* parameter);

/// Answers the text at row of a text parameter; empty for other kinds.
String presetTextAt(const Parameter& parameter, std::uint64_t row);
/// Writes text at row of a text parameter unless it is there; answers whether
/// it wrote.
bool writePresetText(Parameter& parameter, std::uint64_t row, const String& text);
/// Answers the integer at row of an integer parameter; none for other kinds.
std::optional<std::int32_t> presetIntegerAt(const Parameter& parameter, std::uint64_t row);
/// Writes value at row of an integer parameter unless it is there; answers
/// whether it wrote.
bool writePresetInteger(Parameter& parameter, std::uint64_t row, std::int32_t value);

}  // namespace orvanta
