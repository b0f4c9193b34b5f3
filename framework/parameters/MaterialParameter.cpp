#include "parameters/MaterialParameter.h"

#include "attributes/Material.h"

namespace orvanta {

Material MaterialParameter::getMaterial(Specification* specification) const
{
    return Material(getFirstCellLink(AttributeType::Material, specification));
}

}  // namespace orvanta
