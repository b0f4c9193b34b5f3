#include "elements/Penetration.h"

namespace orvanta {

Element* Penetration::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != PenetrationType)
        return nullptr;
    return new Penetration(record, link);
}

Penetration::Penetration(const API::Element& source, const ElementLink& link)
    : Opening(source, link,
              ComponentLink(source.opening.libraryPartIndex, ComponentLink::UnknownKind, link.getLibrary()))
{
    record.header = source.header;
    record.opening = source.opening;
}

Penetration::Penetration(const Penetration& other) : Opening(other), record(other.record) {}

Penetration::~Penetration() = default;

double Penetration::getOpeningWidth() const
{
    return record.opening.width;
}

double Penetration::getOpeningHeight() const
{
    return record.opening.height;
}

void Penetration::setWidth(double width)
{
    record.opening.width = width;
}

void Penetration::setHeight(double height)
{
    record.opening.height = height;
}

Element* Penetration::clone() const
{
    return new Penetration(*this);
}

std::unique_ptr<API::Element> Penetration::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->opening = record.opening;
    link.fillElemHead(made->header, true);
    return made;
}

}  // namespace orvanta
