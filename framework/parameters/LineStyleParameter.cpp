/*
 * Stores a line style as its 16-bit index in an IntegerParameter grid. The first cell is turned
 * back into a LineStyle through an attribute link of the line style type.
 */
#include "parameters/LineStyleParameter.h"

#include "attributes/LineStyle.h"

namespace orvanta {

LineStyleParameter::LineStyleParameter(const String& name, const String& description, const LineStyle& lineStyle,
                                       std::int16_t flags, std::uint64_t rows, std::uint64_t columns, bool array)
    : IntegerParameter(name, description, static_cast<std::int16_t>(lineStyle.getIndex()), flags, rows, columns, array)
{
}

LineStyle LineStyleParameter::getLineStyle(Specification* specification) const
{
    // With no cells, the link carries index 0.
    return LineStyle(getFirstCellLink(AttributeType::LineStyle, specification));
}

}  // namespace orvanta
