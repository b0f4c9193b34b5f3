/*
 * Holds a layer combination's layer map and converts it to and from the host's layer status list.
 * storeTo walks every layer in the attribute table of the host's current Specification, asks the
 * map for each layer's status and writes one item per layer into the store's handle. loadFrom
 * builds a new map from that handle. getLayerMap and setLayerMap call ensureLoaded with
 * getLoadMask before touching the map. Copying duplicates the map rather than sharing it.
 */
#include "elements/LayerMapMemo.h"

#include "host/api/AttributeRecords.h"
#include "attributes/AttributeSelection.h"
#include "attributes/AttributeTablePort.h"
#include "attributes/Layer.h"
#include "attributes/LayerMap.h"
#include "elements/MemoStore.h"
#include "runtime/Host.h"

#include <cstring>
#include <vector>

namespace orvanta {

LayerMapMemo::LayerMapMemo() = default;

LayerMapMemo::LayerMapMemo(const LayerMapMemo& other)
    : Memo(other), layerMap(other.layerMap != nullptr ? std::make_unique<LayerMap>(*other.layerMap) : nullptr)
{
}

LayerMapMemo& LayerMapMemo::operator=(const LayerMapMemo& other)
{
    if (this != &other) {
        Memo::operator=(other);
        layerMap = other.layerMap != nullptr ? std::make_unique<LayerMap>(*other.layerMap) : nullptr;
    }
    return *this;
}

LayerMapMemo::~LayerMapMemo() = default;

// Combinations are never merged, so both arguments are ignored.
void LayerMapMemo::applyChanges(const Memo&, const Memo&) {}

bool LayerMapMemo::isPartValid() const
{
    return layerMap != nullptr;
}

bool LayerMapMemo::storeTo(MemoStore& store) const
{
    if (!isPartValid())
        return false;
    Specification* specification = Host::get().getSpecification();
    AttributeTablePort* table = AttributeTablePort::of(specification);
    if (table == nullptr)
        return false;
    AttributeSelection<Layer> layers;
    const std::int32_t count = table->getCount(AttributeType::Layer);
    // Layer indices run from 1 to count inclusive.
    for (std::int32_t index = 1; index <= count; ++index) {
        std::unique_ptr<Attribute> found =
            table->readAttribute(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Layer, specification));
        // Ownership passes to the selection only when add succeeds; a layer that was not added is
        // freed by found.
        if (found != nullptr && layers.add(found.get()))
            found.release();
    }
    std::vector<API::LayerStatusItem> items;
    for (const Layer* layer : layers) {
        const LayerStatus status = layerMap->getStatus(*layer);
        API::LayerStatusItem item{};
        // The item keeps the layer index truncated to 16 bits.
        item.layerIndex = static_cast<std::uint16_t>(layer->getLink().getIndex());
        item.flags = status.flags;
        item.conClassId = status.connectionClass;
        items.push_back(item);
    }
    GSHandle* slot = store.layer_statItemsSlot();
    // Any previous list is disposed of before the new one is allocated.
    BMKillHandle(slot);
    const std::size_t bytes = items.size() * sizeof(API::LayerStatusItem);
    *slot = BMAllocateHandle(static_cast<GSSize>(bytes), ALLOCATE_CLEAR, 0);
    // A null handle counts as a failure only when bytes were requested, so with no layers storeTo
    // still succeeds.
    if (*slot == nullptr && bytes != 0)
        return false;
    if (bytes != 0)
        std::memcpy(**slot, items.data(), bytes);
    return true;
}

bool LayerMapMemo::loadFrom(MemoStore& store)
{
    // The old map is dropped first, so a missing handle, or one smaller than one item, leaves no
    // map; the part is still marked loaded and the call returns true.
    layerMap.reset();
    const GSHandle handle = store.layer_statItems();
    if (handle != nullptr && static_cast<std::size_t>(BMGetHandleSize(handle)) >= sizeof(API::LayerStatusItem))
        layerMap = std::make_unique<LayerMap>(handle);
    setLoaded(true);
    return true;
}

LayerMap* LayerMapMemo::getLayerMap()
{
    ensureLoaded(getLoadMask());
    return layerMap.get();
}

void LayerMapMemo::setLayerMap(std::unique_ptr<LayerMap> map)
{
    // Equal pointers here means both are null, so setting no map over no map returns early without
    // loading.
    if (map == layerMap)
        return;
    // Loading first means the stored states are not read later over the new map.
    ensureLoaded(getLoadMask());
    layerMap = std::move(map);
}

}  // namespace orvanta
