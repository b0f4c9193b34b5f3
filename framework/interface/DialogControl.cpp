/*
 * Implements the base control that every framework control builds on. All identity answers come
 * from the one ControlLink, so every index maps to the same host item. The geometry getters read
 * the host rectangle and lay any remembered position and size over it, recording what they saw on
 * the first read. Each setter first takes the current rectangle through getRect, stores the new
 * values, and then sends the host only the difference as one move-and-grow call. The font methods
 * convert between host size bits and sizes in points, and the text, icon, selection, observer and
 * attach defaults are empty answers for subclasses to override.
 */
#include "interface/DialogControl.h"

#include "host/dg/ItemFunctions.h"
#include "interface/ControlObserver.h"
#include "interface/InterfacePanel.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta {

namespace {

// Keeps at least one store slot, even for an item count of 0 or below, so index 0 always has a
// slot. For example, an itemCount of -3 gives 1 slot.
std::size_t storeCount(std::int16_t itemCount)
{
    return static_cast<std::size_t>(std::max<std::int16_t>(itemCount, 1));
}

ScreenPoint sizeOf(const ScreenRect& rect)
{
    return ScreenPoint(rect.getWidth(), rect.getHeight());
}

ScreenPoint plus(const ScreenPoint& a, const ScreenPoint& b)
{
    // Sums and differences are narrowed back to int16_t, the coordinate type ScreenPoint is built
    // from here.
    return ScreenPoint(static_cast<std::int16_t>(a.x + b.x), static_cast<std::int16_t>(a.y + b.y));
}

ScreenPoint minus(const ScreenPoint& a, const ScreenPoint& b)
{
    return ScreenPoint(static_cast<std::int16_t>(a.x - b.x), static_cast<std::int16_t>(a.y - b.y));
}

}  // namespace

DialogControl::DialogControl(const ControlLink& link, std::int16_t itemCount, std::int16_t valueCount)
    : link(link), itemCount(itemCount), valueCount(valueCount), storedSizes(storeCount(itemCount)),
      storedPositions(storeCount(itemCount)), sizeStored(storeCount(itemCount), false),
      positionStored(storeCount(itemCount), false)
{
    // Only a control bound to a real item joins the panel here. An unbound one (id -1) joins later
    // through setItemId.
    if (link.getPanel() != nullptr && link.getItemId() != -1)
        link.getPanel()->addControl(this);
}

// Unlike the main constructor, this never calls addControl, so the copy belongs to no panel's
// control list.
DialogControl::DialogControl(const DialogControl& other)
    : Publisher(other), link(other.link), itemCount(other.itemCount), valueCount(other.valueCount),
      resizeValue(other.resizeValue), storedSizes(other.storedSizes), storedPositions(other.storedPositions),
      sizeStored(other.sizeStored), positionStored(other.positionStored)
{
}

DialogControl::~DialogControl() = default;

ControlLink DialogControl::getLink(std::int16_t) const
{
    return link;
}

std::int16_t DialogControl::getDialogId() const
{
    return link.getPanelId();
}

std::int16_t DialogControl::getItemId(std::int16_t) const
{
    return link.getItemId();
}

bool DialogControl::ownsItem(std::int16_t itemId) const
{
    return itemId == link.getItemId();
}

ScreenPoint DialogControl::getPosition(std::int16_t index)
{
    return getRect(index).topLeft;
}

ScreenPoint DialogControl::getSize(std::int16_t index)
{
    return sizeOf(getRect(index));
}

std::int16_t DialogControl::getWidth(std::int16_t index)
{
    return getRect(index).getWidth();
}

std::int16_t DialogControl::getHeight(std::int16_t index)
{
    return getRect(index).getHeight();
}

std::int16_t DialogControl::getSelected(std::int16_t) const
{
    return 0;
}

bool DialogControl::isSelected(std::int16_t) const
{
    return false;
}

bool DialogControl::isValidIndex(std::int16_t index, std::int16_t valueIndex) const
{
    // Checks against itemCount and valueCount, not the store size. With itemCount 0 every index is
    // therefore invalid, even though one store slot exists.
    return index >= 0 && index < itemCount && valueIndex >= 0 && valueIndex < valueCount;
}

String DialogControl::getText(std::int16_t, std::int16_t) const
{
    return String();
}

Image DialogControl::getIcon(std::int16_t, std::int16_t) const
{
    return Image();
}

RenderContext* DialogControl::getRenderContext()
{
    return nullptr;
}

void DialogControl::bind(const ControlLink& newLink, std::int16_t)
{
    // A control without a panel takes only the new panel and stays unbound with id -1, even when
    // newLink carries an id. A second bind then takes the id and joins the panel.
    if (link.getPanel() == nullptr) {
        link = ControlLink(-1, newLink.getPanel());
        return;
    }
    if (link.getItemId() != -1)
        return;
    setItemId(newLink.getItemId());
}

void DialogControl::setItemId(std::int16_t itemId, std::int16_t)
{
    // An id can be given only once. A control bound to item 5 ignores setItemId(7).
    if (link.getItemId() != -1)
        return;
    link = ControlLink(itemId, link.getPanel());
    if (link.getPanel() != nullptr && itemId != -1)
        link.getPanel()->addControl(this);
}

void DialogControl::setWidth(std::int16_t width, std::int16_t index)
{
    setSize(ScreenPoint(width, getRect(index).getHeight()), index);
}

void DialogControl::setHeight(std::int16_t height, std::int16_t index)
{
    setSize(ScreenPoint(getRect(index).getWidth(), height), index);
}

void DialogControl::setResizeValue(std::uint8_t value)
{
    resizeValue = value;
}

bool DialogControl::setItemCount(std::int16_t newItemCount, std::int16_t newValueCount)
{
    resizeStores(newItemCount, newValueCount);
    return true;
}

// Existing entries keep their values. Shrinking drops the remembered geometry of the removed
// indices, and new slots start unstored, so the next getRect seeds them from the host.
void DialogControl::resizeStores(std::int16_t newItemCount, std::int16_t newValueCount)
{
    itemCount = newItemCount;
    valueCount = newValueCount;
    const std::size_t count = storeCount(newItemCount);
    storedSizes.resize(count);
    storedPositions.resize(count);
    sizeStored.resize(count, false);
    positionStored.resize(count, false);
}

void DialogControl::setText(const String&, std::int16_t, std::int16_t) {}

void DialogControl::setIcon(const Image&, std::int16_t, std::int16_t) {}

std::unique_ptr<ControlObserver> DialogControl::createObserver()
{
    return nullptr;
}

void DialogControl::attach(DG::Panel&) {}

void DialogControl::detach() {}

bool DialogControl::hasStoredPosition(std::int16_t index) const
{
    // The bounds check makes a negative or out-of-range index count as "nothing stored", so
    // getStoredPosition answers (0, 0) for it.
    return index >= 0 && static_cast<std::size_t>(index) < positionStored.size() && positionStored[index];
}

bool DialogControl::hasStoredSize(std::int16_t index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < sizeStored.size() && sizeStored[index];
}

void DialogControl::storePosition(const ScreenPoint& point, std::int16_t index)
{
    // An out-of-range index is dropped silently. Its geometry is never remembered, and getRect
    // keeps answering the raw host rectangle for it.
    if (index < 0 || static_cast<std::size_t>(index) >= storedPositions.size())
        return;
    storedPositions[index] = point;
    positionStored[index] = true;
}

void DialogControl::storeSize(const ScreenPoint& size, std::int16_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= storedSizes.size())
        return;
    storedSizes[index] = size;
    sizeStored[index] = true;
}

ScreenPoint DialogControl::getStoredPosition(std::int16_t index) const
{
    return hasStoredPosition(index) ? storedPositions[index] : ScreenPoint();
}

ScreenPoint DialogControl::getStoredSize(std::int16_t index) const
{
    return hasStoredSize(index) ? storedSizes[index] : ScreenPoint();
}

// ---- geometry with memory --------------------------------------------------

ScreenRect DialogControl::getRect(std::int16_t index)
{
    // Stored values win over the host's, and the first read seeds the store. For example, host
    // (10,20)-(60,40) with nothing stored records position (10,20) and size (50,20). If the host
    // later reports (15,20)-(65,40), the answer is still (10,20)-(60,40).
    ScreenRect rect = readHostRect(index);
    if (hasStoredPosition(index))
        rect.moveTo(getStoredPosition(index));
    else
        storePosition(rect.topLeft, index);
    if (hasStoredSize(index))
        rect.bottomRight = plus(rect.topLeft, getStoredSize(index));
    else
        storeSize(sizeOf(rect), index);
    return rect;
}

void DialogControl::setRect(const ScreenRect& rect, std::int16_t index)
{
    // The current rectangle is taken before the new values are stored, because the host call needs
    // the difference from it. For example, current (10,20) 50x20 and target (30,20) 80x20 send
    // offset (20,0) and size delta (30,0).
    const ScreenRect current = getRect(index);
    storePosition(rect.topLeft, index);
    storeSize(sizeOf(rect), index);
    moveAndGrowHost(minus(rect.topLeft, current.topLeft), minus(sizeOf(rect), sizeOf(current)), index);
}

void DialogControl::setPosition(const ScreenPoint& point, std::int16_t index)
{
    const ScreenRect current = getRect(index);
    storePosition(point, index);
    // The size delta is (0, 0), so only the position changes on the host.
    moveAndGrowHost(minus(point, current.topLeft), ScreenPoint(), index);
}

void DialogControl::setSize(const ScreenPoint& size, std::int16_t index)
{
    const ScreenRect current = getRect(index);
    storeSize(size, index);
    moveAndGrowHost(ScreenPoint(), minus(size, sizeOf(current)), index);
}

void DialogControl::moveBy(const ScreenPoint& offset, std::int16_t index)
{
    const ScreenRect current = getRect(index);
    // The stored position is the remembered top-left plus offset, and the host gets the same
    // offset, so both move together.
    storePosition(plus(current.topLeft, offset), index);
    moveAndGrowHost(offset, ScreenPoint(), index);
}

void DialogControl::growBy(const ScreenPoint& delta, std::int16_t index)
{
    const ScreenRect current = getRect(index);
    // The stored size is the remembered size plus delta. A negative delta shrinks the item, and
    // nothing keeps the result above zero.
    storeSize(plus(sizeOf(current), delta), index);
    moveAndGrowHost(ScreenPoint(), delta, index);
}

void DialogControl::moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t index)
{
    const ScreenRect current = getRect(index);
    storePosition(plus(current.topLeft, offset), index);
    storeSize(plus(sizeOf(current), sizeDelta), index);
    moveAndGrowHost(offset, sizeDelta, index);
}

// ---- text style ------------------------------------------------------------

TextStyle DialogControl::getTextStyle() const
{
    const std::int32_t flags = readHostFont();
    std::int32_t points = 12;
    // Bits 0xC pick the size: 4 gives 11 pt, 8 gives 9 pt, and 0 or 0xC give 12 pt. Only bits 0xF0
    // are kept as the style.
    if ((flags & 0xC) == 4)
        points = 11;
    else if ((flags & 0xC) == 8)
        points = 9;
    return TextStyle(flags & 0xF0, points * TextStyle::MillimetresPerPoint);
}

void DialogControl::setTextStyle(const TextStyle& style, std::int16_t)
{
    const std::int32_t points = style.getSizeInPoints();
    std::int32_t sizeBits = 0;
    // 9 pt and below (down to 1) give 8, and 10 or 11 give 4. Any other size gives 0, which
    // getTextStyle reads back as 12 pt. A round trip is therefore lossy: 10 pt comes back as 11
    // pt.
    if (points >= 1 && points <= 9)
        sizeBits = 8;
    else if (points == 10 || points == 11)
        sizeBits = 4;
    // The index argument plays no part here, so the font is always set on the first item.
    setFont(sizeBits | style.getStyle());
}

// ---- host calls ------------------------------------------------------------

ScreenRect DialogControl::readHostRect(std::int16_t index) const
{
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    DGGetItemRect(getDialogId(), getItemId(index), &left, &top, &right, &bottom);
    return ScreenRect(ScreenPoint(left, top), ScreenPoint(right, bottom));
}

void DialogControl::moveAndGrowHost(const ScreenPoint& offset, const ScreenPoint& sizeDelta, std::int16_t index)
{
    // The host receives relative offsets and size changes, never absolute coordinates. Callers
    // must therefore compute deltas from the current rectangle.
    DGMoveGrowItem(getDialogId(), getItemId(index), offset.x, offset.y, sizeDelta.x, sizeDelta.y);
}

std::int32_t DialogControl::readHostFont() const
{
    // Always reads item 0, whatever index other calls use.
    return DGGetItemFont(getDialogId(), getItemId(0));
}

bool DialogControl::isEnabled(std::int16_t index) const
{
    return DGIsItemEnabled(getDialogId(), getItemId(index));
}

bool DialogControl::isVisible(std::int16_t index) const
{
    return DGIsItemVisible(getDialogId(), getItemId(index));
}

void DialogControl::redraw(std::int16_t index)
{
    DGRedrawItem(getDialogId(), getItemId(index));
}

void DialogControl::setVisible(bool show, std::int16_t index)
{
    if (show)
        DGShowItem(getDialogId(), getItemId(index));
    else
        DGHideItem(getDialogId(), getItemId(index));
}

void DialogControl::setEnabled(bool enable, std::int16_t index)
{
    if (enable)
        DGEnableItem(getDialogId(), getItemId(index));
    else
        DGDisableItem(getDialogId(), getItemId(index));
}

void DialogControl::setFocus()
{
    DGSetFocus(getDialogId(), getItemId(0));
}

void DialogControl::setFont(std::int32_t flags)
{
    DGSetItemFont(getDialogId(), getItemId(0), static_cast<std::int16_t>(flags));
}

}  // namespace orvanta
