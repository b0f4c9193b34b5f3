#pragma once

#include "AttributeConfiguration.h"
#include "ConfigurationDatabase.h"

namespace migration {

/// The attribute configurations ('ACDB'); always holds a record that is not deleted.
class AttributeConfigDatabase : public ConfigurationDatabase<AttributeConfiguration, AttributeConfigDatabase> {
public:
    /// The package code.
    static constexpr std::uint32_t Code = 'ACDB';

    /// An empty database; unless noDefault, with its "Default" record, current.
    explicit AttributeConfigDatabase(bool noDefault = false);
    /// Shares the records and the current record of other.
    AttributeConfigDatabase(const AttributeConfigDatabase& other) = default;

    /// Answers a database sharing the records.
    std::unique_ptr<orvanta::Package> clone() const override;
    /// Answers a new database without any record.
    std::unique_ptr<orvanta::Package> cloneEmpty() const override;
    /// Answers 'ACDB'.
    std::uint32_t getCode() const override;
    /// Answers "attributeConfigDatabase".
    const char* getTag() const override;
};

/// Fills name with "Attribute Configuration" and answers it.
orvanta::String& getConfigurationTypeName(const AttributeConfigDatabase& database, orvanta::String& name);

}  // namespace migration
