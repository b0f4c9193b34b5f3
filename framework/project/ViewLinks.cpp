#include "project/ViewLinks.h"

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

ElementLink makeViewElementLink(const Drawing& drawing, const ElementLink& link)
{
    ElementLink copy(link);
    if (link.getViewDatabase() == &drawing && !link.getViewElementId().isNull() && link.getViewGuid().isValid()) {
        copy.setElementId(link.getViewElementId());
        copy.setDatabase(const_cast<Drawing*>(&drawing));
    }
    return copy;
}

}  // namespace orvanta
