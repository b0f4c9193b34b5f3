/*
 * A push button over one host item: its text and picture go straight to that item, and its
 * observer turns host clicks into ActionEvents handed to notifyPanel.
 */
#include "interface/Button.h"

#include "host/dg/Button.h"
#include "host/dg/ItemFunctions.h"
#include "interface/ActionEvent.h"
#include "interface/ControlObserver.h"
#include "interface/ItemNotice.h"

namespace orvanta {

// Instantiates the template here once, matching the extern declaration in the header, so other
// files do not instantiate it.
template class HostItemControl<Button, DG::Button, ValuelessControl>;

/// Turns button clicks into ActionEvents of method 0.
class Button::Observer : public ControlObserver, public DG::ButtonItemObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override { attachToHostItem(control, &Button::hostItem, *this); }
    void ButtonClicked(const DG::ButtonClickEvent& event) override
    {
        // Method 0 is what Dialog::broadcastEvent answers to: on a modal dialog a click on button
        // 1 or 2 then requests its close.
        notifyPanel<ActionEvent>(event.source, ActionEvent::ClickMethod);
    }
};

Button::Button(const ControlLink& link) : HostItemControl(link, 1, 1) {}

Button::Button(const Button& other) = default;

Button::~Button()
{
    // The host item is released in the body, before the base parts are destroyed.
    hostItem.reset();
}

String Button::getText(std::int16_t index, std::int16_t valueIndex) const
{
    if (!isValidIndex(index, valueIndex))
        return String();
    // Every valid index reads item 0, the button's only item.
    return String(DGGetItemText(getDialogId(), getItemId(0)));
}

Image Button::getIcon(std::int16_t index, std::int16_t valueIndex) const
{
    if (!isValidIndex(index, valueIndex))
        return Image();
    return Image(DGGetItemImage(getDialogId(), getItemId(0)));
}

void Button::setText(const String& text, std::int16_t index, std::int16_t valueIndex)
{
    if (isValidIndex(index, valueIndex))
        DGSetItemText(getDialogId(), getItemId(0), text.toUniString());
}

void Button::setIcon(const Image& image, std::int16_t index, std::int16_t valueIndex)
{
    // An empty image is ignored, keeping the host's current picture.
    if (isValidIndex(index, valueIndex) && !image.isEmpty())
        DGSetItemImage(getDialogId(), getItemId(0), image.toHostIcon());
}

std::unique_ptr<ControlObserver> Button::createObserver()
{
    return std::make_unique<Observer>();
}

}  // namespace orvanta
