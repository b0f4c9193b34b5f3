/*
 * Builds and copies morphs, which are shells of the morph class, over the Profile base. create
 * admits only shell records of that class and relinks them through shellLink, and resetToDefaults
 * takes that class's defaults again.
 */
#include "elements/Morph.h"

namespace orvanta {

Element* Morph::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != ShellType || record.shell.shellClass != MorphClass)
        return nullptr;
    return new Morph(record, shellLink(link, MorphClass));
}

Morph::Morph() : Profile(MorphClass) {}

Morph::Morph(const API::Element& record, const ElementLink& link) : Profile(record, link) {}

Morph::Morph(const Morph& other) : Profile(other) {}

Morph::~Morph() = default;

Element* Morph::clone() const
{
    return new Morph(*this);
}

void Morph::resetToDefaults()
{
    takeDefaults(MorphClass);
}

}  // namespace orvanta
