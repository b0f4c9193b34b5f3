#pragma once

// A polygon memo part whose vertices may carry the host memo's per-edge data
// (side entries, edge types, a surface per edge): read into BuiltPoint
// vertices and written back beside the coordinates. Slabs and roofs share it.

#include "elements/PolygonMemo.h"

#include <cstdint>

namespace API {
struct ElementMemo;
}  // namespace API

namespace orvanta {

class Element;
class ElementMemoStore;

/// The polygon part of slabs and roofs.
class BorderedPolygonMemo : public PolygonMemo {
public:
    /// The host memo bit of the side entries.
    static constexpr std::uint64_t SidesMask = 0x8;
    /// The host memo bit of the edge types.
    static constexpr std::uint64_t EdgeTypesMask = 0x80000000;
    /// The host memo bit of the edge surfaces.
    static constexpr std::uint64_t SideMaterialsMask = 0x100000000;

    BorderedPolygonMemo() = default;
    BorderedPolygonMemo(const BorderedPolygonMemo& other) = default;
    BorderedPolygonMemo& operator=(const BorderedPolygonMemo& other) = default;
    ~BorderedPolygonMemo() override = default;

    /// Answers the polygon and side bits, with the edge-type bit when the
    /// owner has edge types.
    std::uint64_t getMemoMask() const override;
    /// Answers a plain vertex when the store has no per-edge array, else a
    /// BuiltPoint with the coordinate's entries (zeros where an array is
    /// missing or too short).
    PolyPoint* makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point, std::int32_t vertexId,
                          double arcAngle) override;
    /// Gives store the per-edge arrays its vertices need (header's
    /// coordinates plus the leading entry) and drops those they do not;
    /// false without a polygon.
    bool prepareStore(API::PolygonHeader& header, MemoStore& store) const override;
    /// Writes vertex's edge data (zeros for a plain vertex) at the coordinate
    /// index of the arrays store has.
    void storeVertex(const PolyPoint& vertex, MemoStore& store, std::int32_t index) const override;
    /// Answers whether the owner keeps edge types.
    virtual bool hasEdgeTypes() const = 0;

    /// The owner's loadMemo after its base step: adds the part's bits
    /// (unless bulk loading) when the part is not loaded and valid, fetches
    /// the memo into store when it is null and the owner has a drawing
    /// (without one the part counts as loaded), and reads the part when mask
    /// asks for it.
    void loadOutline(const Element& owner, std::uint64_t mask, ElementMemoStore*& store);
    /// Answers a new memo holding the outline and its edge data, with mask
    /// set to the bits of what it holds; null and 0 when it cannot be written.
    API::ElementMemo* makeOutlineMemo(std::uint64_t& mask) const;
};

}  // namespace orvanta
