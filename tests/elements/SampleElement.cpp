/*
 * Implements a wall-only test element whose one memo part is the byte string coords, carried in a
 * host memo handle through ElementMemoStore. loadMemo decides whether the coords bit is needed,
 * fetches a memo from the database when no store is passed in, and hands the store to loadFrom.
 * storeTo and makeHostMemo go the other way, copying coords into a new handle. partLoads and
 * lastMask let tests see how often, and with which mask, the part was loaded.
 */
#include "elements/SampleElement.h"

#include "project/Drawing.h"
#include "project/ElementRegistry.h"
#include "support/DynamicType.h"

#include <cstring>

namespace elementtest {

using namespace orvanta;

Element* SampleElement::create(const API::Element& record, const ElementLink& link)
{
    // Any type other than WallType gives nullptr; otherwise the caller owns the new element.
    return record.header.typeId == API::WallType ? new SampleElement(record, link) : nullptr;
}

SampleElement::SampleElement(const API::Element& record, const ElementLink& link) : Element(link), record(record) {}

std::unique_ptr<API::Element> SampleElement::makeHostElement() const
{
    auto made = std::make_unique<API::Element>(record);
    link.fillElemHead(made->header, true);
    return made;
}

API::ElementMemo* SampleElement::makeHostMemo(std::uint64_t& mask) const
{
    ElementMemoStore store;
    if (!storeTo(store))
        return nullptr;
    // The memo is returned after the local store is destroyed, so the store is marked borrowed
    // first.
    store.setBorrowed(true);
    // Only a non-empty coords puts a handle in the slot, so an element with empty coords still
    // returns a memo but reports mask 0.
    mask = store.coords() != nullptr ? CoordsBit : 0;
    return store.getMemo();
}

void SampleElement::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // Outside bulk loading, a part that was never loaded or is not valid forces the coords bit,
    // even when the caller's mask lacks it.
    if (!isBulkLoading() && (!isLoaded() || !isPartValid()))
        mask |= CoordsBit;
    // Records the mask after any forced bit, which is what tests read back.
    lastMask = mask;
    // A store created here is written back through the reference, so the caller sees it.
    if (store == nullptr && getDatabase() != nullptr) {
        API::ElementMemo* memo = getDatabase()->getMemo(link, mask);
        store = new ElementMemoStore(memo);
    }
    // With neither a store nor a database, a coords request still marks the element loaded and
    // leaves coords as they were.
    if (store == nullptr) {
        if ((mask & CoordsBit) != 0)
            setLoaded(true);
        return;
    }
    if ((mask & CoordsBit) != 0)
        loadFrom(*store);
}

void SampleElement::loadPart(std::uint64_t mask, ElementMemoStore*& store)
{
    ++partLoads;
    loadMemo(mask, store);
}

bool SampleElement::storeTo(MemoStore& store) const
{
    if (failStore)
        return false;
    if (!coords.empty()) {
        GSHandle handle = BMAllocateHandle(static_cast<GSSize>(coords.size()), 0, 0);
        std::memcpy(*handle, coords.data(), coords.size());
        *store.coordsSlot() = handle;
    }
    return true;
}

bool SampleElement::loadFrom(MemoStore& store)
{
    GSHandle handle = store.coords();
    // A null handle clears coords to an empty string; otherwise exactly BMGetHandleSize bytes are
    // copied.
    coords = handle != nullptr ? std::string(*handle, static_cast<std::size_t>(BMGetHandleSize(handle))) : "";
    setLoaded(true);
    return true;
}

std::type_index classMadeFor(std::int32_t type)
{
    API::Element record;
    record.header.typeId = type;
    ElementLink link;
    // The element is deleted on return; only its dynamic type is kept.
    std::unique_ptr<Element> element(ElementRegistry::makeElement(record, link));
    return testsupport::dynamicType(*element);
}

}  // namespace elementtest
