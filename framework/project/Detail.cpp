/*
 * Detail drawing kind: supplies its type name, the host's detail database type code and navigator
 * item type 4 to the shared Drawing code.
 */
#include "project/Detail.h"

#include "attributes/DatabaseLink.h"

namespace orvanta {

Detail::Detail(Project* project, const Guid& guid) : Drawing(project, guid) {}

Detail::~Detail() = default;

String Detail::getTypeName() const
{
    return String("Detail");
}

std::int32_t Detail::getWindowType() const
{
    return DatabaseLink::Detail;
}

std::int32_t Detail::getNavigatorItemType() const
{
    return 4;
}

}  // namespace orvanta
