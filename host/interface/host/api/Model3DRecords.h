#pragma once

// The records of the host's 3D component store (bodies, polygons, polygon
// edges, edges, vertices, vectors, materials), the element's 3D information
// and the requests that read them and export the 3D window's model.

#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "host/api/GeometryRecords.h"
#include "host/api/RequestRecords.h"

#include <cstdint>

namespace ModelerAPI {
class AttributeReader;
class Model;
}  // namespace ModelerAPI

namespace Modeler {
class Sight;
}  // namespace Modeler

namespace API {

/// The kinds of 3D components (API_ComponentHead::typeID).
namespace Component3D {
constexpr std::int32_t Body = 1;
constexpr std::int32_t Polygon = 2;
constexpr std::int32_t PolygonEdge = 3;
constexpr std::int32_t Edge = 4;
constexpr std::int32_t Vertex = 5;
constexpr std::int32_t Vector = 6;
constexpr std::int32_t Material = 7;
}  // namespace Component3D

/// Bits of a body's status word.
constexpr std::int32_t BodySolid = 1;
constexpr std::int32_t BodyVisibleIfContour = 2;
/// Bits of an edge's status word.
constexpr std::int32_t EdgeInvisible = 1;
constexpr std::int32_t EdgeVisibleIfContour = 2;

/// The first and last body (from 1, inclusive) of an element in the 3D
/// component store.
struct ElemInfo3D {
    std::int32_t firstBody = 0;
    std::int32_t lastBody = 0;
};

/// A body: its counts, flags, pen, material, box and transformation.
struct BodyType {
    API_ComponentHead head;
    std::int32_t polygonCount = 0;
    std::int32_t edgeCount = 0;
    std::int32_t vertexCount = 0;
    /// BodySolid | BodyVisibleIfContour.
    std::int32_t status = 0;
    std::int16_t pen = 0;
    std::int16_t material = 0;
    /// The bounding box in single precision: x, y, z minimum, then maximum.
    float box[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    API_Tranmat tranmat;
};

/// One entry of a polygon's edge list: a signed edge index of the body
/// (negative: walked backwards), 0 where a contour ends.
struct PolygonEdgeType {
    API_ComponentHead head;
    std::int32_t edge = 0;
};

/// An edge: its flags, pen and two vertex indices of the body (from 1).
struct EdgeType {
    API_ComponentHead head;
    /// EdgeInvisible | EdgeVisibleIfContour.
    std::int32_t status = 0;
    std::int16_t pen = 0;
    std::int32_t vertex1 = 0;
    std::int32_t vertex2 = 0;
};

/// A normal vector of the body.
struct VectorType {
    API_ComponentHead head;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A material of the 3D model: the surface it renders with.
struct MaterialType {
    API_ComponentHead head;
    /// The surface's attribute record (type code 6).
    Attribute surface;
};

/// One 3D component. The caller sets head (kind and index); the host fills
/// head and the member of that kind. Indices other than a body's or a
/// material's count within the body read last.
struct Component3DRecord {
    API_ComponentHead head;
    BodyType body;
    API_PgonType polygon;
    PolygonEdgeType polygonEdge;
    EdgeType edge;
    API_VertType vertex;
    VectorType vector;
    MaterialType material;
};

/// The 3D window's model export: the sight, the model to fill and the
/// attribute reader.
struct ModelExport {
    Modeler::Sight* sight = nullptr;
    ModelerAPI::Model* model = nullptr;
    ModelerAPI::AttributeReader* reader = nullptr;
};

// 'G3DI' (ElementHeader* in, ElemInfo3D* out): the element's bodies in the
// component store; ErrBadId for an unknown element, ErrGeneral for one
// without bodies.
// 'G3DC' (Component3DRecord* in/out, -): ErrBadIndex for a kind or index the
// store does not hold (or a part read before any body).
// 'GSGT' (std::shared_ptr<Modeler::Sight>* out, -): the 3D window's current
// sight; ErrGeneral when the host has none.
// 'EXPG' (ModelExport* in, -): fills the model from the sight.

}  // namespace API
