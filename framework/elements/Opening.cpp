/*
 * Implements the opening base. The constructors hand link and component to ComponentElem, and the
 * zone queries ask zoneBeside with the element's guid and a side flag. The area, reveal, kind and
 * height answers are defaults that derived classes can override.
 */
#include "elements/Opening.h"

#include "host/api/HostRequests.h"
#include "host/api/ZoneRecords.h"
#include "runtime/Host.h"
#include "elements/ZoneSides.h"

namespace orvanta {

Opening::Opening(const ElementLink& link, const ComponentLink& component) : ComponentElem(link, component) {}

Opening::Opening(const API::Element&, const ElementLink& link, const ComponentLink& component)
    : ComponentElem(link, component)
{
}

Opening::Opening(const Opening& other)
    : ComponentElem(other), IFCMemo(other), PropertyMemo(other), ClassificationMemo(other)
{
}

Opening::~Opening() = default;

ElementLink Opening::getFirstZone() const
{
    // The flag picks the side: false here, true in getSecondZone.
    return zoneBeside(getGuid(), false);
}

ElementLink Opening::getSecondZone() const
{
    return zoneBeside(getGuid(), true);
}

double Opening::getOpeningArea() const
{
    return getSideAreaA();
}

double Opening::getWidthReveal() const
{
    return 0.0;
}

double Opening::getDepthReveal() const
{
    return 0.0;
}

bool Opening::isOpening() const
{
    return true;
}

double Opening::getHeight() const
{
    // The height follows getOpeningHeight, so a derived class that answers the opening height also
    // answers this.
    return getOpeningHeight();
}

}  // namespace orvanta
