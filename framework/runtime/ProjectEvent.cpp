/*
 * Wraps a project notification code in a host event keyed 'PRJT'.
 */
#include "runtime/ProjectEvent.h"

namespace orvanta {

ProjectEvent::ProjectEvent(std::int32_t notification) : HostEvent('PRJT', notification) {}

ProjectEvent::~ProjectEvent() = default;

}  // namespace orvanta
