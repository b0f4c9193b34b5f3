#pragma once

// The pivot polygon of a multi-plane roof as a memo part: kept in the host
// memo's additional polygon fields (not the outline's), its vertices
// carrying the roof's pivot edge data as PivotPoint values.

#include "host/api/ElementRecords.h"
#include "elements/PolygonMemo.h"

#include <cstdint>
#include <unordered_map>

namespace orvanta {

/// The pivot polygon part.
class PivotPolygonMemo : public PolygonMemo {
public:
    /// The host memo bit of the part.
    static constexpr std::uint64_t PivotMask = 0x200000000;

    /// No polygon, a zero header, not loaded.
    PivotPolygonMemo() = default;
    /// No polygon, not loaded, reading by the counts of header.
    explicit PivotPolygonMemo(const API::PolygonHeader& header);
    /// Copies the polygon (with plain vertices) and the header.
    PivotPolygonMemo(const PivotPolygonMemo& other) = default;
    PivotPolygonMemo& operator=(const PivotPolygonMemo& other) = default;
    ~PivotPolygonMemo() override;

    /// Writes the polygon into store's additional polygon fields (replacing
    /// what they held) with an edge entry per coordinate when a vertex has
    /// edge data; false (store unchanged) when it cannot be written.
    bool storeTo(MemoStore& store) const override;
    /// Rebuilds the polygon from store's additional polygon fields.
    bool loadFrom(MemoStore& store) override;
    /// Answers PivotMask.
    std::uint64_t getMemoMask() const override;
    /// Answers a PivotPoint when an edge entry names the vertex's tag (the
    /// first such entry), else a plain vertex.
    PolyPoint* makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point, std::int32_t vertexId,
                          double arcAngle) override;
    /// Gives store an edge array (header's coordinates plus the leading
    /// entry) when a vertex carries edge data; false without a polygon.
    bool prepareStore(API::PolygonHeader& header, MemoStore& store) const override;
    /// Writes vertex's edge entry (zeros for a plain vertex) at the
    /// coordinate index when store has an edge array.
    void storeVertex(const PolyPoint& vertex, MemoStore& store, std::int32_t index) const override;
    /// Answers the part's own header.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

private:
    API::PolygonHeader header{};
    /// While loading: the first edge entry of each vertex id.
    std::unordered_map<std::int32_t, const API::PivotEdgeRecord*> entries;
};

}  // namespace orvanta
