#include "parameters/PenParameter.h"

#include "attributes/Pen.h"

namespace orvanta {

Pen PenParameter::getPen(Specification* specification) const
{
    return Pen(getFirstCellLink(AttributeType::Pen, specification));
}

}  // namespace orvanta
