/*
 * A fill parameter is an integer parameter holding the fill's index, narrowed to 16 bits. getFill
 * reads it back as a Fill through the first cell's fill-attribute link in the given specification.
 */
#include "parameters/FillParameter.h"

#include "attributes/Fill.h"

namespace orvanta {

FillParameter::FillParameter(const String& name, const String& description, const Fill& fill, std::int16_t flags,
                             std::uint64_t rows, std::uint64_t columns, bool array)
    : IntegerParameter(name, description, static_cast<std::int16_t>(fill.getIndex()), flags, rows, columns, array)
{
}

Fill FillParameter::getFill(Specification* specification) const
{
    return Fill(getFirstCellLink(AttributeType::Fill, specification));
}

}  // namespace orvanta
