/*
 * Wraps the host roll-down item of a dialog. Its value is the open state, stored as the item's
 * long value where any nonzero value means open. Title, icon, font, icon-field width and style
 * bits 1, 2 and 4 go through the roll-down calls. Every accessor addresses item 0 by dialog id and
 * item id. The nested observer, attached to the host item, sends the user's toggles to the panel
 * as item-changed events.
 */
#include "interface/Rolldown.h"

#include "host/dg/ItemFunctions.h"
#include "interface/ControlObserver.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"
#include "parameters/BooleanSetting.h"
#include "host/uc/RollDown.h"

namespace orvanta {

// Explicit instantiation matching the extern declaration in the header, so the template's members
// are compiled here.
template class HostItemControl<Rolldown, UC::RollDown>;

/// Turns toggles into ItemEvents of method 6.
class Rolldown::Observer : public ControlObserver, public DG::UserControlObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override { attachToHostItem(control, &Rolldown::hostItem, *this); }
    void UserControlChanged(const DG::UserControlChangeEvent& event) override
    {
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

// Built with one item and one value; the methods below always address item 0, whatever index they
// are given.
Rolldown::Rolldown(const ControlLink& link) : HostItemControl(link, 1, 1) {}

Rolldown::Rolldown(const Rolldown& other) = default;

Rolldown::~Rolldown()
{
    // Releases the host roll-down in the destructor body, before the base parts are destroyed.
    hostItem.reset();
}

bool Rolldown::isSelected(std::int16_t) const
{
    // The index is ignored; any nonzero long value counts as open.
    return DGGetItemValLong(getDialogId(), getItemId(0)) != 0;
}

std::unique_ptr<Setting> Rolldown::getSetting(std::int16_t index, std::int16_t valueIndex) const
{
    if (!isValidIndex(index, valueIndex))
        return nullptr;
    // The setting is a snapshot, so changing it later does not reach the item.
    return std::make_unique<BooleanSetting>(DGGetItemValLong(getDialogId(), getItemId(0)) != 0);
}

Image Rolldown::getIcon(std::int16_t index, std::int16_t valueIndex) const
{
    if (!isValidIndex(index, valueIndex))
        return Image();
    return Image(UCRollDownGetIcon(getDialogId(), getItemId(0)));
}

void Rolldown::setFont(std::int32_t flags)
{
    // The flags are narrowed to 16 bits, so higher bits are lost: 0x10001 becomes 1.
    UCRollDownSetFont(getDialogId(), getItemId(0), static_cast<std::int16_t>(flags));
}

void Rolldown::setSetting(const Setting& setting, std::int16_t index, std::int16_t valueIndex)
{
    if (!isValidIndex(index, valueIndex))
        return;
    // If getInt32 leaves value untouched, it stays 0 and the roll-down is closed.
    std::int32_t value = 0;
    setting.getInt32(value);
    // Any nonzero integer opens it, e.g. 5 opens and 0 closes; setOpen checks the index again with
    // value index 0.
    setOpen(value != 0, index);
}

void Rolldown::setIcon(const Image& image, std::int16_t index, std::int16_t valueIndex)
{
    // An empty image is skipped, so this call cannot clear the current icon.
    if (isValidIndex(index, valueIndex) && !image.isEmpty())
        UCRollDownSetIcon(getDialogId(), getItemId(0), image.toHostIcon());
}

std::unique_ptr<ControlObserver> Rolldown::createObserver()
{
    return std::make_unique<Observer>();
}

std::int16_t Rolldown::getIconFieldWidth() const
{
    return UCRollDownGetIconFieldWidth(getDialogId(), getItemId(0));
}

bool Rolldown::isStyle1Set() const
{
    return (readStyle() & 1) != 0;
}

String Rolldown::getTitle() const
{
    return String(UCRollDownGetText(getDialogId(), getItemId(0)));
}

bool Rolldown::isStyle2Clear() const
{
    return (readStyle() & 2) == 0;
}

bool Rolldown::isStyle4Clear() const
{
    return (readStyle() & 4) == 0;
}

void Rolldown::setIconFieldWidth(std::int16_t width)
{
    UCRollDownSetIconFieldWidth(getDialogId(), getItemId(0), width);
}

void Rolldown::setTitle(const String& text)
{
    UCRollDownSetText(getDialogId(), getItemId(0), text.toUniString());
}

void Rolldown::setStyle1(bool flag)
{
    changeStyle(1, flag);
}

void Rolldown::setStyle2Clear(bool flag)
{
    // Inverted on purpose, so setStyle2Clear(true) makes isStyle2Clear answer true.
    changeStyle(2, !flag);
}

void Rolldown::setOpen(bool open, std::int16_t index)
{
    if (isValidIndex(index, 0))
        DGSetItemValLong(getDialogId(), getItemId(0), open ? 1 : 0);
}

void Rolldown::setStyle4(bool flag)
{
    changeStyle(4, flag);
}

std::int16_t Rolldown::readStyle() const
{
    return UCRollDownGetStyle(getDialogId(), getItemId(0));
}

void Rolldown::changeStyle(std::int16_t bit, bool set)
{
    // Read-modify-write of the style word: style 5 with bit 2 set becomes 7, and with bit 4
    // cleared becomes 1.
    const std::int16_t style = readStyle();
    UCRollDownSetStyle(getDialogId(), getItemId(0), static_cast<std::int16_t>(set ? (style | bit) : (style & ~bit)));
}

}  // namespace orvanta
