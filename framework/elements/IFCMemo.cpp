/*
 * Implements a mixin that gives an element lazily loaded IFC data. load creates the list once and
 * fills it from three host requests keyed by the element's Guid. getElement finds the element
 * through dynamic_cast on this, so a memo reaches the host only when it is part of an Element.
 * Every change goes to the host first and reaches the list only when the host answers 0.
 * setQueryFlag(true) drops the list so the next use reads it again.
 */
#include "elements/IFCMemo.h"

#include "host/api/IfcRecords.h"
#include "elements/Element.h"
#include "elements/IFCAttribute.h"
#include "elements/IFCClassificationReference.h"
#include "elements/IFCProperty.h"
#include "runtime/Host.h"

namespace orvanta {

IFCMemo::IFCMemo(const IFCMemo& other)
    : list(other.list ? std::make_unique<IFCDataList>() : nullptr), queryFlag(other.queryFlag)
{
}

IFCMemo::~IFCMemo() = default;

const Element* IFCMemo::getElement() const
{
    return dynamic_cast<const Element*>(this);
}

void IFCMemo::load()
{
    if (list) {
        return;
    }
    // The list is created before the Guid check, so an element without a valid Guid counts as
    // loaded with no items and is not asked again.
    list = std::make_unique<IFCDataList>();
    const Element* element = getElement();
    if (element == nullptr || !element->getGuid().isValid()) {
        return;
    }
    const API::GuidRecord guid = Host::toGuidRecord(element->getGuid());
    API::IFCPropertyQuery properties;
    properties.element = guid;
    // The stored-only request is the inverse of the query flag.
    properties.storedOnly = !queryFlag;
    // A nonzero answer skips only this category; attributes and references are still requested.
    if (Host::call<Requests::GetIfcProperties>(&properties) == 0) {
        list->addProperties(properties.properties);
    }
    API::IFCAttributeQuery attributes;
    attributes.element = guid;
    if (Host::call<Requests::GetIfcAttributes>(&attributes) == 0) {
        list->addAttributes(attributes.attributes);
    }
    API::IFCReferenceQuery references;
    references.element = guid;
    if (Host::call<Requests::GetIfcReferences>(&references) == 0) {
        list->addClassificationReferences(references.references);
    }
}

IFCDataList& IFCMemo::getIFCData()
{
    load();
    return *list;
}

const IFCProperty* IFCMemo::findProperty(const String& name, const String& setName)
{
    return getIFCData().findProperty(name, setName);
}

const IFCAttribute* IFCMemo::findAttribute(const String& name)
{
    return getIFCData().findAttribute(name);
}

const IFCClassificationReference* IFCMemo::findClassificationReference(const String& name)
{
    return getIFCData().findClassificationReference(name);
}

bool IFCMemo::setProperty(std::unique_ptr<IFCProperty>& property)
{
    load();
    const Element* element = getElement();
    // The load above makes sure the list exists before the item is moved into it.
    if (element == nullptr || !property) {
        return false;
    }
    API::IFCPropertyWrite write;
    write.element = Host::toGuidRecord(element->getGuid());
    // The list follows the host: a change the host refuses is not kept, and
    // the caller keeps the item.
    if (!property->writeHost(write.property) || Host::call<Requests::SetIfcProperty>(&write) != 0) {
        return false;
    }
    // The move leaves the caller's pointer null, as the header promises.
    list->addProperty(std::move(property));
    return true;
}

bool IFCMemo::setAttribute(std::unique_ptr<IFCAttribute>& attribute)
{
    load();
    const Element* element = getElement();
    if (element == nullptr || !attribute) {
        return false;
    }
    API::IFCAttributeWrite write;
    write.element = Host::toGuidRecord(element->getGuid());
    if (!attribute->writeHost(write.attribute) || Host::call<Requests::SetIfcAttribute>(&write) != 0) {
        return false;
    }
    list->addAttribute(std::move(attribute));
    return true;
}

bool IFCMemo::removeProperty(const String& name, const String& setName)
{
    load();
    const Element* element = getElement();
    // The lookup is safe before the element check because load has created the list.
    const IFCProperty* property = list->findProperty(name, setName);
    if (element == nullptr || property == nullptr) {
        return false;
    }
    API::IFCPropertyWrite write;
    write.element = Host::toGuidRecord(element->getGuid());
    // The held property is written in full into the removal request.
    if (!property->writeHost(write.property) || Host::call<Requests::RemoveIfcProperty>(&write) != 0) {
        return false;
    }
    // property points at the held item; removeProperty copies its names before erasing it.
    list->removeProperty(property);
    return true;
}

void IFCMemo::removePropertySet(const String& setName)
{
    const auto& sets = getPropertySetNames();
    const auto found = sets.find(setName);
    if (found == sets.end()) {
        return;
    }
    // A copy: each removal changes the cache.
    const std::vector<String> names = found->second;
    for (const String& name : names) {
        // Each removal is its own host request; one refused removal leaves that property and the
        // loop continues.
        removeProperty(name, setName);
    }
}

String IFCMemo::getGlobalId()
{
    // The lookup is by the exact attribute name "GlobalId".
    const IFCAttribute* attribute = findAttribute("GlobalId");
    String text;
    if (attribute != nullptr) {
        attribute->getValue()->getText(text);
    }
    return text;
}

const IFCDataList::NameMap& IFCMemo::getPropertySetNames()
{
    return getIFCData().getPropertySetNames();
}

const IFCDataList::NameMap& IFCMemo::getAttributeNames()
{
    return getIFCData().getAttributeNames();
}

const IFCDataList::NameMap& IFCMemo::getClassificationReferenceNames()
{
    return getIFCData().getClassificationReferenceNames();
}

void IFCMemo::setQueryFlag(bool value)
{
    if (value == queryFlag) {
        return;
    }
    if (value) {
        // Only turning the flag on drops the list; turning it off keeps the current list until it
        // is dropped some other way.
        list.reset();
    }
    queryFlag = value;
}

void IFCMemo::applyChanges(const Element& source, const Element& base)
{
    // getIFCData loads and so changes the memo, which is why the constness is cast away.
    auto* sourceMemo = dynamic_cast<IFCMemo*>(const_cast<Element*>(&source));
    auto* baseMemo = dynamic_cast<IFCMemo*>(const_cast<Element*>(&base));
    if (sourceMemo == nullptr || baseMemo == nullptr) {
        return;
    }
    // Short-circuiting means base is loaded only when source holds items, and this memo only when
    // both do.
    if (!sourceMemo->getIFCData().empty() && !baseMemo->getIFCData().empty()) {
        load();
    }
}

}  // namespace orvanta
