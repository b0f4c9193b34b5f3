/*
 * Implements the dialog event: the constructor files it under the 'INTF' class with the given
 * kind, and the accessors answer the host method code, the item link and the kind's data,
 * resolving the panel and the control through the link on each call.
 */
#include "interface/InterfaceEvent.h"

#include "foundation/Formatting.h"
#include "interface/InterfacePanel.h"

namespace orvanta {

InterfaceEvent::InterfaceEvent(std::uint32_t kind, std::int32_t methodCode, const ControlLink& link, void* source,
                               void* data)
    : Event(EventKey{InterfaceEventClass, kind}, source), methodCode(methodCode), link(link), data(data)
{
}

InterfaceEvent::~InterfaceEvent() = default;

void InterfaceEvent::describe(String& text) const
{
    Event::describe(text);
    text += "\tMethod: 0x";
    text += toHexString(static_cast<std::uint32_t>(methodCode), 4);
    text += "\tItem: ";
    text += toString(static_cast<std::int32_t>(link.getItemId()));
}

const ControlLink& InterfaceEvent::getLink() const
{
    return link;
}

InterfacePanel* InterfaceEvent::getPanel() const
{
    return link.getPanel();
}

std::int16_t InterfaceEvent::getItemId() const
{
    return link.getItemId();
}

DialogControl* InterfaceEvent::getControl() const
{
    // Looked up on each call rather than stored, so the answer reflects controls added to or
    // removed from the panel after the event was made.
    InterfacePanel* panel = link.getPanel();
    return panel != nullptr ? panel->findControl(link.getItemId()) : nullptr;
}

void* InterfaceEvent::getData() const
{
    return data;
}

}  // namespace orvanta
