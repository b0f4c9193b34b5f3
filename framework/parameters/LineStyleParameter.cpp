#include "parameters/LineStyleParameter.h"

#include "attributes/LineStyle.h"

namespace orvanta {

LineStyle LineStyleParameter::getLineStyle(Specification* specification) const
{
    return LineStyle(getFirstCellLink(AttributeType::LineStyle, specification));
}

}  // namespace orvanta
