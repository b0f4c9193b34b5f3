/*
 * Stores a building material as its 16-bit index in an IntegerParameter grid. The first cell is
 * read back as a Material through an attribute link of the material type.
 */
#include "parameters/MaterialParameter.h"

#include "attributes/Material.h"

namespace orvanta {

MaterialParameter::MaterialParameter(const String& name, const String& description, const Material& material,
                                     std::int16_t flags, std::uint64_t rows, std::uint64_t columns, bool array)
    : IntegerParameter(name, description, static_cast<std::int16_t>(material.getIndex()), flags, rows, columns, array)
{
}

Material MaterialParameter::getMaterial(Specification* specification) const
{
    // With no cells, the link carries index 0.
    return Material(getFirstCellLink(AttributeType::Material, specification));
}

}  // namespace orvanta
