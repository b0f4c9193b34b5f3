/*
 * Implements labels whose value is their item text. Attaching to a panel creates one of three host
 * text items, chosen by the alignment. The nested observer, attached to that host item, turns
 * clicks and double clicks into ActionEvents for the panel. Colours are converted to 16-bit RGB
 * channels and set by dialog and item id.
 */
#include "interface/StaticText.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/StaticText.h"
#include "interface/ActionEvent.h"
#include "interface/ControlObserver.h"
#include "interface/ItemNotice.h"

namespace orvanta {

/// Turns clicks on static texts into ActionEvents of method 0, double
/// clicks into ActionEvents of method 5.
class StaticText::Observer : public ControlObserver, public DG::StaticTextObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override
    {
        attachToHostItem(control, &StaticText::hostItem, *this);
    }
    void StaticTextClicked(const DG::StaticTextClickEvent& event) override
    {
        notifyPanel<ActionEvent>(event.source, ActionEvent::ClickMethod);
    }
    void StaticTextDoubleClicked(const DG::StaticTextDoubleClickEvent& event) override
    {
        notifyPanel<ActionEvent>(event.source, ActionEvent::DoubleClickMethod);
    }
};

StaticText::StaticText(const ControlLink& link, std::int32_t alignment) : SingleText(link, 1, 1), alignment(alignment)
{
}

StaticText::StaticText(const StaticText& other) = default;

StaticText::~StaticText()
{
    // Releases this label's share of the host item, which copies and clones may still hold.
    hostItem.reset();
}

std::unique_ptr<DialogControl> StaticText::clone() const
{
    // The copy constructor copies the shared pointer, so the clone and this label share one host
    // item.
    return std::make_unique<StaticText>(*this);
}

void StaticText::setTextStyle(const TextStyle& style, std::int16_t index)
{
    // The base mapping comes first, then the colour. The given index is not passed on, so the
    // colour is set with indices 0.
    DialogControl::setTextStyle(style, index);
    setTextColour(style.getColour());
}

std::uint32_t StaticText::getKind() const
{
    return Kind;
}

std::unique_ptr<ControlObserver> StaticText::createObserver()
{
    return std::make_unique<Observer>();
}

void StaticText::attach(DG::Panel& panel)
{
    // Alignment values other than Left (0), Centre (0x100) and Right (0x200) leave no host item,
    // and getHostItem then answers null.
    switch (alignment) {
    case Left:
        // Each case replaces any host item made by an earlier attach.
        hostItem = std::make_shared<DG::LeftText>(panel, getItemId(0));
        break;
    case Centre:
        hostItem = std::make_shared<DG::CenterText>(panel, getItemId(0));
        break;
    case Right:
        hostItem = std::make_shared<DG::RightText>(panel, getItemId(0));
        break;
    default:
        hostItem.reset();
        break;
    }
}

void StaticText::detach()
{
    hostItem.reset();
}

void StaticText::setTextColour(const Colour& colour, std::int16_t index, std::int16_t valueIndex)
{
    if (!isValidIndex(index, valueIndex))
        return;
    std::uint16_t red = 0, green = 0, blue = 0;
    colour.toRGB16(red, green, blue);
    DGSetItemTextColor(getDialogId(), getItemId(0), red, green, blue);
}

void StaticText::setBackgroundColour(const Colour& colour, std::int16_t index, std::int16_t valueIndex)
{
    // Same index check and colour conversion as setTextColour, applied to the background.
    if (!isValidIndex(index, valueIndex))
        return;
    std::uint16_t red = 0, green = 0, blue = 0;
    colour.toRGB16(red, green, blue);
    DGSetItemBackgroundColor(getDialogId(), getItemId(0), red, green, blue);
}

}  // namespace orvanta
