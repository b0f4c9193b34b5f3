/*
 * Gives the attribute configuration database its package code, its tag and two ways of copying.
 * clone copies this database, while cloneEmpty passes noDefault so the new database starts without
 * any record.
 */
#include "AttributeConfigDatabase.h"

namespace migration {

AttributeConfigDatabase::AttributeConfigDatabase(bool noDefault) : ConfigurationDatabase(noDefault) {}

std::unique_ptr<orvanta::Package> AttributeConfigDatabase::clone() const
{
    return std::make_unique<AttributeConfigDatabase>(*this);
}

std::unique_ptr<orvanta::Package> AttributeConfigDatabase::cloneEmpty() const
{
    return std::make_unique<AttributeConfigDatabase>(true);
}

std::uint32_t AttributeConfigDatabase::getCode() const
{
    return Code;
}

const char* AttributeConfigDatabase::getTag() const
{
    return "attributeConfigDatabase";
}

orvanta::String& getConfigurationTypeName(const AttributeConfigDatabase&, orvanta::String& name)
{
    name = configurationText(6, "Attribute Configuration");
    return name;
}

}  // namespace migration
