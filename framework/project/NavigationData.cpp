/*
 * Defines NavigationData's defaulted virtual destructor out of line.
 */
#include "project/NavigationData.h"

namespace orvanta {

NavigationData::~NavigationData() = default;

}  // namespace orvanta
