#pragma once

#include <memory>

#include "elements/IFCData.h"

namespace API {
struct IFCAttribute;
}

namespace orvanta {

/// An IFC attribute: a named value of an IFC type. A type whose kind has no
/// setting (the time kind) holds its value as text.
class IFCAttribute : public IFCData {
public:
    /// An attribute named name of type typeName whose value is made from
    /// source (empty without one).
    IFCAttribute(const Setting* source, const String& name, const String& typeName, bool flag);
    IFCAttribute(const IFCAttribute& other);
    ~IFCAttribute() override;

    /// Answers a copy with its own value.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers -1.
    std::int32_t getDataType() const override { return AttributeType; }
    /// Answers the value (the attribute keeps it).
    IFCSetting* getValue() const { return value.get(); }
    /// Assigns source into the value; the value keeps its kind.
    void setValue(const Setting& source);
    /// Writes name, type name, value text, has-value and flag into record;
    /// false unless name and type name are both set.
    bool writeHost(API::IFCAttribute& record) const;

private:
    std::unique_ptr<IFCSetting> value;
};

/// Answers the attribute of a host record; null when its name or type name is empty.
std::unique_ptr<IFCAttribute> makeIFCAttribute(const API::IFCAttribute& record);

}  // namespace orvanta
