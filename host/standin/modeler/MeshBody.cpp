/*
 * MeshBody stores vertices, vectors, polygons and edges in separate lists, each numbered from 1.
 * Every Add call returns the number of the item it appended, and each Get call copies that item
 * out or throws std::out_of_range. The coordinate system arguments are ignored, so reads return
 * items exactly as stored. The status and attribute setters only record their values.
 */
#include "host/modeler/MeshBody.h"

#include <algorithm>
#include <stdexcept>

namespace ModelerAPI {

namespace {

template <class Item>
const Item& itemAt(const std::vector<Item>& items, std::int32_t index, const char* operation)
{
    // The range is checked before the output pointer, so a bad index throws even when nothing
    // would be written.
    if (index < 1 || static_cast<std::size_t>(index) > items.size())
        throw std::out_of_range(operation);
    return items[static_cast<std::size_t>(index - 1)];
}

template <class Item>
std::int32_t append(std::vector<Item>& items, const Item& item)
{
    items.push_back(item);
    // The new size is the 1-based number of the item just pushed, so the first item gets 1.
    return static_cast<std::int32_t>(items.size());
}

}  // namespace

std::int32_t MeshBody::GetVertexCount() const
{
    return static_cast<std::int32_t>(vertices.size());
}

void MeshBody::GetVertex(std::int32_t index, Vertex* vertex, CoordinateSystem) const
{
    const Vertex& found = itemAt(vertices, index, "MeshBody::GetVertex");
    if (vertex != nullptr)
        *vertex = found;
}

std::int32_t MeshBody::GetVectorCount() const
{
    return static_cast<std::int32_t>(vectors.size());
}

void MeshBody::GetVector(std::int32_t index, Vector* vector, CoordinateSystem) const
{
    const Vector& found = itemAt(vectors, index, "MeshBody::GetVector");
    if (vector != nullptr)
        *vector = found;
}

std::int32_t MeshBody::GetPolygonCount() const
{
    return static_cast<std::int32_t>(polygons.size());
}

void MeshBody::GetPolygon(std::int32_t index, Polygon* polygon) const
{
    const Polygon& found = itemAt(polygons, index, "MeshBody::GetPolygon");
    if (polygon != nullptr)
        *polygon = found;
}

std::int32_t MeshBody::GetEdgeCount() const
{
    return static_cast<std::int32_t>(edges.size());
}

void MeshBody::GetEdge(std::int32_t index, Edge* edge) const
{
    const Edge& found = itemAt(edges, index, "MeshBody::GetEdge");
    if (edge != nullptr)
        *edge = found;
}

void MeshBody::GetBounds(Box3D* box, CoordinateSystem) const
{
    if (box == nullptr)
        return;
    *box = Box3D();
    // With no vertices the loop never runs and the box stays default-constructed.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // The first vertex seeds every bound and later ones only widen them, so vertices (1,2,3)
        // and (-1,5,0) give x from -1 to 1, y from 2 to 5 and z from 0 to 3.
        if (i == 0) {
            *box = Box3D{v.x, v.y, v.x, v.y, v.z, v.z};
            continue;
        }
        box->xMin = std::min(box->xMin, v.x);
        box->yMin = std::min(box->yMin, v.y);
        box->zMin = std::min(box->zMin, v.z);
        box->xMax = std::max(box->xMax, v.x);
        box->yMax = std::max(box->yMax, v.y);
        box->zMax = std::max(box->zMax, v.z);
    }
}

std::int32_t MeshBody::AddEdge(const Edge& edge)
{
    return append(edges, edge);
}

void MeshBody::SetStatus(bool isSolid, bool isVisibleIfContour)
{
    solid = isSolid;
    visibleIfContour = isVisibleIfContour;
}

void MeshBody::SetAttributes(std::int32_t materialIndex, std::int32_t penIndex)
{
    material = materialIndex;
    pen = penIndex;
}

std::int32_t MeshBody::AddVertex(const Vertex& vertex)
{
    return append(vertices, vertex);
}

std::int32_t MeshBody::AddVector(const Vector& vector)
{
    return append(vectors, vector);
}

std::int32_t MeshBody::AddPolygon(const Polygon& polygon)
{
    return append(polygons, polygon);
}

}  // namespace ModelerAPI
