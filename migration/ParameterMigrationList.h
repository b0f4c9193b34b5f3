#pragma once

#include "ParameterMigrationDatabase.h"

#include "persistence/UserIndexList.h"

namespace migration {

/// The Guids of the parameter migrations a pairing uses, shipped as
/// "parameterList". Without a database of its own it looks the records up in
/// the add-on's scope-2 'PMDB', where the add-on keeps them.
class ParameterMigrationList : public orvanta::UserIndexList<ParameterMigration, ParameterMigrationDatabase> {
public:
    /// An empty list without a database of its own.
    ParameterMigrationList();

    /// Answers the list's own database, else the add-on's scope-2 'PMDB';
    /// null when there is neither.
    ParameterMigrationDatabase* getDatabase() const override;
};

}  // namespace migration
