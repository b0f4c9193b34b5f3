/*
 * Builds menu events with host code 0, keeping menu id and item.
 */
#include "runtime/MenuEvent.h"

namespace orvanta {

MenuEvent::MenuEvent(std::int32_t menuId, std::int32_t item) : HostEvent('MENU', 0), menuId(menuId), item(item) {}

MenuEvent::~MenuEvent() = default;

}  // namespace orvanta
