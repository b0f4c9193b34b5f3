/*
 * Polygon keeps its edge indices and convex parts in lists numbered from 1, where out-of-range
 * numbers throw std::out_of_range. It also records status flags and a texture offset.
 */
#include "host/modeler/Polygon.h"

#include <stdexcept>

namespace ModelerAPI {

std::int32_t Polygon::GetEdgeCount() const
{
    return static_cast<std::int32_t>(edgeIndices.size());
}

std::int32_t Polygon::GetEdgeIndex(std::int32_t position) const
{
    if (position < 1 || static_cast<std::size_t>(position) > edgeIndices.size())
        throw std::out_of_range("Polygon::GetEdgeIndex");
    return edgeIndices[static_cast<std::size_t>(position - 1)];
}

std::int32_t Polygon::GetConvexPolygonCount() const
{
    return static_cast<std::int32_t>(convexPolygons.size());
}

void Polygon::GetConvexPolygon(std::int32_t index, ConvexPolygon* convexPolygon) const
{
    if (index < 1 || static_cast<std::size_t>(index) > convexPolygons.size())
        throw std::out_of_range("Polygon::GetConvexPolygon");
    if (convexPolygon != nullptr)
        *convexPolygon = convexPolygons[static_cast<std::size_t>(index - 1)];
}

void Polygon::SetStatus(bool isInvisible, bool isVisibleIfContour, bool isComplex)
{
    invisible = isInvisible;
    visibleIfContour = isVisibleIfContour;
    complex = isComplex;
}

TextureCoordinate Polygon::GetTextureCoordinate(const Vertex& vertex) const
{
    // The texture coordinate is the vertex's x and y shifted by the stored offset, with z unused:
    // vertex (2,3) with offset (0.5,0) gives (2.5,3).
    return TextureCoordinate{vertex.x + textureU, vertex.y + textureV};
}

void Polygon::SetTextureOffset(double u, double v)
{
    textureU = u;
    textureV = v;
}

}  // namespace ModelerAPI
