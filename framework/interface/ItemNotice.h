#pragma once

// How the item observers raise their events: the panel registered for the
// host dialog of the item gets the event through broadcastEvent; without
// such a panel nothing is raised.

#include "host/dg/DialogTypes.h"
#include "interface/ControlLink.h"
#include "interface/InterfacePanel.h"

namespace orvanta {

/// Sends an event of Kind, made from (method code, link, no data, no
/// receiver), for the host item source to the panel registered for its dialog.
template <class Kind>
void notifyPanel(const DG::Item& source, std::int32_t methodCode)
{
    InterfacePanel* panel = InterfacePanel::findPanel(source.panelId);
    if (panel == nullptr)
        return;
    panel->broadcastEvent(Kind(methodCode, ControlLink(source.itemId, panel), nullptr, nullptr));
}

}  // namespace orvanta
