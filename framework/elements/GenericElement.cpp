/*
 * Keeps a full heap copy of any host record and classifies the element by ranges of host type
 * numbers. It writes the copy back with a header rebuilt from the link, and with no memo.
 */
#include "elements/GenericElement.h"

#include "host/api/ElementRecords.h"

namespace orvanta {

namespace {

bool isTypeIn(std::uint8_t type, std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> ranges)
{
    for (const auto& [first, last] : ranges) {
        // Both bounds are inclusive: type 40 falls in {38, 42}, and a single type is written as a
        // range of one.
        if (type >= first && type <= last)
            return true;
    }
    return false;
}

}  // namespace

Element* GenericElement::create(const API::Element& record, const ElementLink& link)
{
    return new GenericElement(record, link);
}

GenericElement::GenericElement(const API::Element& record, const ElementLink& link)
    : Element(link), record(std::make_unique<API::Element>(record))
{
}

GenericElement::GenericElement(const GenericElement& other)
    : Element(other), record(std::make_unique<API::Element>(*other.record))
{
}

GenericElement& GenericElement::operator=(const GenericElement& other)
{
    if (this != &other) {
        Element::operator=(other);
        *record = *other.record;
    }
    return *this;
}

GenericElement::~GenericElement() = default;

Element* GenericElement::clone() const
{
    return new GenericElement(*this);
}

bool GenericElement::isAssembly() const
{
    return isTypeIn(getType().type, {{2, 3}, {37, 37}, {47, 47}, {51, 51}});
}

bool GenericElement::isPart() const
{
    return isTypeIn(getType().type, {{38, 42}, {48, 50}, {52, 69}, {72, 73}});
}

bool GenericElement::isOpening() const
{
    return isTypeIn(getType().type, {{4, 5}, {44, 44}, {74, 74}});
}

std::unique_ptr<API::Element> GenericElement::makeHostElement() const
{
    // The whole record is copied, then only its header is rewritten from the link.
    auto made = std::make_unique<API::Element>(*record);
    link.fillElemHead(made->header, true);
    return made;
}

API::ElementMemo* GenericElement::makeHostMemo(std::uint64_t& mask) const
{
    // With no memo parts, the mask is still cleared for callers that read it.
    mask = 0;
    return nullptr;
}

const API::Element& GenericElement::getHostRecord() const
{
    return *record;
}

API::Element& GenericElement::editHostRecord()
{
    return *record;
}

}  // namespace orvanta
