#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "elements/IFCSetting.h"
#include "elements/IFCValueType.h"

namespace API {
struct IFCPropertyValue;
}

namespace orvanta {

/// One item of an element's IFC data: an attribute, a classification
/// reference or a property. Names are shared through the process-wide name
/// registry; equal enumeration values and table keys are one pooled setting.
class IFCData {
public:
    /// Data type codes: attributes and classification references, then the
    /// host's property type codes.
    static constexpr std::int32_t AttributeType = -1;
    static constexpr std::int32_t ClassificationReferenceType = -2;
    static constexpr std::int32_t SingleValueType = 0;
    static constexpr std::int32_t ListValueType = 1;
    static constexpr std::int32_t BoundedValueType = 2;
    static constexpr std::int32_t EnumeratedValueType = 3;
    static constexpr std::int32_t TableValueType = 4;
    static constexpr std::int32_t CalendarDateType = 5;

    /// An item named name with values of the IFC type typeName.
    IFCData(const String& name, const String& typeName, bool flag);
    virtual ~IFCData();
    IFCData& operator=(const IFCData&) = delete;

    /// Answers a copy that shares the names and pooled values.
    virtual std::unique_ptr<IFCData> clone() const = 0;
    /// Answers the data type code (see the constants).
    virtual std::int32_t getDataType() const = 0;
    /// Answers a new empty setting of the kind of type (or of this item's
    /// value type when null), source assigned into it when given; null for
    /// the time kind and kinds without a setting.
    virtual std::unique_ptr<IFCSetting> makeSetting(const Setting* source, const IFCValueType* type) const;
    /// Reads a host value into setting by the kind of type (or of this
    /// item's); false for no setting or a kind it cannot read.
    virtual bool readValue(IFCSetting* setting, const API::IFCPropertyValue& value, const IFCValueType* type) const;
    /// Writes setting into a host value by the kind of type (or of this
    /// item's); answers whether the type has a type name, false for no
    /// setting or a kind it cannot write.
    virtual bool writeValue(API::IFCPropertyValue& value, const IFCSetting* setting, const IFCValueType* type) const;

    /// Answers the name (empty when there is none).
    String getName() const;
    /// Answers the shared name.
    const IFCName& getSharedName() const { return name; }
    /// Answers the value type.
    const IFCValueType& getValueType() const { return valueType; }
    /// Answers the flag written into host records (false for items read).
    bool getFlag() const { return flag; }
    /// Sets the flag written into host records.
    void setFlag(bool value) { flag = value; }

    /// Answers a shared copy of text, kept by the name registry until
    /// resetRegistries; null for the empty text.
    static IFCName registerName(const String& text);
    /// Answers the pooled setting equal in kind and value to value, entering
    /// value when there is none; null for null.
    static std::shared_ptr<const IFCSetting> poolValue(const std::shared_ptr<const IFCSetting>& value);
    /// Empties the name registry and the value pool.
    static void resetRegistries();
    /// Empties the registries and drops the type-name table.
    static void releaseRegistries();
    /// Answers how many names the registry holds.
    static std::size_t getRegisteredNameCount();
    /// Answers how many settings the value pool holds.
    static std::size_t getPooledValueCount();

protected:
    IFCData(const IFCData& other) = default;

    /// Answers the text of a shared name (empty for null).
    static String textOf(const IFCName& name);

private:
    IFCName name;
    IFCValueType valueType;
    bool flag = false;
};

}  // namespace orvanta
