/*
 * Keeps each run's choices in two maps keyed by database code and answers defaults for codes that
 * are missing. It also holds the managers' list settings. reset restores every default and runs
 * from both the constructor and resetValue. The shipping answers write an empty "migrationPrefs"
 * element and ignore children, and shouldSave answers false.
 */
#include "MigrationPrefs.h"

#include "runtime/Host.h"
#include "project/Project.h"

namespace migration {

MigrationPrefs* MigrationPrefs::ofProject()
{
    orvanta::Project* project = orvanta::Host::get().getProject();
    // The dynamic_cast gives null when the project has no 'MGRP' package or the package has
    // another type.
    return project != nullptr ? dynamic_cast<MigrationPrefs*>(project->getPackage(Code)) : nullptr;
}

MigrationPrefs::MigrationPrefs()
{
    reset();
}

orvanta::Guid MigrationPrefs::getConfiguration(std::uint32_t code) const
{
    auto found = configurations.find(code);
    // A missing code gives an invalid Guid, and the options dialog then falls back to the
    // database's current record.
    return found == configurations.end() ? orvanta::Guid() : found->second;
}

std::int32_t MigrationPrefs::getScope(std::uint32_t code) const
{
    auto found = scopes.find(code);
    // A code with no stored scope answers 2, the entire project.
    return found == scopes.end() ? EntireProject : found->second;
}

void MigrationPrefs::setConfiguration(std::uint32_t code, const orvanta::Guid& guid)
{
    configurations[code] = guid;
}

void MigrationPrefs::setScope(std::uint32_t code, std::int32_t scope)
{
    scopes[code] = scope;
}

void MigrationPrefs::reset()
{
    attributeType = orvanta::AttributeType::Pen;
    attributeFilter = 0;
    configurations.clear();
    scopes.clear();
    parameterRolldown = true;
}

std::unique_ptr<orvanta::Package> MigrationPrefs::clone() const
{
    // The copy constructor is defaulted, so both maps and the list settings are copied member by
    // member.
    return std::make_unique<MigrationPrefs>(*this);
}

std::uint32_t MigrationPrefs::getCode() const
{
    return Code;
}

bool MigrationPrefs::shouldSave() const
{
    return false;
}

const char* MigrationPrefs::getTag() const
{
    return "migrationPrefs";
}

std::uint64_t MigrationPrefs::getChildCount() const
{
    return 0;
}

orvanta::ShippingPtr MigrationPrefs::makeChild(std::uint64_t, bool)
{
    return nullptr;
}

orvanta::ShippingPtr MigrationPrefs::getChild(const orvanta::String&, const orvanta::String&)
{
    return nullptr;
}

void MigrationPrefs::resetValue()
{
    reset();
}

}  // namespace migration
