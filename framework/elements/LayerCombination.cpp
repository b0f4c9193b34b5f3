/*
 * Ties a layer combination's record to its layer states. loadPart fetches the definition memo
 * through the attribute table of the link's Specification and reads the states from it.
 * makeHostMemo writes the states into a new memo store and records how many items were written.
 * Both call ensureRecord first.
 */
#include "elements/LayerCombination.h"

#include "attributes/AttributeTablePort.h"
#include "elements/AttributeMemoStore.h"

namespace orvanta {

LayerCombination::LayerCombination() : RecordAttribute(AttributeLink())
{
    record = makeNewRecord();
}

LayerCombination::LayerCombination(const AttributeLink& link) : RecordAttribute(link) {}

LayerCombination::LayerCombination(const API::Attribute& source, const AttributeLink& link)
    : RecordAttribute(source, link)
{
}

LayerCombination::~LayerCombination() = default;

std::int32_t LayerCombination::getIndex() const
{
    // Negated, then truncated to 16 bits: a link index of -3 gives 3, and 5 gives 65531.
    return static_cast<std::uint16_t>(-getLink().getIndex());
}

API::AttributeDefMemo* LayerCombination::makeHostMemo() const
{
    ensureRecord();
    AttributeMemoStore store;
    if (!storeTo(store))
        return nullptr;
    const GSHandle items = store.layer_statItems();
    // The count is the handle's byte size over the item size, so three items give 3; no handle
    // gives 0.
    record->layerCombination.layerCount =
        items != nullptr ? static_cast<std::int32_t>(BMGetHandleSize(items) / sizeof(API::LayerStatusItem)) : 0;
    store.setBorrowed(true);
    return store.getMemo();
}

void LayerCombination::loadPart(std::uint64_t mask, ElementMemoStore*& /*store*/)
{
    ensureRecord();
    // The part is selected when the mask shares any bit with LoadMask.
    const bool selected = (mask & LoadMask) != 0;
    AttributeTablePort* table = AttributeTablePort::of(getLink().getSpecification());
    API::AttributeDefMemo* memo = table != nullptr ? table->loadAttributeRecord(getLink()) : nullptr;
    // Without a table or a memo, a selected part is still marked loaded, with no states.
    if (memo == nullptr) {
        if (selected)
            setLoaded(true);
        return;
    }
    AttributeMemoStore attributeStore(memo);
    // A memo fetched for an unselected mask is not read.
    if (selected)
        loadFrom(attributeStore);
}

}  // namespace orvanta
