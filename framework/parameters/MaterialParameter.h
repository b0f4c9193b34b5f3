#pragma once

#include "parameters/IntegerParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Material;
class Specification;

/// A building material parameter (host type 16): a building material index.
class MaterialParameter : public IntegerParameter {
public:
    using IntegerParameter::IntegerParameter;
    /// An IntegerParameter (see there) holding the building material's 16-bit index.
    MaterialParameter(const String& name, const String& description, const Material& material, std::int16_t flags,
                      std::uint64_t rows, std::uint64_t columns, bool array);

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<MaterialParameter>(*this); }
    /// Answers 16.
    std::uint32_t getType() const override { return 16; }
    /// Answers the building material that the first cell names in specification (null:
    /// the current project's); index 0 when there is no cell.
    Material getMaterial(Specification* specification = nullptr) const;
};

}  // namespace orvanta
