/*
 * Wraps a host icon item as a valueless control. Its observer is hooked onto the item made at
 * attach and forwards clicks and double clicks to the panel as ActionEvents. The picture is read
 * and written through the host's item-image functions, using the dialog id and the first item id.
 */
#include "interface/Icon.h"

#include "host/dg/IconItem.h"
#include "host/dg/ItemFunctions.h"
#include "interface/ActionEvent.h"
#include "interface/ControlObserver.h"
#include "interface/ItemNotice.h"

namespace orvanta {

// Instantiated here, where DG::IconItem is complete, to match the extern declaration.
template class HostItemControl<Icon, DG::IconItem, ValuelessControl>;

/// Turns clicks into ActionEvents of method 0, double clicks of method 5.
class Icon::Observer : public ControlObserver, public DG::ImageObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override { attachToHostItem(control, &Icon::hostItem, *this); }
    void ImageClicked(const DG::ImageClickEvent& event) override
    {
        notifyPanel<ActionEvent>(event.source, ActionEvent::ClickMethod);
    }
    void ImageDoubleClicked(const DG::ImageDoubleClickEvent& event) override
    {
        notifyPanel<ActionEvent>(event.source, ActionEvent::DoubleClickMethod);
    }
};

Icon::Icon(const ControlLink& link) : HostItemControl(link, 1, 1) {}

Icon::Icon(const Icon& other) = default;

Icon::~Icon()
{
    // Drops this control's share of the host item; copies share it.
    hostItem.reset();
}

Image Icon::getIcon(std::int16_t index, std::int16_t valueIndex) const
{
    // Invalid indices give the empty image. Any valid index reads the picture of the first item.
    if (!isValidIndex(index, valueIndex))
        return Image();
    return Image(DGGetItemImage(getDialogId(), getItemId(0)));
}

void Icon::setIcon(const Image& image, std::int16_t index, std::int16_t valueIndex)
{
    // An empty image is ignored, so the picture cannot be cleared this way.
    if (isValidIndex(index, valueIndex) && !image.isEmpty())
        DGSetItemImage(getDialogId(), getItemId(0), image.toHostIcon());
}

std::unique_ptr<ControlObserver> Icon::createObserver()
{
    return std::make_unique<Observer>();
}

}  // namespace orvanta
