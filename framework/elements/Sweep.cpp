/*
 * Creates, copies and resets shells of SweepClass, built on Profile.
 */
#include "elements/Sweep.h"

namespace orvanta {

Element* Sweep::create(const API::Element& record, const ElementLink& link)
{
    // Both the type and the shell class must match, else the registry gets null.
    if (record.header.typeId != ShellType || record.shell.shellClass != SweepClass)
        return nullptr;
    return new Sweep(record, shellLink(link, SweepClass));
}

Sweep::Sweep() : Profile(SweepClass) {}

Sweep::Sweep(const API::Element& record, const ElementLink& link) : Profile(record, link) {}

Sweep::Sweep(const Sweep& other) : Profile(other) {}

Sweep::~Sweep() = default;

Element* Sweep::clone() const
{
    return new Sweep(*this);
}

void Sweep::resetToDefaults()
{
    takeDefaults(SweepClass);
}

}  // namespace orvanta
