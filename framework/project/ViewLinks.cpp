#include "project/ViewLinks.h"

#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "project/Drawing.h"

namespace orvanta {

bool makeProxyLink(ElementLink& link)
{
    if (link.getElementId().type == ElementLink::SectionElementType)
        return false;
    link.setElementId(element_id(ElementLink::SectionElementType, 0));
    // The id is taken from the new type when next asked.
    link.setNeigId(0);
    return true;
}

bool isViewDatabaseOf(const ElementLink& link, const Drawing& drawing)
{
    // References rather than drawing objects: a link finds its drawings
    // through the project, which may hold another object for the same window.
    const DatabaseLink& view = link.getViewDatabaseLink();
    return view.getType() != 0 && drawing.getDatabaseLink() == view;
}

ElementLink makeViewElementLink(const Drawing& drawing, const ElementLink& link)
{
    ElementLink copy(link);
    if (isViewDatabaseOf(link, drawing) && !link.getViewElementId().isNull() && link.getViewGuid().isValid()) {
        copy.setElementId(link.getViewElementId());
        copy.setDatabase(const_cast<Drawing*>(&drawing));
    }
    return copy;
}

}  // namespace orvanta
