#pragma once

#include <cstdint>

namespace orvanta {

class Attribute;

/// Where a body gets its surfaces from: the body holds one, uses it for its
/// own material and hands it to each of its faces.
class MaterialSource {
public:
    /// Fills out with the surface of a material: the low 16 bits of material
    /// are the host material index, the high 16 bits are 0.
    virtual void lookupMaterial(Attribute& out, std::uint32_t material) const = 0;
    /// Destroys the MaterialSource.
    virtual ~MaterialSource() = default;
};

}  // namespace orvanta
