/*
 * Wraps the host's hotspot record: a single point with one pen and no memo part. A new hotspot
 * takes the host defaults moved to the origin; one read from the host copies the record's header
 * and hotspot part. makeHostElement returns the record with the link's header fields filled in,
 * and makeHostMemo answers no memo.
 */
#include "elements/Hotspot.h"

#include "attributes/AttributeType.h"
#include "attributes/Pen.h"

namespace orvanta {

Element* Hotspot::create(const API::Element& source, const ElementLink& link)
{
    // The check lets the factory be tried against records of any type.
    if (source.header.typeId != API::HotspotType)
        return nullptr;
    return new Hotspot(source, link);
}

Hotspot::Hotspot() : RecordElement(ElementLink(element_id(HostType, 0)))
{
    resetToDefaults();
}

Hotspot::Hotspot(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.hotspot = source.hotspot;
}

Hotspot::~Hotspot() = default;

Element* Hotspot::clone() const
{
    return new Hotspot(*this);
}

void Hotspot::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.hotspot = defaults.hotspot;
    // A hotspot has no memo, matching the null that makeHostMemo answers.
    record.header.hasMemo = false;
    record.hotspot.location = API_Coord{0.0, 0.0};
}

Pen* Hotspot::getPen(std::int32_t role) const
{
    // Other roles get the pen of index 0.
    const std::int16_t index = role == 0 || role == 1 ? record.hotspot.pen : 0;
    return new Pen(AttributeLink(index, AttributeType::Pen));
}

void Hotspot::setPen(const Pen& pen, std::int32_t role)
{
    if (role == 0 || role == 1)
        record.hotspot.pen = static_cast<std::int16_t>(pen.getIndex());
}

CadPoint Hotspot::getLocation() const
{
    // The record holds only x and y, so z is always 0.
    return CadPoint(record.hotspot.location, 0.0);
}

void Hotspot::setLocation(const CadPoint& location)
{
    // The z of location is dropped.
    record.hotspot.location = API_Coord{location.getX(), location.getY()};
}

std::unique_ptr<API::Element> Hotspot::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->hotspot = record.hotspot;
    link.fillElemHead(made->header, true);
    return made;
}

API::ElementMemo* Hotspot::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
