/*
 * Creates extrusion shells for the element registry and restores their default settings.
 */
#include "elements/Extrusion.h"

namespace orvanta {

Element* Extrusion::create(const API::Element& record, const ElementLink& link)
{
    // Only shells of ExtrusionClass are taken, and the link is passed through shellLink with that
    // class before the element is made.
    if (record.header.typeId != ShellType || record.shell.shellClass != ExtrusionClass)
        return nullptr;
    return new Extrusion(record, shellLink(link, ExtrusionClass));
}

Extrusion::Extrusion() : Profile(ExtrusionClass) {}

Extrusion::Extrusion(const API::Element& record, const ElementLink& link) : Profile(record, link) {}

Extrusion::Extrusion(const Extrusion& other) : Profile(other) {}

Extrusion::~Extrusion() = default;

Element* Extrusion::clone() const
{
    return new Extrusion(*this);
}

void Extrusion::resetToDefaults()
{
    takeDefaults(ExtrusionClass);
}

}  // namespace orvanta
