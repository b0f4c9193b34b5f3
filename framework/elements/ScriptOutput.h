#pragma once

// The text form shared by all GDL script output: numbers snapped to 0.00001
// with 6 significant digits, coordinates separated by ", ", statements
// indented by tabs, and the result an operation answers.

#include <cstdint>

namespace orvanta {

class CadPoint;
class DataBufferOut;

/// The step every coordinate, radius, angle and ratio is snapped to.
constexpr double ScriptNumberStep = 0.00001;

/// Writes value snapped to ScriptNumberStep with 6 significant digits
/// (1234567 as 1.23457e+06, 0.00004 as 4e-05, 0.000004 as 0).
void writeScriptNumber(DataBufferOut& out, double value);
/// Writes count tab characters (none for a count of 0 or less).
void writeScriptTabs(DataBufferOut& out, std::int16_t count);
/// Writes x and y of point plus offset separated by ", ", then "," with
/// trailingComma.
void writeScriptCoordinates(DataBufferOut& out, const CadPoint& point, const CadPoint& offset, bool trailingComma);
/// Writes x, y and z of point plus offset separated by ", ", then "," with
/// trailingComma.
void writeScriptCoordinates3D(DataBufferOut& out, const CadPoint& point, const CadPoint& offset, bool trailingComma);
/// Answers what a script operation that wrote into out answers: false when
/// out is unusable or a write failed.
bool scriptResult(const DataBufferOut& out);

}  // namespace orvanta
