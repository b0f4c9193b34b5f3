#pragma once

#include "ParameterMigration.h"

#include "foundation/Guid.h"
#include "persistence/UserDatabase.h"

namespace migration {

/// The parameter migrations of every object configuration ('PMDB'). Records
/// keep the names they are made with: several may fill the same parameter.
class ParameterMigrationDatabase : public orvanta::UserDatabase<ParameterMigration, ParameterMigrationDatabase,
                                                                orvanta::UserDatabaseCollection, orvanta::Guid> {
public:
    /// The package code.
    static constexpr std::uint32_t Code = 'PMDB';

    /// An empty database.
    ParameterMigrationDatabase() = default;
    /// Shares the records and the current record of other.
    ParameterMigrationDatabase(const ParameterMigrationDatabase& other) = default;

    /// Answers a database sharing the records.
    std::unique_ptr<orvanta::Package> clone() const override;
    /// Answers a new empty database.
    std::unique_ptr<orvanta::Package> cloneEmpty() const override;
    /// Answers 'PMDB'.
    std::uint32_t getCode() const override;
    /// Ships a filtered view into a configuration file's collection (see shipRecords).
    void ship(orvanta::UserDatabaseCollection& collection, bool forImport, const FilterList& filters) override;
    /// Names the collection "migrationDatabase" and adds a view of this
    /// database through filters, or for an import of a new empty one.
    void shipRecords(orvanta::UserDatabaseCollection& collection, bool forImport, const FilterList& filters);
    /// Keeps the record's name as it is.
    void makeNameUnique(ParameterMigration& record) override;
    /// Answers "parameterMigrationDatabase".
    const char* getTag() const override;
};

}  // namespace migration
