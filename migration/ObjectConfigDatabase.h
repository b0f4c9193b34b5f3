#pragma once

#include "ConfigurationDatabase.h"
#include "ObjectConfiguration.h"

namespace migration {

/// The object configurations ('OCDB'); always holds a record that is not deleted.
class ObjectConfigDatabase : public ConfigurationDatabase<ObjectConfiguration, ObjectConfigDatabase> {
public:
    /// The package code.
    static constexpr std::uint32_t Code = 'OCDB';

    /// An empty database; unless noDefault, with its "Default" record, current.
    explicit ObjectConfigDatabase(bool noDefault = false);
    /// Shares the records and the current record of other.
    ObjectConfigDatabase(const ObjectConfigDatabase& other) = default;

    /// Answers a database sharing the records.
    std::unique_ptr<orvanta::Package> clone() const override;
    /// Answers a new database without any record.
    std::unique_ptr<orvanta::Package> cloneEmpty() const override;
    /// Answers 'OCDB'.
    std::uint32_t getCode() const override;
    /// Answers "objectConfigDatabase".
    const char* getTag() const override;
};

}  // namespace migration

namespace migration {

/// Fills name with "Object Configuration" and answers it.
orvanta::String& getConfigurationTypeName(const ObjectConfigDatabase& database, orvanta::String& name);

}  // namespace migration
