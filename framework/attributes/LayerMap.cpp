/*
 * Keeps, for each layer index, a copy of that layer's flags word and connection class. Entries
 * come from the current Specification's attribute table, from a host status handle, or from single
 * writes. The map itself is made lazily by ensureMap or entry, and getStatus answers a hidden
 * status with class 0 for any index with no map or no entry. apply compares this map with another
 * and writes the other map's hidden and locked bits back to the host layers; it updates this map's
 * entries only after the store succeeds. Copy and assignment duplicate the whole map, so two
 * LayerMaps never share entries.
 */
#include "attributes/LayerMap.h"

#include "host/api/AttributeRecords.h"
#include "attributes/AttributeTablePort.h"
#include "attributes/Layer.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

// A layer the map does not know is taken as hidden.
constexpr LayerStatus UnknownStatus{Layer::Hidden, 0};

}  // namespace

LayerMap::LayerMap(bool fill)
{
    // Without fill no map is made, so hasMap answers false and getCount 0.
    if (!fill)
        return;
    Specification* specification = Host::get().getSpecification();
    AttributeTablePort* table = AttributeTablePort::of(specification);
    // When no attribute table is found for the current Specification, the map stays absent as
    // well.
    if (table == nullptr)
        return;
    // The map is made before the loop, so a project with zero layers gives an empty map rather
    // than none.
    ensureMap();
    const std::int32_t count = table->getCount(AttributeType::Layer);
    for (std::int32_t index = 1; index <= count; ++index) {
        // Layer indices are read from 1 to count; index 0 is never read.
        std::unique_ptr<Attribute> found =
            table->readAttribute(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Layer, specification));
        // Reads that fail or answer another kind of attribute are skipped; the key is the index of
        // the link of the layer read.
        if (const Layer* layer = dynamic_cast<const Layer*>(found.get()))
            (*map)[layer->getLink().getIndex()] = layer->getStatus();
    }
}

LayerMap::LayerMap(GSHandle statusItems)
{
    if (statusItems == nullptr)
        return;
    // Integer division drops a trailing partial item: a handle holding two and a half items gives
    // count 2.
    const std::size_t count = static_cast<std::size_t>(BMGetHandleSize(statusItems)) / sizeof(API::LayerStatusItem);
    const auto* items = reinterpret_cast<const API::LayerStatusItem*>(*statusItems);
    for (std::size_t i = 0; i < count; ++i) {
        // entry makes the map on the first item, so a handle smaller than one item leaves no map;
        // a repeated layer index overwrites the earlier item's values.
        LayerStatus& status = entry(static_cast<std::int16_t>(items[i].layerIndex));
        status.flags = static_cast<std::uint16_t>(items[i].flags);
        status.connectionClass = items[i].conClassId;
    }
}

LayerMap::LayerMap(const LayerMap& other)
    : map(other.map != nullptr ? std::make_unique<std::map<std::int16_t, LayerStatus>>(*other.map) : nullptr)
{
}

LayerMap& LayerMap::operator=(const LayerMap& other)
{
    if (this != &other)
        map = other.map != nullptr ? std::make_unique<std::map<std::int16_t, LayerStatus>>(*other.map) : nullptr;
    return *this;
}

LayerMap::~LayerMap() = default;

void LayerMap::ensureMap()
{
    if (map == nullptr)
        map = std::make_unique<std::map<std::int16_t, LayerStatus>>();
}

std::size_t LayerMap::getCount() const
{
    return map != nullptr ? map->size() : 0;
}

LayerStatus LayerMap::getStatus(const Layer& layer) const
{
    return getStatus(layer.getLink().getIndex());
}

LayerStatus LayerMap::getStatus(std::int16_t index) const
{
    // Without a map every index is unknown and so reads as hidden.
    if (map == nullptr)
        return UnknownStatus;
    const auto found = map->find(index);
    return found != map->end() ? found->second : UnknownStatus;
}

void LayerMap::setHidden(const Layer& layer, bool on)
{
    setFlag(layer, Layer::Hidden, on);
}

void LayerMap::setLocked(const Layer& layer, bool on)
{
    setFlag(layer, Layer::Locked, on);
}

void LayerMap::setOutsideWorkspace(const Layer& layer, bool on)
{
    setFlag(layer, Layer::OutsideWorkspace, on);
}

void LayerMap::setFlag16(const Layer& layer, bool on)
{
    setFlag(layer, Layer::Flag16, on);
}

void LayerMap::setConnectionClass(const Layer& layer, std::int32_t value)
{
    // entry inserts a zeroed status when the layer has none, so only the connection class is then
    // non-zero.
    entry(layer.getLink().getIndex()).connectionClass = value;
}

void LayerMap::setStatus(const Layer& layer, const LayerStatus& status)
{
    entry(layer.getLink().getIndex()) = status;
}

void LayerMap::apply(const LayerMap& other)
{
    if (map == nullptr || other.map == nullptr)
        return;
    Specification* specification = Host::get().getSpecification();
    AttributeTablePort* table = AttributeTablePort::of(specification);
    if (table == nullptr)
        return;
    // Only entries that other also holds and whose status differs, in either flags or connection
    // class, reach the store.
    for (auto& [index, status] : *map) {
        const auto target = other.map->find(index);
        if (target == other.map->end() || target->second == status)
            continue;
        Layer layer(AttributeLink(index, AttributeType::Layer, specification));
        // Only hidden and locked are carried. Example: this entry 0x13 and other 0x01 give wanted
        // 0x01; the layer becomes hidden and unlocked, and after the store the entry is 0x10 |
        // 0x01 = 0x11.
        const std::uint16_t carried = Layer::Hidden | Layer::Locked;
        const std::uint16_t wanted = target->second.flags & carried;
        layer.setHidden((wanted & Layer::Hidden) != 0);
        layer.setLocked((wanted & Layer::Locked) != 0);
        // The map records the restored flags only once the host has them.
        if (table->storeAttribute(layer))
            status.flags = static_cast<std::uint16_t>((status.flags & ~carried) | wanted);
    }
}

// operator[] inserts a status of flags 0 and class 0 when the index is absent.
LayerStatus& LayerMap::entry(std::int16_t index)
{
    ensureMap();
    return (*map)[index];
}

// Setting a flag on an absent entry starts from flags 0: setting Locked then gives exactly 2.
void LayerMap::setFlag(const Layer& layer, std::uint16_t flag, bool on)
{
    std::uint16_t& flags = entry(layer.getLink().getIndex()).flags;
    flags = static_cast<std::uint16_t>(on ? (flags | flag) : (flags & ~flag));
}

}  // namespace orvanta
