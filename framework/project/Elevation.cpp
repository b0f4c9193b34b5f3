/*
 * Gives elevations their fixed identity: the type name, the host's elevation database code and
 * navigator item type 20. Construction passes straight to MarkedView.
 */
#include "project/Elevation.h"

#include "attributes/DatabaseLink.h"

namespace orvanta {

Elevation::Elevation(Project* project, const Guid& guid) : MarkedView(project, guid) {}

Elevation::~Elevation() = default;

String Elevation::getTypeName() const
{
    return String("Elevation");
}

std::int32_t Elevation::getWindowType() const
{
    return DatabaseLink::Elevation;
}

std::int32_t Elevation::getNavigatorItemType() const
{
    return 20;
}

}  // namespace orvanta
