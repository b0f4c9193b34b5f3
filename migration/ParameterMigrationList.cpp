/*
 * Keeps the Guids of a pairing's parameter migrations and finds the database they refer to: the
 * one set on the list when there is one, else the running add-on's package.
 */
#include "ParameterMigrationList.h"

#include "runtime/Addon.h"
#include "runtime/Host.h"

namespace migration {

namespace {

// The preference scope of the configuration databases.
constexpr std::int32_t databaseScope = 2;

}  // namespace

ParameterMigrationList::ParameterMigrationList() : UserIndexList("parameterList") {}

ParameterMigrationDatabase* ParameterMigrationList::getDatabase() const
{
    if (ParameterMigrationDatabase* own = UserIndexList::getDatabase())
        return own;
    orvanta::Addon* addon = orvanta::Host::getAddon();
    if (addon == nullptr)
        return nullptr;
    // A package of that code that is not a ParameterMigrationDatabase also gives null.
    return dynamic_cast<ParameterMigrationDatabase*>(
        addon->getPackage(ParameterMigrationDatabase::Code, databaseScope));
}

}  // namespace migration
