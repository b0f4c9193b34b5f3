#pragma once

#include <memory>

#include "elements/IFCData.h"

namespace API {
struct IFCProperty;
}

namespace orvanta {

/// An IFC property of a property set, in one of six value forms.
class IFCProperty : public IFCData {
public:
    /// A property named name in the set setName with values of type typeName.
    IFCProperty(const String& name, const String& setName, const String& typeName, const String& description);
    ~IFCProperty() override;

    /// Answers the property set's name (empty when there is none).
    String getSetName() const;
    /// Answers the description (empty when there is none).
    String getDescription() const;
    /// Fills record with the head and the values; false when it is not
    /// complete enough to send.
    virtual bool writeHost(API::IFCProperty& record) const = 0;

protected:
    IFCProperty(const IFCProperty& other) = default;

    /// Writes set name, name, description, type code and flag into the
    /// record's head; false unless name and set name are both set.
    bool writeHead(API::IFCProperty& record) const;

private:
    IFCName setName;
    IFCName description;
};

/// Answers the property of a host record by its type code, or null: for an
/// unknown type code, an empty name or set name, or values whose type name
/// is missing.
std::unique_ptr<IFCProperty> makeIFCProperty(const API::IFCProperty& record);

}  // namespace orvanta
