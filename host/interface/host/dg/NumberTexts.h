#pragma once

// The dialog library's number texts in the host's display formats.
//
// Format codes: 3 real numbers, areas and volumes (up to 4 decimals),
// 4 angles in degrees (up to 2 decimals), 6 lengths (up to 4 decimals),
// 8 integers (no decimals); any other code writes 6 significant digits.
// Trailing zeros of the decimals are dropped; the decimal point is ".".

#include "host/gsroot/UniString.h"

#include <cstdint>

/// Answers value as text in the given format.
GS::UniString DGDoubleToString(double value, std::int16_t format);
/// Answers value as text in the given format (integer formats write it as is).
GS::UniString DGLongToString(long value, std::int16_t format);
/// Reads a number in the given format: blanks around it are allowed, nothing
/// else. Answers true and sets *value on success; false leaves *value unchanged.
bool DGStringToDouble(const GS::UniString& text, std::int16_t format, double* value);
