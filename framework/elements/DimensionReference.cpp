/*
 * Holds a copy of a host dimension point record and the dimension's link. getLink rebuilds a link
 * from the record's Guid and inIndex, and isFree tests that Guid's validity.
 */
#include "elements/DimensionReference.h"

#include "runtime/Host.h"

namespace orvanta {

DimensionReference::DimensionReference(const ElementLink& link, const API::DimensionPoint& point)
    : point(point), link(link)
{
}

void DimensionReference::reset()
{
    point = API::DimensionPoint();
    link = ElementLink();
}

ElementLink DimensionReference::getLink() const
{
    ElementLink made(Host::toGuid(point.guid));
    made.setSubIndex(point.inIndex);
    return made;
}

bool DimensionReference::isFree() const
{
    return !Host::toGuid(point.guid).isValid();
}

}  // namespace orvanta
