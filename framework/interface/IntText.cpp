/*
 * Wraps a host integer edit as a single-text control; value changes reach the panel as ItemEvents
 * of method 6. Settings and text both go through the item's 32-bit value, which is read and
 * written with the host's long-value item functions.
 */
#include "interface/IntText.h"

#include "host/dg/IntEdit.h"
#include "host/dg/ItemFunctions.h"
#include "host/dg/TextEdit.h"
#include "interface/ControlObserver.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"
#include "parameters/Int32Setting.h"
#include "parameters/StringSetting.h"

namespace orvanta {

// Instantiated here, where DG::IntEdit is complete, to match the extern declaration.
template class HostItemControl<IntText, DG::IntEdit, SingleText>;

/// Turns value changes into ItemEvents of method 6.
class IntText::Observer : public ControlObserver,
                          public DG::IntEditObserver,
                          public DG::EditDragSourceObserver,
                          public DG::EditDropTargetObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override { attachToHostItem(control, &IntText::hostItem, *this); }
    void IntEditChanged(const DG::IntEditChangeEvent& event) override
    {
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

IntText::IntText(const ControlLink& link) : HostItemControl(link, 1, 1) {}

IntText::IntText(const IntText& other) = default;

IntText::~IntText()
{
    hostItem.reset();
}

// Both indices are ignored; the answer always holds the first item's current value.
std::unique_ptr<Setting> IntText::getSetting(std::int16_t, std::int16_t) const
{
    return std::make_unique<Int32Setting>(getIntValue());
}

void IntText::setSetting(const Setting& setting, std::int16_t, std::int16_t)
{
    // The value stays 0 unless getInt32 writes it.
    std::int32_t value = 0;
    setting.getInt32(value);
    setIntValue(value);
}

String IntText::getItemText() const
{
    String text;
    // The text is the Int32Setting's rendering of the item's integer value.
    getSetting()->getText(text);
    return text;
}

void IntText::setItemText(const String& text)
{
    // The text is wrapped in a StringSetting, so its getInt32 conversion decides the stored
    // integer.
    setSetting(StringSetting(text));
}

std::unique_ptr<ControlObserver> IntText::createObserver()
{
    return std::make_unique<Observer>();
}

std::int32_t IntText::getIntValue() const
{
    return DGGetItemValLong(getDialogId(), getItemId(0));
}

void IntText::setIntValue(std::int32_t value)
{
    // Writes straight to the host item; a change made this way may raise the observer's change
    // event like a user edit.
    DGSetItemValLong(getDialogId(), getItemId(0), value);
}

}  // namespace orvanta
