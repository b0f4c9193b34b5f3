/*
 * Wraps a host record of the section-element type, keeping only its header and section-element
 * part. The factory accepts only that type, and the default constructor fills the part from the
 * host's defaults. makeHostElement builds a fresh record for the host. getParentElement resolves
 * the stored parent guid through the host's plan port.
 */
#include "elements/ProxyElem.h"

#include "attributes/PlanPort.h"
#include "runtime/Host.h"

namespace orvanta {

Element* ProxyElem::create(const API::Element& record, const ElementLink& link)
{
    // Any other type id answers null, so only section-element records become a ProxyElem.
    return record.header.typeId == API::SectionElementType ? new ProxyElem(record, link) : nullptr;
}

ProxyElem::ProxyElem() : Element(ElementLink(element_id(static_cast<std::uint8_t>(API::SectionElementType), 0)))
{
    reloadDefaults();
}

ProxyElem::ProxyElem(const API::Element& source, const ElementLink& link) : Element(link)
{
    record.header = source.header;
    record.sectionElement = source.sectionElement;
}

ProxyElem::~ProxyElem() = default;

Element* ProxyElem::clone() const
{
    return new ProxyElem(*this);
}

std::unique_ptr<API::Element> ProxyElem::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->sectionElement = record.sectionElement;
    // The header copied from the record is then filled from the link, so the link's identity
    // overrides whatever the stored header held.
    link.fillElemHead(made->header, true);
    return made;
}

API::ElementMemo* ProxyElem::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    return nullptr;
}

Element* ProxyElem::getParentElement() const
{
    PlanPort* plan = Host::get().getPlanPort();
    if (plan == nullptr)
        return nullptr;
    // A missing plan port answers null before any lookup is tried.
    return plan->findElement(Host::toGuid(record.sectionElement.parentGuid));
}

void ProxyElem::reloadDefaults()
{
    auto defaults = std::make_unique<API::Element>();
    // A refusal keeps the part as it is.
    if (!loadDefaults(*defaults, nullptr))
        return;
    record.sectionElement = defaults->sectionElement;
    // The flag byte is cleared even when the host's defaults carry a nonzero value.
    record.sectionElement.flag = 0;
}

}  // namespace orvanta
