#include "interface/Icon.h"

#include "host/dg/IconItem.h"
#include "host/dg/ItemFunctions.h"
#include "interface/ActionEvent.h"
#include "interface/ControlObserver.h"
#include "interface/ItemNotice.h"

namespace orvanta {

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

Icon::Icon(const ControlLink& link) : TypedControl(link, 1, 1) {}

Icon::Icon(const Icon& other) = default;

Icon::~Icon()
{
    hostItem.reset();
}

std::unique_ptr<Setting> Icon::getSetting(std::int16_t, std::int16_t) const
{
    return nullptr;
}

Image Icon::getIcon(std::int16_t index, std::int16_t valueIndex) const
{
    if (!isValidIndex(index, valueIndex))
        return Image();
    return Image(DGGetItemImage(getDialogId(), getItemId(0)));
}

void Icon::setSetting(const Setting&, std::int16_t, std::int16_t) {}

void Icon::setIcon(const Image& image, std::int16_t index, std::int16_t valueIndex)
{
    if (isValidIndex(index, valueIndex) && !image.isEmpty())
        DGSetItemImage(getDialogId(), getItemId(0), image.toHostIcon());
}

std::unique_ptr<ControlObserver> Icon::createObserver()
{
    return std::make_unique<Observer>();
}

void Icon::attach(DG::Panel& panel)
{
    hostItem = std::make_shared<DG::IconItem>(panel, getItemId(0));
}

void Icon::detach()
{
    hostItem.reset();
}

}  // namespace orvanta
