/*
 * Wraps one polygon of a 3D body in one of two forms: a live host polygon read from a mesh body,
 * or a stored Data record held through a shared pointer. Every accessor checks the host pointer
 * first and falls back to the Data. Positions passed in count from 0 and are shifted by one for
 * the host's calls. Material lookups go through the owner given at construction.
 */
#include "geometry/Face.h"

#include "host/api/GeometryRecords.h"
#include "foundation/TracedException.h"
#include "geometry/MaterialSource.h"
#include "host/modeler/AttributeIndex.h"
#include "host/modeler/ConvexPolygon.h"
#include "host/modeler/MeshBody.h"
#include "host/modeler/Polygon.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace orvanta {

// Reserves one slot per edge of the record's inclusive range firstEdge..lastEdge, e.g. 7..10 gives
// 4; an empty or inverted range reserves nothing. The edge list is made here, so it is never null.
Face::Data::Data(std::int32_t id, const API_PgonType& polygon, const Vector3& normal)
    : normal(normal), edges(std::make_shared<EdgeList>()), facets(), id(id), flags(polygon.status),
      material(polygon.material)
{
    const std::int32_t room = polygon.lastEdge - polygon.firstEdge + 1;
    if (room > 0)
        edges->items.reserve(static_cast<std::size_t>(room));
}

void Face::Data::addEdge(std::int32_t reference)
{
    edges->items.push_back(reference);
}

void Face::Data::addFacet(std::shared_ptr<SimpleFace> facet)
{
    // The list is made on the first facet only, which is why the count and the lookup treat a null
    // list as empty.
    if (!facets)
        facets = std::make_shared<FacetList>();
    facets->items.push_back(std::move(facet));
}

void Face::Data::reverseEdges()
{
    // Only the order changes: a reference of -4 stays -4, and every Face sharing this Data sees
    // the new order.
    std::reverse(edges->items.begin(), edges->items.end());
}

std::int32_t Face::Data::getEdgeCount() const
{
    return edges ? static_cast<std::int32_t>(edges->items.size()) : 0;
}

std::int32_t Face::Data::rawEdge(std::int32_t position) const
{
    if (position < 0 || position >= getEdgeCount())
        throw TracedException("out_of_range", "Face::Data::edge");
    return edges->items[static_cast<std::size_t>(position)];
}

// Unsigned form: -4 and 4 both give 3, a zero-based edge number; missingEdge is passed through so
// it stays recognisable instead of becoming INT_MAX - 1.
std::int32_t Face::Data::edge(std::int32_t position, bool isSigned) const
{
    const std::int32_t reference = rawEdge(position);
    if (isSigned || reference == missingEdge)
        return reference;
    return std::abs(reference) - 1;
}

std::int32_t Face::Data::getFacetCount() const
{
    return facets ? static_cast<std::int32_t>(facets->items.size()) : 0;
}

SimpleFace Face::Data::facet(std::int32_t index) const
{
    if (index < 0 || index >= getFacetCount())
        throw TracedException("out_of_range", "Face::Data::facet");
    return *facets->items[static_cast<std::size_t>(index)];
}

Face::Face(std::shared_ptr<Data> data, const MaterialSource* owner)
    : polygon(), normal(), data(std::move(data)), owner(owner)
{
}

Face::Face(const ModelerAPI::MeshBody& body, std::int32_t index, const MaterialSource* owner)
    : polygon(std::make_shared<ModelerAPI::Polygon>()), normal(), data(), owner(owner)
{
    // The host numbers polygons from 1; the normal is fetched once here, in world coordinates.
    body.GetPolygon(index + 1, polygon.get());
    ModelerAPI::Vector vector;
    body.GetVector(polygon->GetNormalVectorIndex(), &vector, ModelerAPI::CoordinateSystem::World);
    normal = Vector3(vector);
}

const Vector3& Face::getNormal() const
{
    // Stored faces rely on non-null data here and in every other fallback.
    return polygon ? normal : data->normal;
}

std::int32_t Face::getEdgeCount() const
{
    return polygon ? polygon->GetEdgeCount() : data->getEdgeCount();
}

std::int32_t Face::edge(std::int32_t position, bool isSigned) const
{
    // Host faces ignore isSigned and answer the host's index less one.
    if (polygon)
        return polygon->GetEdgeIndex(position + 1) - 1;
    return data->edge(position, isSigned);
}

std::int32_t Face::countEdgesNumberedZero() const
{
    std::int32_t count = 0;
    for (std::int32_t position = getEdgeCount() - 1; position >= 0; --position) {
        // Host values are shifted to count from 0 while stored values are raw, so a stored face
        // counts references of 0 and a host face counts host index 1.
        const std::int32_t value = polygon ? polygon->GetEdgeIndex(position + 1) - 1 : data->rawEdge(position);
        if (value == 0)
            ++count;
    }
    return count;
}

std::int32_t Face::getFacetCount() const
{
    return polygon ? polygon->GetConvexPolygonCount() : data->getFacetCount();
}

SimpleFace Face::facet(std::int32_t index) const
{
    if (polygon) {
        // Each call fetches a fresh convex part from the host, with the position shifted to count
        // from 1.
        auto convex = std::make_shared<ModelerAPI::ConvexPolygon>();
        polygon->GetConvexPolygon(index + 1, convex.get());
        return SimpleFace(std::move(convex));
    }
    return data->facet(index);
}

bool Face::isInvisible() const
{
    return polygon ? polygon->IsInvisible() : (data->flags & invisibleFlag) != 0;
}

bool Face::isVisibleIfContour() const
{
    return polygon ? polygon->IsVisibleIfContour() : (data->flags & visibleIfContourFlag) != 0;
}

bool Face::isComplex() const
{
    return polygon ? polygon->IsComplex() : (data->flags & complexFlags) != 0;
}

std::int32_t Face::getFlags() const
{
    if (!polygon)
        return data->flags;
    // Rebuilt from the three host queries; a complex host face sets both bits of 48, e.g.
    // invisible and complex give 49.
    return (isInvisible() ? invisibleFlag : 0) + (isVisibleIfContour() ? visibleIfContourFlag : 0) +
           (isComplex() ? complexFlags : 0);
}

CadPoint Face::getTextureCoordinate(const CadPoint& vertex) const
{
    if (!polygon)
        return CadPoint();
    const ModelerAPI::Vertex hostVertex{vertex.getX(), vertex.getY(), vertex.getZ()};
    return CadPoint(polygon->GetTextureCoordinate(hostVertex));
}

std::int32_t Face::getMaterialIndex() const
{
    if (!polygon)
        return data->material;
    ModelerAPI::AttributeIndex index;
    polygon->GetMaterialIndex(index);
    return index.GetIndex();
}

Attribute& Face::getMaterial(Attribute& out) const
{
    if (owner == nullptr)
        throw TracedException("bad_access", "Face::getMaterial");
    // The lookup takes the host index in the low half and nothing above it.
    const auto material = static_cast<std::uint32_t>(static_cast<std::uint16_t>(getMaterialIndex()));
    owner->lookupMaterial(out, material);
    return out;
}

}  // namespace orvanta
