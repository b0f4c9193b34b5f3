/*
 * Connects an attribute menu's host item to the host and maps the item's integer to and from an
 * AttributeLink of the menu's type. The integer passes through the virtual getInt and setInt, so a
 * subclass's own encoding applies both ways.
 */
#include "interface/AttributeMenu.h"

#include "runtime/Host.h"
#include "interface/InterfaceEvent.h"
#include "host/uc/AttributeControl.h"

namespace orvanta {

AttributeMenu::AttributeMenu(const ControlLink& link) : CustomControl(link) {}

AttributeMenu::~AttributeMenu() = default;

bool AttributeMenu::publish(const Event& event)
{
    const bool handled = CustomControl::publish(event);
    const auto* interfaceEvent = dynamic_cast<const InterfaceEvent*>(&event);
    // The base publish has already run, so the host request follows whatever the controls did with
    // the opening.
    if (interfaceEvent != nullptr && interfaceEvent->getMethodCode() == 1)
        attachToHost();
    return handled;
}

void AttributeMenu::setAttribute(const AttributeLink& link)
{
    if (link.getType() == getAttributeType())
        setInt(static_cast<std::int16_t>(link.getIndex()));
}

AttributeLink AttributeMenu::getAttribute() const
{
    return AttributeLink(static_cast<std::int16_t>(getInt()), static_cast<attribute_id>(getAttributeType()));
}

void AttributeMenu::attachToHost()
{
    UCAttributeControlRecord record{};
    record.controlType = getControlType();
    record.dialogId = getDialogId();
    record.itemId = getItemId(0);
    Host::call<Requests::SetAttributeControl>(&record);
}

}  // namespace orvanta
