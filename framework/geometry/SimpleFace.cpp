/*
 * Answers vertex counts, indices and normals of one convex face part. It asks the modeler polygon
 * when there is one and the stored Data otherwise. The polygon counts positions and indices from
 * 1. The methods add 1 to the position and take 1 from the index, so callers see both from 0.
 */
#include "geometry/SimpleFace.h"

#include "foundation/TracedException.h"
#include "host/modeler/ConvexPolygon.h"

#include <utility>

namespace orvanta {

std::int32_t SimpleFace::Data::getVertexCount() const
{
    return static_cast<std::int32_t>(vertices.size());
}

std::uint32_t SimpleFace::Data::vertex(std::int32_t position) const
{
    // Any position outside 0 to count - 1 throws, a negative one included.
    if (position < 0 || position >= getVertexCount())
        throw TracedException("out_of_range", "SimpleFace::Data::vertex");
    return vertices[static_cast<std::size_t>(position)];
}

void SimpleFace::Data::addVertex(std::uint32_t index)
{
    vertices.push_back(index);
}

SimpleFace::SimpleFace(std::shared_ptr<Data> data) : data(std::move(data)) {}

SimpleFace::SimpleFace(std::shared_ptr<ModelerAPI::ConvexPolygon> polygon) : polygon(std::move(polygon)) {}

SimpleFace::SimpleFace(std::shared_ptr<ModelerAPI::ConvexPolygon> polygon, std::shared_ptr<Data> data)
    : polygon(std::move(polygon)), data(std::move(data))
{
}

std::int32_t SimpleFace::getVertexCount() const
{
    if (polygon)
        return polygon->GetVertexCount();
    // With neither part the count is 0.
    return data ? data->getVertexCount() : 0;
}

std::uint32_t SimpleFace::vertex(std::int32_t position) const
{
    // Example: position 0 asks for the polygon's vertex 1, and a returned index 5 becomes 4.
    if (polygon)
        return static_cast<std::uint32_t>(polygon->GetVertexIndex(position + 1) - 1);
    // Throws the same message Data::vertex uses for a position outside its list.
    if (!data)
        throw TracedException("out_of_range", "SimpleFace::Data::vertex");
    return data->vertex(position);
}

Vector3 SimpleFace::getNormal(std::int32_t position) const
{
    if (polygon)
        return Vector3(polygon->GetNormalVectorByVertex(position + 1, ModelerAPI::CoordinateSystem::World));
    // A stored part has no normals, so the zero vector is answered.
    return Vector3();
}

}  // namespace orvanta
