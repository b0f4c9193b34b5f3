/*
 * Builds lamps from host records and host defaults, and the factory accepts only lamp-type
 * records. Each constructor that has no record clears the whole record and copies back only the
 * header and object parts of a default record, so all other parts stay zero. The record's part
 * index and the component link are kept in step: resetToDefaults writes the link's index into the
 * record, while the default constructor links the part that the default record names.
 */
#include "elements/Lamp.h"

namespace orvanta {

namespace {

// New, unplaced lamps get the element id of the lamp type with 0, paired with the given host
// variation.
ElementLink lampLink(std::int32_t hostVariation)
{
    return ElementLink(element_id(Lamp::LampType, 0), hostVariation);
}

}  // namespace

Element* Lamp::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != API::LampType)
        return nullptr;
    return new Lamp(record, link);
}

Lamp::Lamp(bool withMemo) : Object(lampLink(0), ComponentLink())
{
    API::Element defaults;
    takeHostDefaults(defaults, withMemo);
    // Zeroing before the copy keeps parts of the defaults other than header and object out of the
    // lamp.
    record = API::Element();
    record.header = defaults.header;
    record.object = defaults.object;
    // Both flags are true only when withMemo is false, that is, when no memo parts came with the
    // defaults.
    Object::setComponent(ComponentLink(record.object.libraryPartIndex, Kind), !withMemo, !withMemo);
}

Lamp::Lamp(const ComponentLink& component, std::int32_t hostVariation) : Object(lampLink(hostVariation), component)
{
    resetToDefaults();
}

Lamp::Lamp(const String& name, Library* library, std::int32_t hostVariation)
    : Object(lampLink(hostVariation), ComponentLink(name, Kind, library))
{
    resetToDefaults();
}

Lamp::Lamp(const ElementLink& link, const ComponentLink& component) : Object(link, component)
{
    resetToDefaults();
}

// The part is looked up at the record's index in the link's library, and the record is kept
// exactly as given.
Lamp::Lamp(const API::Element& source, const ElementLink& link)
    : Object(source, link, ComponentLink(source.object.libraryPartIndex, Kind, link.getLibrary()))
{
}

Lamp::Lamp(const Lamp& other) = default;

Lamp::~Lamp() = default;

void Lamp::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    record = API::Element();
    record.header = defaults.header;
    record.object = defaults.object;
    // Flags the header as having a memo, whatever the defaults held.
    record.header.hasMemo = true;
    // Points the record at the part the constructor already linked.
    record.object.libraryPartIndex = component.getIndex();
}

Element* Lamp::clone() const
{
    return new Lamp(*this);
}

}  // namespace orvanta
