#pragma once

// A plan polygon whose vertices carry levels as z (a mesh's outline): the
// polygon part with the host memo's per-vertex levels (meshPolyZ).

#include "elements/PolygonMemo.h"

#include <cstdint>

namespace orvanta {

/// The polygon part with levels.
class PolygonLevelMemo : public PolygonMemo {
public:
    /// The host memo mask bits of the part: the polygon and the levels.
    static constexpr std::uint64_t MemoMask = 0x11;

    /// No polygon, not loaded.
    PolygonLevelMemo();
    /// Deep-copies the polygon.
    PolygonLevelMemo(const PolygonLevelMemo& other);
    PolygonLevelMemo& operator=(const PolygonLevelMemo&) = delete;
    ~PolygonLevelMemo() override;

    /// Gives store an empty level field, then writes the polygon with its
    /// levels.
    bool storeTo(MemoStore& store) const override;
    /// Rebuilds the polygon with the levels from store.
    bool loadFrom(MemoStore& store) override;
    /// Marks polygon (null allowed) closed and takes it.
    void adoptPolygon(CadPolygon* polygon) override;
    /// Answers 0x11.
    std::uint64_t getMemoMask() const override;
};

}  // namespace orvanta
