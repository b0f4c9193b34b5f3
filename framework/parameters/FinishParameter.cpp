#include "parameters/FinishParameter.h"

#include "attributes/Finish.h"

namespace orvanta {

Finish FinishParameter::getFinish(Specification* specification) const
{
    return Finish(getFirstCellLink(AttributeType::Finish, specification));
}

}  // namespace orvanta
