/*
 * Answers the linked panel's dialog id, or 0 without a panel.
 */
#include "environment/ControlLink.h"

#include "interface/InterfacePanel.h"

namespace orvanta {

std::int16_t ControlLink::getPanelId() const
{
    return panel != nullptr ? panel->getDialogId() : 0;
}

}  // namespace orvanta
