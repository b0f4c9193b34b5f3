/*
 * Wraps the host's skylight record. It builds a skylight from a host record, from the host's
 * defaults, or for a given library part, and in each case keeps only the header, opening and
 * skylight parts of the record. The getters and setters for values, measures, anchor and shelter
 * read and write the skylight part directly, and quantities are fetched from the host through the
 * skylight quantity mask. The shelter is looked up through the element's drawing and is handed
 * back only when it is a Shelter. makeHostElement rebuilds a record from the same three parts for
 * the host.
 */
#include "elements/Skylight.h"
#include "elements/DrawingPort.h"

#include "elements/ElementQuantities.h"
#include "elements/Shelter.h"
#include "runtime/Host.h"
#include "host/api/HostRequests.h"

namespace orvanta {

namespace {

ElementLink skylightLink()
{
    // Index 0 in the skylight type is the link that unplaced skylights start from.
    return ElementLink(element_id(Skylight::SkylightType, 0));
}

}  // namespace

Element* Skylight::create(const API::Element& record, const ElementLink& link)
{
    // Any other type id yields null, so callers can try each element factory in turn.
    if (record.header.typeId != API::SkylightType)
        return nullptr;
    return new Skylight(record, link);
}

Skylight::Skylight(bool withMemo) : RecordElement(skylightLink(), ComponentLink(0, Kind))
{
    API::Element defaults;
    // The memo parts are fetched only when withMemo is set.
    takeHostDefaults(defaults, withMemo);
    takeRecord(defaults);
    // The part index comes from the defaults just taken, so a host without defaults leaves index
    // 0.
    EnvironsOpening::setComponent(ComponentLink(record.opening.libraryPartIndex, Kind), !withMemo, !withMemo);
}

Skylight::Skylight(const API::Element& source, const ElementLink& link)
    : RecordElement(source, link, ComponentLink(source.opening.libraryPartIndex, Kind, link.getLibrary()))
{
    // The component link above is built from source before takeRecord runs, so it uses the
    // incoming record's part index.
    takeRecord(source);
}

Skylight::Skylight(const ElementLink& link, const ComponentLink& component) : RecordElement(link, component)
{
    // A skylight placing a part holds the host's defaults otherwise, also
    // when its link does not name the skylight type yet.
    API::Element defaults;
    defaults.header.typeId = API::SkylightType;
    defaults.header.variationId = link.getHostVariation();
    // On any host error the defaults fall back to an all-zero record rather than keeping the
    // partly filled one.
    if (Host::call<Requests::GetDefaultElement>(&defaults, nullptr) != API::NoError)
        defaults = API::Element();
    takeRecord(defaults);
    // The component's index replaces whatever part the defaults named, so the skylight places the
    // requested part.
    record.opening.libraryPartIndex = component.getIndex();
}

Skylight::Skylight(const Skylight& other) : RecordElement(other) {}

Skylight::~Skylight() = default;

void Skylight::takeRecord(const API::Element& source)
{
    // Zeroing first ensures that parts other than header, opening and skylight never carry data
    // from source.
    record = API::Element();
    record.header = source.header;
    record.opening = source.opening;
    record.skylight = source.skylight;
}

// ---- The shelter ----

ElementLink Skylight::getShelterLink() const
{
    // The stored GUID is paired with this element's own database, so the shelter is assumed to
    // live in the same one.
    return ElementLink(Host::toGuid(record.skylight.shelterGuid), getDatabase());
}

std::unique_ptr<Element> Skylight::getShelter() const
{
    DrawingPort* drawing = getDrawingPort();
    if (drawing == nullptr)
        return nullptr;
    std::unique_ptr<Element> read(drawing->getElement(getShelterLink()));
    // An element of any other class is discarded here, and the unique_ptr frees it.
    if (dynamic_cast<Shelter*>(read.get()) == nullptr)
        return nullptr;
    return read;
}

void Skylight::setShelter(const ElementLink& link)
{
    record.skylight.shelterGuid = Host::toGuidRecord(link.getGuid());
}

// ---- Values and measures ----

std::int32_t Skylight::getSkylightValueA() const
{
    return record.skylight.values[0];
}

std::int32_t Skylight::getSkylightValueB() const
{
    return record.skylight.values[1];
}

std::int32_t Skylight::getSkylightValueC() const
{
    return record.skylight.values[2];
}

CadPoint Skylight::getAnchorPoint() const
{
    return CadPoint(record.skylight.anchor);
}

double Skylight::getSkylightMeasureA() const
{
    return record.skylight.measures[0];
}

double Skylight::getSkylightMeasureB() const
{
    return record.skylight.measures[1];
}

void Skylight::setSkylightValueA(std::int32_t value)
{
    record.skylight.values[0] = value;
}

void Skylight::setSkylightValueB(std::int32_t value)
{
    record.skylight.values[1] = value;
}

void Skylight::setSkylightValueC(std::int32_t value)
{
    record.skylight.values[2] = value;
}

void Skylight::setAnchorPoint(const CadPoint& point)
{
    record.skylight.anchor = API_Coord3D{point.getX(), point.getY(), point.getZ()};
}

void Skylight::setSkylightMeasureA(double value)
{
    record.skylight.measures[0] = value;
}

void Skylight::setSkylightMeasureB(double value)
{
    record.skylight.measures[1] = value;
}

// ---- Element ----

Element* Skylight::clone() const
{
    return new Skylight(*this);
}

ElementLink Skylight::getOwnerLink() const
{
    return getShelterLink();
}

double Skylight::quantity(double API::SkylightQuantity::*field) const
{
    return ElementQuantities::fetchValue(getLink(), &API::ElementQuantitiesMask::skylight, field);
}

double Skylight::getSideAreaA() const
{
    return quantity(&API::SkylightQuantity::surfaceA);
}

double Skylight::getSideAreaB() const
{
    // The host reports only one skylight surface, so side B repeats side A.
    return getSideAreaA();
}

double Skylight::getVolume() const
{
    return quantity(&API::SkylightQuantity::volume);
}

double Skylight::getWidthReveal() const
{
    return quantity(&API::SkylightQuantity::widthReveal);
}

double Skylight::getDepthReveal() const
{
    return quantity(&API::SkylightQuantity::depthReveal);
}

std::unique_ptr<API::Element> Skylight::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->opening = record.opening;
    made->skylight = record.skylight;
    // Filling the header last lets the link's identity override the copied record header.
    link.fillElemHead(made->header, true);
    return made;
}

}  // namespace orvanta
