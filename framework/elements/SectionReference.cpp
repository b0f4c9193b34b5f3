/*
 * Builds section markers from host records of the section marker type or from the host's default
 * settings, and copies them; reloadDefaults replaces only the cut plane part of the record and
 * sets the header's memo flag.
 */
#include "elements/SectionReference.h"

namespace orvanta {

Element* SectionReference::create(const API::Element& record, const ElementLink& link)
{
    return record.header.typeId == API::SectionMarkerType ? new SectionReference(record, link) : nullptr;
}

SectionReference::SectionReference()
    : CutPlaneReference(ElementLink(element_id(static_cast<std::uint8_t>(API::SectionMarkerType), 0)))
{
    reloadDefaults();
}

SectionReference::SectionReference(const API::Element& record, const ElementLink& link)
    : CutPlaneReference(record, link)
{
}

Element* SectionReference::clone() const
{
    return new SectionReference(*this);
}

void SectionReference::reloadDefaults()
{
    auto defaults = std::make_unique<API::Element>();
    loadDefaults(*defaults, nullptr);
    // Only the cut plane part comes from the defaults; the header and every other part keep their
    // current values.
    record.cutPlane = defaults->cutPlane;
    record.header.hasMemo = true;
}

}  // namespace orvanta
