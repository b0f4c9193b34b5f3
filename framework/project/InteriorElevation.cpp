#include "project/InteriorElevation.h"

#include "attributes/DatabaseLink.h"
#include "project/ViewLinks.h"

namespace orvanta {

InteriorElevation::InteriorElevation(Project* project, const Guid& guid) : Drawing(project, guid) {}

InteriorElevation::~InteriorElevation() = default;

String InteriorElevation::getTypeName() const
{
    return String("Interior Elevation");
}

std::int32_t InteriorElevation::getWindowType() const
{
    return DatabaseLink::InteriorElevation;
}

std::int32_t InteriorElevation::getNavigatorItemType() const
{
    return 21;
}

bool InteriorElevation::toProxyLink(ElementLink& link) const
{
    return makeProxyLink(link);
}

ElementLink InteriorElevation::toViewElementLink(const ElementLink& link) const
{
    return makeViewElementLink(*this, link);
}

}  // namespace orvanta
