/*
 * Copies one host body, read component by component through the host's 3D component request, into
 * a Body::Data. build walks the host polygons in order; addPolygon reads each polygon's normal and
 * its polygon-edge entries, while addEdge and addVertex give host edges and vertices the body's
 * own numbers the first time they are seen and reuse those numbers afterwards. Edge numbers count
 * from 1 and carry a sign for direction; vertex numbers count from 0. Host indices beyond the
 * record's counts go to the index map instead of the arrays. Any failed host read makes build
 * answer false.
 */
#include "elements/Builder.h"

#include "runtime/Host.h"
#include "geometry/CadPoint.h"
#include "geometry/Vector3.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace orvanta {

namespace {

constexpr std::int32_t EdgeKey = API::Component3D::Edge;
constexpr std::int32_t VertexKey = API::Component3D::Vertex;

// The place of a host index (from 1) in numbers; null outside them.
std::int32_t* slotOf(std::vector<std::int32_t>& numbers, std::int32_t hostIndex)
{
    // Place 0 is never used, since host indices start at 1; e.g. with 3 edges the array has 4
    // places and host index 4 gives null.
    return hostIndex > 0 && static_cast<std::size_t>(hostIndex) < numbers.size() ? &numbers[hostIndex] : nullptr;
}

// The number stored for a host index outside the lists, or null.
const std::int32_t* findOutside(const Builder::IndexLink& index, std::int32_t key, std::int32_t hostIndex)
{
    const auto found = index.items.find({key, hostIndex});
    return found != index.items.end() ? &found->second : nullptr;
}

}  // namespace

bool Builder::readComponent(std::int32_t kind, std::int32_t index, API::Component3DRecord& record)
{
    record.head.typeID = kind;
    record.head.index = index;
    return Host::call<Requests::Get3DComponent>(&record) == API::NoError;
}

bool Builder::read(std::int32_t kind, std::int32_t index)
{
    // Only the member matching kind is reset before the read; any unlisted kind is treated as a
    // vector.
    switch (kind) {
    case API::Component3D::Polygon:
        component.polygon = API_PgonType();
        break;
    case API::Component3D::PolygonEdge:
        component.polygonEdge = API::PolygonEdgeType();
        break;
    case API::Component3D::Edge:
        component.edge = API::EdgeType();
        break;
    case API::Component3D::Vertex:
        component.vertex = API_VertType();
        break;
    default:
        component.vector = API::VectorType();
        break;
    }
    return readComponent(kind, index, component);
}

Builder::Builder(const API::BodyType& record, Body::Data& target)
    : record(record), target(target), transform(record.tranmat)
{
}

bool Builder::build()
{
    // A body missing polygons, edges or vertices is not built, and its lists stay as they were.
    if (record.polygonCount == 0 || record.edgeCount == 0 || record.vertexCount == 0)
        return false;
    // Comparing once lets addVertex skip the transform for every vertex of an untransformed body.
    isIdentity = transform == Matrix4x4::identity();
    target.faces = std::make_shared<Body::Data::FaceList>();
    target.edges = std::make_shared<Body::Data::EdgeList>();
    target.vertices = std::make_shared<Body::Data::VertList>();
    // The host's counts are only room to reserve; a negative one reserves none.
    target.faces->items.reserve(static_cast<std::size_t>(std::max(record.polygonCount, 0)));
    target.edges->items.reserve(static_cast<std::size_t>(std::max(record.edgeCount, 0)));
    target.vertices->items.reserve(static_cast<std::size_t>(std::max(record.vertexCount, 0)));
    // The extra place lets host index n sit at position n; zero marks an index not yet seen.
    edgeNumbers.assign(static_cast<std::size_t>(std::max(record.edgeCount, 0)) + 1, 0);
    vertexNumbers.assign(static_cast<std::size_t>(std::max(record.vertexCount, 0)) + 1, 0);
    for (std::int32_t polygon = 1; polygon <= record.polygonCount; ++polygon) {
        if (!addPolygon(polygon))
            return false;
    }
    return true;
}

bool Builder::addPolygon(std::int32_t polygon)
{
    if (!read(API::Component3D::Polygon, polygon))
        return false;
    const API_PgonType pgon = component.polygon;
    // A polygon whose last edge precedes its first has no entries and adds no face.
    if (pgon.lastEdge < pgon.firstEdge)
        return true;
    // The normal is read by the index's magnitude and flipped for a negative index; e.g. -4 reads
    // vector 4 and negates it.
    if (!read(API::Component3D::Vector, std::abs(pgon.normalIndex)))
        return false;
    Vector3 normal(component.vector.x, component.vector.y, component.vector.z);
    if (pgon.normalIndex < 0)
        normal = normal * -1.0;
    // Only this call adds a face: face stays put while its edges are read.
    Face::Data& face = target.faces->items.emplace_back(pgon.id, pgon, normal);
    for (std::int32_t entry = pgon.firstEdge; entry <= pgon.lastEdge; ++entry) {
        if (!read(API::Component3D::PolygonEdge, entry))
            return false;
        // A polygon-edge entry of 0 separates the face's contours.
        if (component.polygonEdge.edge == 0) {
            face.addEdge(Body::Data::ContourEnd);
            continue;
        }
        const std::int32_t edge = addEdge(component.polygonEdge.edge);
        if (edge == Failed)
            return false;
        face.addEdge(edge);
    }
    return true;
}

std::int32_t Builder::addEdge(std::int32_t edge)
{
    const std::int32_t sign = edge < 0 ? -1 : 1;
    const std::int32_t hostIndex = std::abs(edge);
    std::int32_t* const slot = slotOf(edgeNumbers, hostIndex);
    const std::int32_t* const known =
        slot != nullptr ? (*slot != 0 ? slot : nullptr) : findOutside(index, EdgeKey, hostIndex);
    // A known edge keeps its number but takes the sign of this use; e.g. host edge -5, first
    // stored as 3, answers -3.
    if (known != nullptr)
        return std::abs(*known) * sign;
    if (!read(API::Component3D::Edge, hostIndex))
        return Failed;
    const API::EdgeType edgeRecord = component.edge;
    const std::int32_t vertex1 = addVertex(edgeRecord.vertex1);
    if (vertex1 == Failed)
        return Failed;
    const std::int32_t vertex2 = addVertex(edgeRecord.vertex2);
    if (vertex2 == Failed)
        return Failed;
    // New edges are numbered from 1 in order of first use and signed by this use.
    const std::int32_t number = sign * static_cast<std::int32_t>(target.edges->items.size() + 1);
    if (slot != nullptr)
        *slot = number;
    else
        index.items[{EdgeKey, hostIndex}] = number;
    target.edges->items.emplace_back(edgeRecord.status, edgeRecord.pen, vertex1, vertex2);
    return number;
}

std::int32_t Builder::addVertex(std::int32_t vertex)
{
    std::int32_t* const slot = slotOf(vertexNumbers, vertex);
    // The array holds number plus 1 so that 0 can mean unseen; e.g. a stored 1 answers vertex 0.
    if (slot != nullptr && *slot != 0)
        return *slot - 1;
    // The map, which stores numbers without the offset, is consulted only for host indices outside
    // the array.
    if (const std::int32_t* known = slot == nullptr ? findOutside(index, VertexKey, vertex) : nullptr)
        return *known;
    if (!read(API::Component3D::Vertex, vertex))
        return Failed;
    const auto number = static_cast<std::int32_t>(target.vertices->items.size());
    if (slot != nullptr)
        *slot = number + 1;
    else
        index.items[{VertexKey, vertex}] = number;
    CadPoint& point = target.vertices->items.emplace_back(component.vertex.x, component.vertex.y, component.vertex.z);
    // The point is transformed in place after it is added to the list.
    if (!isIdentity)
        point *= transform;
    return number;
}

}  // namespace orvanta
