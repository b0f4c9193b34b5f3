#pragma once

#include <map>
#include <memory>

#include "elements/IFCProperty.h"

namespace orvanta {

/// An IFC property choosing among enumeration values; equal values are one
/// pooled setting across all items.
class IFCEnumeratedValue : public IFCProperty {
public:
    /// The enumeration values in order of kind and value, each with whether it is chosen.
    using Entries = std::map<std::shared_ptr<const IFCSetting>, bool, IFCSettingLess>;

    /// A property without enumeration values.
    IFCEnumeratedValue(const String& name, const String& setName, const String& typeName, const String& description);
    ~IFCEnumeratedValue() override;

    /// Answers a copy sharing the pooled values.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers 3.
    std::int32_t getDataType() const override { return EnumeratedValueType; }
    /// Writes the head, every value that can be written and the chosen ones
    /// again; false unless the head is complete and a value was written.
    bool writeHost(API::IFCProperty& record) const override;
    /// Answers the entries.
    const Entries& getEntries() const { return entries; }
    /// Pools value and enters it (an equal value already entered stays, its
    /// flag set when chosen is); answers the pooled value.
    std::shared_ptr<const IFCSetting> addValue(const std::shared_ptr<const IFCSetting>& value, bool chosen);
    /// Chooses or clears the entry equal to value; false when there is none.
    bool choose(const IFCSetting& value, bool chosen);

private:
    IFCEnumeratedValue(const IFCEnumeratedValue& other) = default;

    Entries entries;
};

}  // namespace orvanta
