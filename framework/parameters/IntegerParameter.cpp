#include "parameters/IntegerParameter.h"

namespace orvanta {

AttributeLink IntegerParameter::getFirstCellLink(attribute_id type, Specification* specification) const
{
    const std::vector<std::int16_t>& cells = getValues();
    return AttributeLink(cells.empty() ? std::int16_t{0} : cells.front(), type, specification);
}

}  // namespace orvanta
