/*
 * Defines the object configuration database package: the two clone methods make a full copy or an
 * empty database, getCode and getTag identify the package, and getConfigurationTypeName supplies
 * its display name.
 */
#include "ObjectConfigDatabase.h"

namespace migration {

ObjectConfigDatabase::ObjectConfigDatabase(bool noDefault) : ConfigurationDatabase(noDefault) {}

std::unique_ptr<orvanta::Package> ObjectConfigDatabase::clone() const
{
    // The defaulted copy constructor shares the records, so the clone sees the same records as
    // this database.
    return std::make_unique<ObjectConfigDatabase>(*this);
}

std::unique_ptr<orvanta::Package> ObjectConfigDatabase::cloneEmpty() const
{
    return std::make_unique<ObjectConfigDatabase>(true);
}

std::uint32_t ObjectConfigDatabase::getCode() const
{
    return Code;
}

const char* ObjectConfigDatabase::getTag() const
{
    return "objectConfigDatabase";
}

}  // namespace migration

namespace migration {

orvanta::String& getConfigurationTypeName(const ObjectConfigDatabase&, orvanta::String& name)
{
    name = configurationText(7, "Object Configuration");
    return name;
}

}  // namespace migration
