#pragma once

namespace ModelerAPI {

/// Reads the attributes of an exported model. The stand-in's export copies
/// materials and textures itself, so the reader holds nothing.
class AttributeReader {
public:
    AttributeReader() = default;
    virtual ~AttributeReader() = default;
};

}  // namespace ModelerAPI
