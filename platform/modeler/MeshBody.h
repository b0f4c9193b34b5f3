#pragma once

#include "modeler/ModelerRecords.h"
#include "modeler/Polygon.h"

#include <cstdint>
#include <vector>

namespace ModelerAPI {

/// A mesh body of the modeler: vertices, normal vectors and polygons, each
/// numbered from 1. An index outside the body throws std::out_of_range.
class MeshBody {
public:
    MeshBody() = default;

    /// Answers the number of vertices.
    std::int32_t GetVertexCount() const;
    /// Fills the vertex of an index counted from 1.
    void GetVertex(std::int32_t index, Vertex* vertex, CoordinateSystem system) const;
    /// Answers the number of vectors.
    std::int32_t GetVectorCount() const;
    /// Fills the vector of an index counted from 1.
    void GetVector(std::int32_t index, Vector* vector, CoordinateSystem system) const;
    /// Answers the number of polygons.
    std::int32_t GetPolygonCount() const;
    /// Fills the polygon of an index counted from 1.
    void GetPolygon(std::int32_t index, Polygon* polygon) const;

    /// Appends a vertex and answers its number (from 1).
    std::int32_t AddVertex(const Vertex& vertex);
    /// Appends a vector and answers its number (from 1).
    std::int32_t AddVector(const Vector& vector);
    /// Appends a polygon and answers its number (from 1).
    std::int32_t AddPolygon(const Polygon& polygon);

private:
    std::vector<Vertex> vertices;
    std::vector<Vector> vectors;
    std::vector<Polygon> polygons;
};

}  // namespace ModelerAPI
