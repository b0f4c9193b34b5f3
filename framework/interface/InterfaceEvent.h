#pragma once

#include "interface/ControlLink.h"
#include "runtime/Event.h"

#include <cstdint>

namespace orvanta {

class DialogControl;
class InterfacePanel;

/// The class code of the dialog events.
constexpr std::uint32_t InterfaceEventClass = 'INTF';

/// A dialog event, key ('INTF', kind): the host dialog message that caused
/// it, the dialog item it concerns and data of its kind.
class InterfaceEvent : public Event {
public:
    /// An event of kind about link, caused by the host message methodCode.
    InterfaceEvent(std::uint32_t kind, std::int32_t methodCode, const ControlLink& link, void* source = nullptr,
                   void* data = nullptr);
    ~InterfaceEvent() override;

    /// The Event text, "\tMethod: 0x", the method code as eight upper-case
    /// hexadecimal digits, "\tItem: " and the item id.
    void describe(String& text) const override;
    /// Answers the dialog item's link.
    virtual const ControlLink& getLink() const;
    /// Answers the panel of the item, or null.
    virtual InterfacePanel* getPanel() const;
    /// Answers the item id.
    virtual std::int16_t getItemId() const;
    /// Answers the panel's control that owns the item; null without a panel.
    virtual DialogControl* getControl() const;
    /// Answers the data of the event's kind.
    virtual void* getData() const;

    /// Answers the host dialog message code.
    std::int32_t getMethodCode() const { return methodCode; }

private:
    std::int32_t methodCode;
    ControlLink link;
    void* data;
};

}  // namespace orvanta
