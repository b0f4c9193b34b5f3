#include "project/ElementRegistry.h"

#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElevationReference.h"
#include "elements/GenericElement.h"
#include "elements/Object.h"
#include "elements/ProxyElem.h"
#include "elements/SectionReference.h"

#include <memory>

namespace orvanta {

namespace {

std::unique_ptr<ElementRegistry::CreatorList> normalList;
std::unique_ptr<ElementRegistry::CreatorList> priorityList;

/// Lets the new element load its memo parts from the caller's store during a
/// bulk load; the store stays the caller's.
void loadFromStore(Element& element, ElementMemoStore* store)
{
    Element::BulkLoad bulk(true);
    ElementMemoStore* slot = store;
    element.loadMemo(FullMemoMask, slot);
    // A class that swapped in a store of its own leaves it to this slot's owner.
    if (slot != store)
        delete slot;
}

/// Answers the first element a factory of the list makes for the record's type, or null.
Element* tryList(const ElementRegistry::CreatorList* list, const API::Element& record, const ElementLink& link)
{
    if (list == nullptr)
        return nullptr;
    const auto type = static_cast<std::uint8_t>(record.header.typeId & 0xFF);
    for (auto entry = list->entries.lower_bound(element_id(type, 0));
         entry != list->entries.end() && entry->first.type == type; ++entry) {
        if (Element* element = entry->second(record, link))
            return element;
    }
    return nullptr;
}

}  // namespace

ElementRegistry::Position ElementRegistry::addCreator(element_id id, ElementCreator creator, bool priority)
{
    std::unique_ptr<CreatorList>& list = priority ? priorityList : normalList;
    if (!list)
        list = std::make_unique<CreatorList>();
    CreatorList::Entries& entries = list->entries;
    // A factory already registered for a matching id (a wildcard variation
    // matches every variation of its type) is not added twice.
    for (auto entry = entries.lower_bound(element_id(id.type, 0));
         entry != entries.end() && entry->first.type == id.type; ++entry) {
        if (entry->first == id && entry->second == creator)
            return entry;
    }
    return entries.insert({id, creator});
}

Element* ElementRegistry::makeElement(const API::Element& record, ElementLink& link, ElementMemoStore* store)
{
    link.setHostVariation(record.header.variationId);
    Element* element = tryList(priorityList.get(), record, link);
    if (element == nullptr)
        element = tryList(normalList.get(), record, link);
    if (element == nullptr)
        return GenericElement::create(record, link);
    if (store != nullptr) {
        std::unique_ptr<Element> owned(element);
        loadFromStore(*owned, store);
        element = owned.release();
    }
    return element;
}

void ElementRegistry::initCreators(bool skip)
{
    if (skip)
        return;
    // The framework's own element classes, in this order.
    addCreator(element_id(25, 0), &SectionReference::create);
    addCreator(element_id(33, 0), &ElevationReference::create);
    addCreator(element_id(29, 0), &ProxyElem::create);
    addCreator(element_id(6, 0), &Object::create);
}

void ElementRegistry::clearCreators()
{
    priorityList.reset();
    normalList.reset();
}

bool ElementRegistry::hasCreators()
{
    return priorityList != nullptr || normalList != nullptr;
}

std::size_t ElementRegistry::countCreators(bool priority)
{
    const std::unique_ptr<CreatorList>& list = priority ? priorityList : normalList;
    return list ? list->entries.size() : 0;
}

}  // namespace orvanta
