#pragma once

#include <map>
#include <memory>

#include "elements/IFCProperty.h"

namespace orvanta {

/// An IFC property mapping defining values (pooled, of the defining type) to
/// defined values (own, of the property's type).
class IFCTableValue : public IFCProperty {
public:
    /// The pairs in order of the defining values.
    using Entries = std::map<std::shared_ptr<const IFCSetting>, std::unique_ptr<IFCSetting>, IFCSettingLess>;

    /// An empty table whose defining values are of definingTypeName.
    IFCTableValue(const String& name, const String& setName, const String& definingTypeName, const String& typeName,
                  const String& description);
    IFCTableValue(const IFCTableValue& other);
    ~IFCTableValue() override;

    /// Answers a copy with its own defined values, sharing the pooled keys.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers 4.
    std::int32_t getDataType() const override { return TableValueType; }
    /// Writes the head and every pair whose two values can be written;
    /// false unless the head is complete and a pair was written.
    bool writeHost(API::IFCProperty& record) const override;
    /// Answers the type of the defining values.
    const IFCValueType& getDefiningType() const { return definingType; }
    /// Sets the type of the defining values (when it has none yet).
    void setDefiningType(const IFCValueType& type);
    /// Answers the pairs.
    const Entries& getEntries() const { return entries; }
    /// Pools defining and makes defined its value (replacing an earlier one).
    void setEntry(const std::shared_ptr<const IFCSetting>& defining, std::unique_ptr<IFCSetting> defined);

private:
    IFCValueType definingType;
    Entries entries;
};

}  // namespace orvanta
