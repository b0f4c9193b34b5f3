#include "project/Elevation.h"

#include "attributes/DatabaseLink.h"

namespace orvanta {

Elevation::Elevation(Project* project, const Guid& guid) : ProxiedView(project, guid) {}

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

std::int32_t Elevation::getReferenceType() const
{
    return 33;
}

element_id Elevation::getMarkerType() const
{
    return element_id(static_cast<std::uint8_t>(getReferenceType()));
}

}  // namespace orvanta
