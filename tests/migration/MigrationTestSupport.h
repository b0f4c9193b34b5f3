#pragma once

// Writing and reading Migration's records as XML texts in the tests.

#include "foundation/DateTime.h"
#include "host/dg/DialogHelp.h"
#include "host/dg/DialogResource.h"
#include "foundation/Guid.h"
#include "foundation/String.h"
#include "persistence/XMLShipping.h"

#include <gtest/gtest.h>

#include <cstddef>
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

/// Expects root written compactly as text, and text read into fresh (a new
/// object of root's class) to be written as text again.
template <class T>
void expectWrittenAndReadBack(T& root, T& fresh, const std::string& text)
{
    EXPECT_EQ(writeXML(root), text);
    EXPECT_TRUE(readXML(text, fresh));
    EXPECT_EQ(writeXML(fresh), text);
}

/// Reads dialog resource id of the add-on's resources into resource; false
/// when it is missing or cannot be read.
bool readDialogResource(std::int16_t id, DG::DialogResource& resource);
/// Reads the help resource of dialog id into help; false when it is missing
/// or cannot be read.
bool readDialogHelp(std::int16_t id, DG::DialogHelp& help);

/// Adds count configurations to database, each bare (a name only):
/// "Configuration 1" and on, all before "Default" in name order, made at the
/// cost of a name lookup each.
template <class Database>
void addBareConfigurations(Database& database, std::size_t count)
{
    database.beginNameIndex();
    for (std::size_t number = 1; number <= count; ++number)
        database.createRecord(orvanta::Guid(), orvanta::String(("Configuration " + std::to_string(number)).c_str()),
                              orvanta::Guid());
    database.endNameIndex();
}

/// The edit time the tests stamp records with.
inline orvanta::DateTime editTime()
{
    return orvanta::DateTime(2024, 5, 17, 10, 30, 0);
}

}  // namespace migrationtest
