/*
 * A surface parameter is an integer parameter holding the surface's index, narrowed to 16 bits.
 * getFinish reads it back as a Finish through the first cell's surface-attribute link in the given
 * specification.
 */
#include "parameters/FinishParameter.h"

#include "attributes/Finish.h"

namespace orvanta {

FinishParameter::FinishParameter(const String& name, const String& description, const Finish& finish,
                                 std::int16_t flags, std::uint64_t rows, std::uint64_t columns, bool array)
    : IntegerParameter(name, description, static_cast<std::int16_t>(finish.getIndex()), flags, rows, columns, array)
{
}

Finish FinishParameter::getFinish(Specification* specification) const
{
    return Finish(getFirstCellLink(AttributeType::Finish, specification));
}

}  // namespace orvanta
