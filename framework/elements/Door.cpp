/*
 * Defines the door element: every constructor starts a Joinery with the door element id and a
 * door-kind component link. The factory accepts only host records of the door type.
 */
#include "elements/Door.h"

namespace orvanta {

namespace {

ElementLink doorLink()
{
    return ElementLink(element_id(Door::DoorType, 0));
}

}  // namespace

Element* Door::create(const API::Element& record, const ElementLink& link)
{
    // Any other host type gets null, so a caller can try factories in turn.
    if (record.header.typeId != API::DoorType)
        return nullptr;
    return new Door(record, link);
}

Door::Door(bool withMemo) : Joinery(doorLink(), ComponentLink())
{
    // Reads the host's default settings for door parts instead of resetting to defaults as the
    // other constructors do.
    takeDefaultSettings(withMemo, Kind);
}

Door::Door(const ComponentLink& component) : Joinery(doorLink(), component)
{
    resetToDefaults();
}

Door::Door(const String& name, Library* library) : Joinery(doorLink(), ComponentLink(name, Kind, library))
{
    resetToDefaults();
}

Door::Door(const char* name, Library* library) : Door(String(name), library) {}

// The component comes from the record's library part index, looked up in the library of the link.
Door::Door(const API::Element& record, const ElementLink& link)
    : Joinery(record, link, ComponentLink(record.opening.libraryPartIndex, Kind, link.getLibrary()))
{
}

Door::Door(const Door& other) = default;

Door::~Door() = default;

Element* Door::clone() const
{
    return new Door(*this);
}

void Door::setComponent(const ComponentLink& link, bool keepSizes, bool rebuild)
{
    setComponentOfKind(link, Kind, keepSizes, rebuild);
}

Joinery::QuantityBlock Door::quantityBlock() const
{
    // A pointer to the door member of the quantities mask, which tells the Joinery which block to
    // read.
    return &API::ElementQuantitiesMask::door;
}

}  // namespace orvanta
