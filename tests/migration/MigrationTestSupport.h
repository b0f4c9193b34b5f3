#pragma once

// Writing and reading Migration's records as XML texts in the tests.

#include "foundation/DateTime.h"
#include "persistence/XMLShipping.h"

#include <string>

namespace migrationtest {

/// Writes root compactly: no declaration, no indentation, no line breaks.
std::string writeXML(orvanta::XMLShipping& root);
/// Writes root as a preference or configuration file is written.
std::string writeFile(orvanta::XMLShipping& root);
/// Reads text into root; answers the reader's result.
bool readXML(const std::string& text, orvanta::XMLShipping& root);
/// Answers whether writing root succeeds.
bool writes(orvanta::XMLShipping& root);

/// The edit time the tests stamp records with.
inline orvanta::DateTime editTime()
{
    return orvanta::DateTime(2024, 5, 17, 10, 30, 0);
}

}  // namespace migrationtest
