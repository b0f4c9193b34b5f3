#pragma once

#include "host/modeler/AttributeIndex.h"

#include <cstdint>

namespace ModelerAPI {

/// One edge of a mesh body: its two vertices and the polygons on either side
/// (body numbers from 1; polygon 0: none), its flags and its pen.
class Edge {
public:
    Edge() = default;
    /// An edge from vertex1 to vertex2 (numbers from 1).
    Edge(std::int32_t vertex1, std::int32_t vertex2) : vertex1(vertex1), vertex2(vertex2) {}

    /// Answers the first vertex's number (from 1).
    std::int32_t GetVertexIndex1() const { return vertex1; }
    /// Answers the second vertex's number (from 1).
    std::int32_t GetVertexIndex2() const { return vertex2; }
    /// Answers the first polygon's number (from 1; 0: none).
    std::int32_t GetPolygonIndex1() const { return polygon1; }
    /// Answers the second polygon's number (from 1; 0: none).
    std::int32_t GetPolygonIndex2() const { return polygon2; }
    /// Answers whether the edge is not drawn.
    bool IsInvisible() const { return invisible; }
    /// Answers whether the edge is drawn only where it forms a contour.
    bool IsVisibleIfContour() const { return visibleIfContour; }
    /// Fills the pen's attribute index.
    void GetColor(AttributeIndex& index) const { index.SetIndex(pen); }

    /// Sets the polygons on either side (numbers from 1; 0: none).
    void SetPolygons(std::int32_t first, std::int32_t second)
    {
        polygon1 = first;
        polygon2 = second;
    }
    /// Sets the two flags.
    void SetStatus(bool isInvisible, bool isVisibleIfContour)
    {
        invisible = isInvisible;
        visibleIfContour = isVisibleIfContour;
    }
    /// Sets the pen index.
    void SetColor(std::int32_t index) { pen = index; }

private:
    std::int32_t vertex1 = 0;
    std::int32_t vertex2 = 0;
    std::int32_t polygon1 = 0;
    std::int32_t polygon2 = 0;
    std::int32_t pen = 0;
    bool invisible = false;
    bool visibleIfContour = false;
};

}  // namespace ModelerAPI
