#pragma once

// The memo part that carries a layer state map: the layer statuses of a
// layer combination, read from and written to the host's layer status list.

#include "elements/Memo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class LayerMap;

/// A memo part holding a LayerMap (or none).
class LayerMapMemo : public Memo {
public:
    /// The full memo mask the part loads with.
    static constexpr std::uint64_t LoadMask = 0x3FFFFFFFBFFFFFFFull;

    /// A part without map, not loaded.
    LayerMapMemo();
    /// Copies the map deeply and the loaded state.
    LayerMapMemo(const LayerMapMemo& other);
    /// Copies the map deeply and the loaded state.
    LayerMapMemo& operator=(const LayerMapMemo& other);
    ~LayerMapMemo() override;

    /// Does nothing: combinations are not merged.
    void applyChanges(const Memo& modified, const Memo& unchanged) override;
    /// Answers whether a map is held.
    bool isPartValid() const override;
    /// Writes one zero-filled status record per layer of the project (a layer
    /// the map does not know as hidden) into store's layer status list;
    /// false without map or Specification.
    bool storeTo(MemoStore& store) const override;
    /// Holds the map of store's layer status list (none when it lists no
    /// layer) and marks the part loaded.
    bool loadFrom(MemoStore& store) override;
    /// Answers the mask the part loads with.
    virtual std::uint64_t getLoadMask() const { return LoadMask; }

    /// Loads the part when needed and answers the held map (or null); not
    /// owned by the caller.
    LayerMap* getLayerMap();
    /// Holds map (owned) in place of the held one, loading the part first.
    void setLayerMap(std::unique_ptr<LayerMap> map);

private:
    std::unique_ptr<LayerMap> layerMap;
};

}  // namespace orvanta
