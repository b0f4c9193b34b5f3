/*
 * Answers the fixed codes of a section drawing: its type name, host database type and navigator
 * item type. Construction reads nothing from the host.
 */
#include "project/Section.h"

#include "attributes/DatabaseLink.h"

namespace orvanta {

Section::Section(Project* project, const Guid& guid) : MarkedView(project, guid) {}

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

}  // namespace orvanta
