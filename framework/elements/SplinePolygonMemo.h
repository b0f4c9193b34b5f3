#pragma once

// The shape of a spline as a memo part: one contour of spline points read
// from and written to the host memo's coords (16 bytes a point, no leading
// entry) and bezierDirs (24 bytes a point, unless the owner omits them).

#include "elements/PolygonMemo.h"

namespace orvanta {

/// The spline's polygon memo part.
class SplinePolygonMemo : public PolygonMemo {
public:
    SplinePolygonMemo() = default;
    /// Copies the polygon (its spline points with their directions).
    SplinePolygonMemo(const SplinePolygonMemo& other) = default;
    SplinePolygonMemo& operator=(const SplinePolygonMemo& other) = default;
    ~SplinePolygonMemo() override;

    /// Writes one coordinate per vertex (a closed shape repeats its first)
    /// and, unless omitsDirections, one direction record per coordinate (24
    /// zero bytes for a vertex that is no spline point); false without a
    /// valid polygon.
    bool storeTo(MemoStore& store) const override;
    /// Reads the coordinates into spline points carrying their direction
    /// records (zero without bezierDirs); false, with no polygon, for a memo
    /// without coordinates.
    bool loadFrom(MemoStore& store) override;
    /// Answers a spline point at point with direction record index of store
    /// (zero directions when the store has none).
    PolyPoint* makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point, std::int32_t vertexId,
                          double arcAngle) override;
    /// Answers false: coordinates start at the first vertex.
    bool hasLeadingCoordinate() const override;
    /// Answers a header of its own: one contour, no arcs, the coordinates of
    /// store's coords (16 bytes each).
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// Answers whether the owner writes no direction records.
    virtual bool omitsDirections() const = 0;

private:
    API::PolygonHeader header{};
};

}  // namespace orvanta
