#include "project/Section.h"

#include "attributes/DatabaseLink.h"

namespace orvanta {

Section::Section(Project* project, const Guid& guid) : ProxiedView(project, guid) {}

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

}  // namespace orvanta
