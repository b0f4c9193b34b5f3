/*
 * ConvexPolygon keeps vertex indices and per-vertex normals in two parallel lists. AddVertex fills
 * both together, and they are read by positions counted from 1.
 */
#include "host/modeler/ConvexPolygon.h"

#include <stdexcept>

namespace ModelerAPI {

namespace {

std::size_t checkedSlot(std::int32_t position, std::size_t count, const char* operation)
{
    // Positions run from 1 to count, so position 1 reads slot 0; anything else throws
    // std::out_of_range carrying the operation name.
    if (position < 1 || static_cast<std::size_t>(position) > count)
        throw std::out_of_range(operation);
    return static_cast<std::size_t>(position - 1);
}

}  // namespace

std::int32_t ConvexPolygon::GetVertexCount() const
{
    return static_cast<std::int32_t>(vertexIndices.size());
}

std::int32_t ConvexPolygon::GetVertexIndex(std::int32_t position) const
{
    return vertexIndices[checkedSlot(position, vertexIndices.size(), "ConvexPolygon::GetVertexIndex")];
}

// The coordinate system argument is ignored, and the normal comes back as stored.
Vector ConvexPolygon::GetNormalVectorByVertex(std::int32_t position, CoordinateSystem) const
{
    return normals[checkedSlot(position, normals.size(), "ConvexPolygon::GetNormalVectorByVertex")];
}

void ConvexPolygon::AddVertex(std::int32_t vertexIndex, const Vector& normal)
{
    vertexIndices.push_back(vertexIndex);
    normals.push_back(normal);
}

}  // namespace ModelerAPI
