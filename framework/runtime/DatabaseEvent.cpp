/*
 * Wraps a host code in a HostEvent of kind 'DBEV'.
 */
#include "runtime/DatabaseEvent.h"

namespace orvanta {

DatabaseEvent::DatabaseEvent(std::int32_t hostCode) : HostEvent('DBEV', hostCode) {}

DatabaseEvent::~DatabaseEvent() = default;

}  // namespace orvanta
