#pragma once

// What an attribute needs of the attribute table that holds it: its records
// read, counted and stored. The project's Specification implements it, so
// attributes reach their table without knowing the project.

#include "attributes/AttributeType.h"

#include <cstdint>
#include <memory>

namespace API {
struct AttributeDefMemo;
}  // namespace API

namespace orvanta {

class Attribute;
class AttributeLink;
class Specification;

class AttributeTablePort {
public:
    /// The table that specification is (null for null). The project's
    /// Specification answers it, as only it knows it is one.
    static AttributeTablePort* of(Specification* specification);

    /// The attribute of link read from this table, whatever its kind; null
    /// when it cannot be read.
    virtual std::unique_ptr<Attribute> readAttribute(const AttributeLink& link) = 0;
    /// Answers the host definition memo of link's attribute, owned by the
    /// caller, or null on a host error.
    virtual API::AttributeDefMemo* loadAttributeRecord(const AttributeLink& link) = 0;
    /// Answers the host's number of attributes of type (for 0 the sum over
    /// types 1 to 17); 0 when the host fails.
    virtual std::int32_t getCount(attribute_id type) = 0;
    /// Writes attribute to the host, changing or creating it; answers
    /// success.
    virtual bool storeAttribute(Attribute& attribute) = 0;

protected:
    // Never deleted through the port: the project owns its table.
    ~AttributeTablePort() = default;
};

}  // namespace orvanta
