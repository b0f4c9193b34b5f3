/*
 * Gives interior elevations their fixed identity: the type name, the host's interior elevation
 * database code and navigator item type 21. They derive from ProxiedView over Drawing, without
 * MarkedView.
 */
#include "project/InteriorElevation.h"

#include "attributes/DatabaseLink.h"

namespace orvanta {

InteriorElevation::InteriorElevation(Project* project, const Guid& guid) : ProxiedView(project, guid) {}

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

}  // namespace orvanta
