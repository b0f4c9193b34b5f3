#include "elements/Opening.h"

#include "host/api/HostRequests.h"
#include "host/api/ZoneRecords.h"
#include "runtime/Host.h"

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
    return zoneBeside(false);
}

ElementLink Opening::getSecondZone() const
{
    return zoneBeside(true);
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
    return getOpeningHeight();
}

ElementLink Opening::zoneBeside(bool second) const
{
    API::ElementRelationQuery query;
    query.element = Host::toGuidRecord(getGuid());
    query.typeId = API::ZoneType;
    API::ElementRelation relation;
    if (Host::call<Requests::GetElementRelation>(&query, &relation) != API::NoError)
        return ElementLink();
    return ElementLink(Host::toGuid(second ? relation.second : relation.first));
}

}  // namespace orvanta
