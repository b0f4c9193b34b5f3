/*
 * Supplies the package hooks of the parameter migration database: copying, an empty copy, its code
 * and tag. It also ships its records into a configuration's collection under the name
 * "migrationDatabase".
 */
#include "ParameterMigrationDatabase.h"

namespace migration {

std::unique_ptr<orvanta::Package> ParameterMigrationDatabase::clone() const
{
    return std::make_unique<ParameterMigrationDatabase>(*this);
}

std::unique_ptr<orvanta::Package> ParameterMigrationDatabase::cloneEmpty() const
{
    return std::make_unique<ParameterMigrationDatabase>();
}

std::uint32_t ParameterMigrationDatabase::getCode() const
{
    return Code;
}

void ParameterMigrationDatabase::ship(orvanta::UserDatabaseCollection& collection, bool forImport,
                                      const FilterList& filters)
{
    // ship adds nothing of its own to shipRecords, so both take the same path.
    shipRecords(collection, forImport, filters);
}

void ParameterMigrationDatabase::shipRecords(orvanta::UserDatabaseCollection& collection, bool forImport,
                                             const FilterList& filters)
{
    shipInto(collection, forImport, filters, "migrationDatabase", true);
}

// Left empty on purpose, so that each record keeps its parameter's name. Lookups such as findMatch
// compare these names, and records sharing a name are told apart only by Guid.
void ParameterMigrationDatabase::makeNameUnique(ParameterMigration&) {}

const char* ParameterMigrationDatabase::getTag() const
{
    return "parameterMigrationDatabase";
}

}  // namespace migration
