#pragma once

#include "host/modeler/ModelerRecords.h"

#include <cstdint>
#include <vector>

namespace ModelerAPI {

/// One convex part of a modeler polygon: its vertices (body vertex numbers
/// from 1) and the normal at each of them. Positions count from 1; a position
/// outside the polygon throws std::out_of_range.
class ConvexPolygon {
public:
    ConvexPolygon() = default;

    /// Answers the number of vertices.
    std::int32_t GetVertexCount() const;
    /// Answers the body vertex number (from 1) at a position counted from 1.
    std::int32_t GetVertexIndex(std::int32_t position) const;
    /// Answers the normal at the vertex of a position counted from 1.
    Vector GetNormalVectorByVertex(std::int32_t position, CoordinateSystem system) const;

    /// Appends a vertex (body vertex number from 1) with its normal.
    void AddVertex(std::int32_t vertexIndex, const Vector& normal);

private:
    std::vector<std::int32_t> vertexIndices;
    std::vector<Vector> normals;
};

}  // namespace ModelerAPI
