/*
 * Creates elevation markers (host type ElevationMarkerType) for the element registry and fills new
 * ones from the host's default settings.
 */
#include "elements/ElevationReference.h"

namespace orvanta {

Element* ElevationReference::create(const API::Element& record, const ElementLink& link)
{
    return record.header.typeId == API::ElevationMarkerType ? new ElevationReference(record, link) : nullptr;
}

ElevationReference::ElevationReference()
    : CutPlaneReference(ElementLink(element_id(static_cast<std::uint8_t>(API::ElevationMarkerType), 0)))
{
    reloadDefaults();
}

ElevationReference::ElevationReference(const API::Element& record, const ElementLink& link)
    : CutPlaneReference(record, link)
{
}

Element* ElevationReference::clone() const
{
    return new ElevationReference(*this);
}

void ElevationReference::reloadDefaults()
{
    // Only the cut-plane part of the default record is taken, and the header's hasMemo flag is
    // set; the rest of record keeps its values.
    auto defaults = std::make_unique<API::Element>();
    loadDefaults(*defaults, nullptr);
    record.cutPlane = defaults->cutPlane;
    record.header.hasMemo = true;
}

}  // namespace orvanta
