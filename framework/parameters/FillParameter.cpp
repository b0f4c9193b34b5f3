#include "parameters/FillParameter.h"

#include "attributes/Fill.h"

namespace orvanta {

Fill FillParameter::getFill(Specification* specification) const
{
    return Fill(getFirstCellLink(AttributeType::Fill, specification));
}

}  // namespace orvanta
