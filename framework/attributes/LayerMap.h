#pragma once

// The layer state map: for each layer index its flags and connection class.
// The edit manager takes one before it shows or unlocks layers and puts the
// layers back from it afterwards.

#include "attributes/LayerStatus.h"
#include "host/gsroot/MemoryManager.h"

#include <cstdint>
#include <map>
#include <memory>

namespace orvanta {

class Layer;

/// Layer statuses by layer index; holds no map until the first write.
class LayerMap {
public:
    /// An empty map; with fill and a current Specification, one entry per
    /// layer of the project.
    explicit LayerMap(bool fill = false);
    /// The statuses of a host layer status handle (16 bytes a record, a later
    /// record of the same index wins); no map when it holds no record.
    explicit LayerMap(GSHandle statusItems);
    /// Copies the whole map (or none).
    LayerMap(const LayerMap& other);
    /// Copies the whole map (or none).
    LayerMap& operator=(const LayerMap& other);
    ~LayerMap();

    /// Makes the empty map when there is none.
    void ensureMap();
    /// Answers whether a map is held.
    bool hasMap() const { return map != nullptr; }
    /// Answers the number of entries (0 without a map).
    std::size_t getCount() const;
    /// Answers the entry of layer's index; hidden with connection class 0
    /// when there is none.
    LayerStatus getStatus(const Layer& layer) const;
    /// Answers the entry of index; hidden with connection class 0 when there is none.
    LayerStatus getStatus(std::int16_t index) const;
    /// Sets or clears flag 1 of layer's entry (made with flags 0 when absent).
    void setHidden(const Layer& layer, bool on);
    /// Sets or clears flag 2 of layer's entry.
    void setLocked(const Layer& layer, bool on);
    /// Sets or clears flag 4 of layer's entry.
    void setOutsideWorkspace(const Layer& layer, bool on);
    /// Sets or clears flag 16 of layer's entry.
    void setFlag16(const Layer& layer, bool on);
    /// Sets the connection class of layer's entry.
    void setConnectionClass(const Layer& layer, std::int32_t value);
    /// Sets layer's entry.
    void setStatus(const Layer& layer, const LayerStatus& status);
    /// For every entry that other holds with another status: the layer takes
    /// other's hidden and locked flags and is stored in the current
    /// Specification; this map records them only once the store succeeded.
    /// Nothing happens when either map holds none or without a Specification.
    void apply(const LayerMap& other);

private:
    LayerStatus& entry(std::int16_t index);
    void setFlag(const Layer& layer, std::uint16_t flag, bool on);

    std::unique_ptr<std::map<std::int16_t, LayerStatus>> map;
};

}  // namespace orvanta
