#include "project/Section.h"

#include "attributes/DatabaseLink.h"
#include "project/ViewLinks.h"

namespace orvanta {

Section::Section(Project* project, const Guid& guid) : CutPlane(project, guid) {}

Section::~Section() = default;

String Section::getTypeName() const
{
    return String("Section");
}

std::int32_t Section::getWindowType() const
{
    return DatabaseLink::Section;
}

std::int32_t Section::getNavigatorItemType() const
{
    return 3;
}

std::int32_t Section::getReferenceType() const
{
    return 25;
}

element_id Section::getMarkerType() const
{
    return element_id(static_cast<std::uint8_t>(getReferenceType()));
}

bool Section::toProxyLink(ElementLink& link) const
{
    return makeProxyLink(link);
}

ElementLink Section::toViewElementLink(const ElementLink& link) const
{
    return makeViewElementLink(*this, link);
}

}  // namespace orvanta
