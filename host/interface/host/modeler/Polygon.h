#pragma once

#include "host/modeler/AttributeIndex.h"
#include "host/modeler/ConvexPolygon.h"
#include "host/modeler/ModelerRecords.h"

#include <cstdint>
#include <vector>

namespace ModelerAPI {

/// One polygon of a mesh body as the modeler hands it out: its edges (body
/// edge numbers from 1), its normal (a body vector number from 1), its flags,
/// material and convex parts. Positions count from 1; a position outside the
/// polygon throws std::out_of_range.
class Polygon {
public:
    Polygon() = default;

    /// Answers the number of edges.
    std::int32_t GetEdgeCount() const;
    /// Answers the body edge number (from 1) at a position counted from 1.
    std::int32_t GetEdgeIndex(std::int32_t position) const;
    /// Answers the body vector number (from 1) of the polygon's normal.
    std::int32_t GetNormalVectorIndex() const { return normalVectorIndex; }
    /// Answers the number of convex parts.
    std::int32_t GetConvexPolygonCount() const;
    /// Fills the convex part at an index counted from 1.
    void GetConvexPolygon(std::int32_t index, ConvexPolygon* convexPolygon) const;
    /// Answers whether the polygon is not drawn.
    bool IsInvisible() const { return invisible; }
    /// Answers whether the polygon is drawn only where it forms a contour.
    bool IsVisibleIfContour() const { return visibleIfContour; }
    /// Answers whether the polygon has holes or is not convex.
    bool IsComplex() const { return complex; }
    /// Answers the texture coordinate of a vertex: (x, y) moved by the
    /// polygon's texture offset.
    TextureCoordinate GetTextureCoordinate(const Vertex& vertex) const;
    /// Fills the material's attribute index.
    void GetMaterialIndex(AttributeIndex& index) const { index.SetIndex(materialIndex); }

    /// Appends an edge (body edge number from 1).
    void AddEdge(std::int32_t edgeIndex) { edgeIndices.push_back(edgeIndex); }
    /// Appends a convex part.
    void AddConvexPolygon(const ConvexPolygon& convexPolygon) { convexPolygons.push_back(convexPolygon); }
    /// Sets the body vector number (from 1) of the normal.
    void SetNormalVectorIndex(std::int32_t index) { normalVectorIndex = index; }
    /// Sets the three status flags.
    void SetStatus(bool isInvisible, bool isVisibleIfContour, bool isComplex);
    /// Sets the material index.
    void SetMaterialIndex(std::int32_t index) { materialIndex = index; }
    /// Sets the offset added to (x, y) to form texture coordinates.
    void SetTextureOffset(double u, double v);

private:
    std::vector<std::int32_t> edgeIndices;
    std::vector<ConvexPolygon> convexPolygons;
    std::int32_t normalVectorIndex = 0;
    std::int32_t materialIndex = 0;
    bool invisible = false;
    bool visibleIfContour = false;
    bool complex = false;
    double textureU = 0.0;
    double textureV = 0.0;
};

}  // namespace ModelerAPI
