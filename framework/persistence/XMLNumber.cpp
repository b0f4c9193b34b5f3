/*
 * Writes a bound double in fixed notation with the subclass's decimal count.
 */
#include "persistence/XMLNumber.h"

#include <sstream>

#include "foundation/String.h"

namespace orvanta {

XMLNumber::XMLNumber(double* member, const char* tag, bool attribute, const char* prefix)
    : XMLTypeProxy<double>(member, tag, attribute, prefix)
{
}

bool XMLNumber::writeText(String& out)
{
    std::ostringstream stream;
    stream.setf(std::ios::fixed, std::ios::floatfield);
    // For example, with 2 decimals the value 3.14159 is written as "3.14", and 3 is written as
    // "3.00".
    stream.precision(getDecimals());
    stream << *getValuePointer();
    out = stream.str().c_str();
    return true;
}

}  // namespace orvanta
