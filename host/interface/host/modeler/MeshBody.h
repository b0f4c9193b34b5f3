#pragma once

#include "host/modeler/AttributeIndex.h"
#include "host/modeler/Edge.h"
#include "host/modeler/ModelerRecords.h"
#include "host/modeler/Polygon.h"

#include <cstdint>
#include <vector>

namespace ModelerAPI {

/// A mesh body of the modeler: vertices, normal vectors, edges and polygons,
/// each numbered from 1, with its flags, material, pen and bounds. An index
/// outside the body throws std::out_of_range.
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

    /// Answers the number of edges.
    std::int32_t GetEdgeCount() const;
    /// Fills the edge of an index counted from 1.
    void GetEdge(std::int32_t index, Edge* edge) const;
    /// Answers whether the body is a closed solid.
    bool IsSolidBody() const { return solid; }
    /// Answers whether the body is drawn only where it forms a contour.
    bool IsVisibleIfContour() const { return visibleIfContour; }
    /// Fills the body's material attribute index.
    void GetMaterialIndex(AttributeIndex& index) const { index.SetIndex(material); }
    /// Fills the body's pen attribute index.
    void GetColor(AttributeIndex& index) const { index.SetIndex(pen); }
    /// Fills the box spanning the body's vertices (all 0 without vertices).
    void GetBounds(Box3D* box, CoordinateSystem system) const;

    /// Appends a vertex and answers its number (from 1).
    std::int32_t AddVertex(const Vertex& vertex);
    /// Appends a vector and answers its number (from 1).
    std::int32_t AddVector(const Vector& vector);
    /// Appends a polygon and answers its number (from 1).
    std::int32_t AddPolygon(const Polygon& polygon);
    /// Appends an edge and answers its number (from 1).
    std::int32_t AddEdge(const Edge& edge);
    /// Sets the two body flags.
    void SetStatus(bool isSolid, bool isVisibleIfContour);
    /// Sets the material and pen indices.
    void SetAttributes(std::int32_t materialIndex, std::int32_t penIndex);

private:
    std::vector<Vertex> vertices;
    std::vector<Vector> vectors;
    std::vector<Polygon> polygons;
    std::vector<Edge> edges;
    std::int32_t material = 0;
    std::int32_t pen = 0;
    bool solid = false;
    bool visibleIfContour = false;
};

}  // namespace ModelerAPI
