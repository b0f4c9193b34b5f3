/*
 * A link made from a host item finds its panel by the item's panel id; getPanelId answers 0 when
 * no panel was found.
 */
#include "interface/ControlLink.h"

#include "host/dg/DialogTypes.h"
#include "interface/InterfacePanel.h"

namespace orvanta {

ControlLink::ControlLink(const DG::Item& item) : itemId(item.itemId), panel(InterfacePanel::findPanel(item.panelId)) {}

std::int16_t ControlLink::getPanelId() const
{
    return panel != nullptr ? panel->getDialogId() : 0;
}

}  // namespace orvanta
