#pragma once

// The reference record of a host attribute: its index, its type code and the
// attribute database (Specification) that holds it.

#include "attributes/AttributeType.h"

#include <cstdint>

namespace API {
struct AttributeHeader;
}

namespace orvanta {

class Specification;
class String;

/// A reference to a host attribute by type code and index.
class AttributeLink {
public:
    /// The empty link: index 0, no Specification, type 0.
    AttributeLink();
    /// A link of a whole 32-bit index record, a type and a Specification
    /// (null with a non-zero index: the current project's).
    AttributeLink(std::int32_t indexRecord, attribute_id type, Specification* specification = nullptr);
    /// A link of a 16-bit index (upper half 0), a type and a Specification
    /// (null with a non-zero index: the current project's).
    AttributeLink(std::int16_t index, attribute_id type, Specification* specification = nullptr);
    /// The link of a host attribute header (type and 16-bit index) in a
    /// Specification (null with a non-zero index: the current project's).
    AttributeLink(const API::AttributeHeader& header, Specification* specification = nullptr);
    /// The link of the attribute of a type found by name in the host (the
    /// name cut to the host's name field); index 0 when none is found.
    AttributeLink(const String& name, attribute_id type, Specification* specification = nullptr);
    AttributeLink(const AttributeLink&) = default;
    AttributeLink& operator=(const AttributeLink&) = default;
    virtual ~AttributeLink();

    /// Answers a new copy, owned by the caller.
    virtual AttributeLink* clone() const;

    /// Takes type and 16-bit index from a host attribute header; the
    /// Specification stays.
    AttributeLink& operator=(const API::AttributeHeader& header);
    /// Takes type and 16-bit index from a host attribute header and drops the
    /// Specification.
    AttributeLink& assignDetached(const API::AttributeHeader& header);

    /// Answers the attribute index (the 16-bit index).
    std::int16_t getIndex() const { return static_cast<std::int16_t>(index); }
    /// Answers the whole 32-bit index record.
    std::int32_t getIndexRecord() const { return index; }
    /// Answers the attribute type code.
    attribute_id getType() const { return type; }
    /// Answers the owning Specification, or null.
    Specification* getSpecification() const { return specification; }
    /// Sets the 16-bit index (upper half 0).
    void setIndex(std::int16_t value) { index = static_cast<std::uint16_t>(value); }
    /// Sets the type code.
    void setType(attribute_id value) { type = value; }
    /// Sets the owning Specification (not owned; null for none).
    void setSpecification(Specification* value) { specification = value; }

    /// Equal 16-bit indices, types and Specifications.
    bool operator==(const AttributeLink& other) const;
    /// Answers whether type and index are both non-zero.
    bool isValid() const;
    /// Answers a zero-filled host attribute header with the type code and the
    /// sign-extended index.
    API::AttributeHeader getAttrHead() const;

private:
    void takeCurrentSpecification();

    std::int32_t index = 0;
    Specification* specification = nullptr;
    attribute_id type = 0;
};

/// Copies name into a host name field of fieldBytes bytes: as many whole
/// characters as fit beside the terminating NUL.
void copyAttributeName(const String& name, char* field, std::int32_t fieldBytes);

}  // namespace orvanta
