/*
 * Stores a pen as an integer parameter that holds the pen's index, and reads the first cell back
 * as a pen.
 */
#include "parameters/PenParameter.h"

#include "attributes/Pen.h"

namespace orvanta {

// The pen's index is narrowed to 16 bits before it reaches the integer base.
PenParameter::PenParameter(const String& name, const String& description, const Pen& pen, std::int16_t flags,
                           std::uint64_t rows, std::uint64_t columns, bool array)
    : IntegerParameter(name, description, static_cast<std::int16_t>(pen.getIndex()), flags, rows, columns, array)
{
}

Pen PenParameter::getPen(Specification* specification) const
{
    return Pen(getFirstCellLink(AttributeType::Pen, specification));
}

}  // namespace orvanta
