/*
 * 3D document kind, built as a proxied Drawing: supplies its type name, the host's 3D document
 * database code and navigator item type 23.
 */
#include "project/Document3D.h"

#include "attributes/DatabaseLink.h"

namespace orvanta {

Document3D::Document3D(Project* project, const Guid& guid) : ProxiedView(project, guid) {}

Document3D::~Document3D() = default;

String Document3D::getTypeName() const
{
    return String("3D Document");
}

std::int32_t Document3D::getWindowType() const
{
    return DatabaseLink::Document3D;
}

std::int32_t Document3D::getNavigatorItemType() const
{
    return 23;
}

}  // namespace orvanta
