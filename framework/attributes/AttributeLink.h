#pragma once

#include <cstdint>

namespace orvanta {

/// A reference to a host attribute by attribute type and index.
class AttributeLink {
public:
    /// A link of type and index.
    AttributeLink(std::int16_t type = 0, std::int32_t index = 0) : type(type), index(index) {}
    virtual ~AttributeLink() = default;

    /// Answers a new copy, owned by the caller.
    virtual AttributeLink* clone() const { return new AttributeLink(*this); }
    /// Answers the attribute type.
    std::int16_t getType() const { return type; }
    /// Answers the attribute index.
    std::int32_t getIndex() const { return index; }

private:
    std::int16_t type;
    std::int32_t index;
};

}  // namespace orvanta
