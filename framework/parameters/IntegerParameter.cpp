/*
 * Builds integer parameters as grids of 16-bit cells. It also turns the first cell into an
 * attribute link, which the attribute-index subclasses use.
 */
#include "parameters/IntegerParameter.h"

namespace orvanta {

IntegerParameter::IntegerParameter(const String& name, const String& description, std::int16_t value,
                                   std::int16_t flags, std::uint64_t rows, std::uint64_t columns, bool array)
    : ParameterForm(name, description, flags, columns, 0, array || rows > 1 || columns > 1)
{
    // A rows value of 0 means one row. Rows 0 and columns 3 give 3 cells, while rows 2 and columns
    // 3 give 6.
    values.assign(static_cast<std::size_t>(rows == 0 ? columns : rows * columns), value);
}

AttributeLink IntegerParameter::getFirstCellLink(attribute_id type, Specification* specification) const
{
    const std::vector<std::int16_t>& cells = getValues();
    // An empty grid yields a link with index 0 rather than reading front().
    return AttributeLink(cells.empty() ? std::int16_t{0} : cells.front(), type, specification);
}

}  // namespace orvanta
