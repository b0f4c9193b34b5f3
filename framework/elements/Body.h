#pragma once

// One body of an element's 3D model: read live from a host mesh body, or
// from a stored copy built once from the host's 3D component store. Vertex,
// edge and face numbers count from 0; the host's count from 1.

#include "elements/Edge.h"
#include "geometry/CadPoint.h"
#include "geometry/Cube.h"
#include "geometry/Face.h"

#include "geometry/InterPoint.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModelerAPI {
class Element;
class MeshBody;
}  // namespace ModelerAPI

namespace orvanta {

class CadPolygon;
class Finish;
class FinishLookup;
class Line;
class Pen;
class Plane;
class PolyList;
class Vector3;

/// One body of a 3D model (a value object; copies share the source).
class Body {
public:
    /// An index meaning every vertex or edge of the body.
    static constexpr std::int32_t All = INT_MAX;
    /// Status bits of a stored body.
    static constexpr std::int32_t Solid = 1;
    static constexpr std::int32_t VisibleIfContour = 2;

    /// The stored form of a body. Copies share the three lists.
    class Data {
    public:
        /// The faces in host polygon order (polygons without edges left out),
        /// held in one block: a Face of the body shares the list.
        class FaceList {
        public:
            virtual ~FaceList() = default;
            std::vector<Face::Data> items;
        };
        /// The edges in order of first use, held in one block: an Edge of
        /// the body shares the list.
        class EdgeList {
        public:
            virtual ~EdgeList() = default;
            std::vector<Edge::Data> items;
        };
        /// The vertices in order of first use (model coordinates).
        class VertList {
        public:
            virtual ~VertList() = default;
            std::vector<CadPoint> items;
        };

        /// The contour-end entry of a face's edge list.
        static constexpr std::int32_t ContourEnd = Face::Data::missingEdge;

        /// An empty body: default bounds, no lists, status, colour and material 0.
        Data() = default;
        /// Builds the body of an index (from 1) of the host's 3D component
        /// store; a body the host cannot give whole stays empty. Never throws
        /// on a host error.
        explicit Data(std::int32_t bodyIndex);

        /// Answers whether the body has no face list.
        bool isEmpty() const { return !faces; }
        /// Answers the number of faces, edges or vertices (0 without lists).
        std::int32_t getFaceCount() const;
        std::int32_t getEdgeCount() const;
        std::int32_t getVertexCount() const;

        /// Answers the stored edge of an index; throws TracedException
        /// ("out_of_range", "Body::Data::edge-A") outside the list.
        Edge edge(std::int32_t index) const;
        /// Answers the edge at a position of a face; an empty Edge at a contour
        /// end; throws ("out_of_range", "Body::Data::edge-B") for a position
        /// outside the face or an entry outside the edge list, and
        /// ("out_of_range", "Body::Data::face") for a face it does not hold.
        Edge faceEdge(std::int32_t face, std::int32_t position) const;
        /// Answers the shared edge data at a position of a face; null at a
        /// contour end; throws as faceEdge, with "Body::Data::edge-C".
        std::shared_ptr<Edge::Data> faceEdgeData(std::int32_t face, std::int32_t position) const;
        /// Marks each edge with the two highest faces using it; throws as
        /// faceEdgeData for a face naming an edge the body does not hold.
        void linkFaces();
        /// Answers the shared face data; throws ("out_of_range", "Body::Data::face").
        std::shared_ptr<Face::Data> face(std::int32_t index) const;
        /// Answers the stored vertex; throws ("out_of_range", "Body::Data::vertex").
        const CadPoint& vertex(std::int32_t index) const;
        /// Answers the first vertex of the face's edge at a position; a
        /// position outside the face or a contour end throws ("out_of_range",
        /// "Body::Data::edge-A").
        CadPoint faceVertex(std::int32_t face, std::int32_t position) const;
        /// Answers the line between the edge's vertices; throws ("out_of_range",
        /// "Body::Data::edgeLine").
        Line edgeLine(std::int32_t index) const;
        /// Answers the line of the face's edge at a position; a position
        /// outside the face or a contour end throws ("out_of_range",
        /// "Body::Data::edge-A").
        Line faceEdgeLine(std::int32_t face, std::int32_t position) const;

        Cube bounds;
        std::shared_ptr<FaceList> faces;
        std::shared_ptr<EdgeList> edges;
        std::shared_ptr<VertList> vertices;
        /// Solid | VisibleIfContour.
        std::int32_t status = 0;
        std::int16_t colour = 0;
        std::int16_t material = 0;
    };

    /// A stored body; lookup (not owned, may be null) gives its surfaces.
    Body(std::shared_ptr<Data> data, const FinishLookup* lookup);
    /// The mesh body of an index (from 0) of a host element.
    Body(const ModelerAPI::Element& element, std::int32_t index, const FinishLookup* lookup);
    /// A copy of a host mesh body.
    Body(const ModelerAPI::MeshBody& body, const FinishLookup* lookup);

    /// Answers whether the body is a closed solid.
    bool isSolid() const;
    /// Answers whether the body is drawn only where it forms a contour.
    bool isVisibleIfContour() const;
    /// Answers whether the body has nothing: no vertices (host) or no face list.
    bool isEmpty() const;
    /// Answers the status word (Solid | VisibleIfContour).
    std::int32_t getStatus() const;
    /// Answers the body's 3D material index.
    std::int32_t getMaterialIndex() const;
    /// Answers the surface of the body's material (a default surface without lookup).
    Finish getFinish() const;
    /// Answers the body's pen.
    Pen getPen() const;
    /// Answers the box spanning the body, or null (stored body without vertices).
    std::unique_ptr<Cube> getBounds() const;
    /// All: the body's vertex count; else the edge count of that face.
    std::int32_t getVertexCount(std::int32_t face = All) const;
    /// All: the body's edge count; else the edge count of that face.
    std::int32_t getEdgeCount(std::int32_t face = All) const;
    /// Answers the number of faces.
    std::int32_t getFaceCount() const;
    /// Answers the edge of an index.
    Edge getEdge(std::int32_t index) const;
    /// Answers the edge at a position of a face (empty at a stored contour end).
    Edge getFaceEdge(std::int32_t face, std::int32_t position) const;
    /// Answers the face of an index; a stored body throws ("out_of_range",
    /// "Body::face") outside its faces.
    Face getFace(std::int32_t index) const;
    /// Answers the vertex of an index.
    CadPoint getVertex(std::int32_t index) const;
    /// Answers the first vertex of the face's edge at a position.
    CadPoint getFaceVertex(std::int32_t face, std::int32_t position) const;
    /// Answers a host vector (its index passed as it is); zero for a stored body.
    Vector3 getVector(std::int32_t index) const;
    /// Answers the edge of an index as a line from its first to its second vertex.
    Line getEdgeLine(std::int32_t index) const;
    /// Answers the line of the face's edge at a position.
    Line getFaceEdgeLine(std::int32_t face, std::int32_t position) const;
    /// Answers an edge of this body as a line; throws TracedException
    /// ("bad_access", "Edge::data") for an empty edge.
    Line getEdgeLine(const Edge& edge) const;
    /// Makes polygon the face's outline with its valid holes (duplicate
    /// vertices removed); level turns it so that the face's normal points up.
    void getFacePolygon(std::int32_t face, CadPolygon& polygon, bool level) const;
    /// Offers each edge's crossing with plane, last edge first, to collector;
    /// answers how many it kept.
    std::int32_t intersectEdges(const Plane& plane, List<InterPoint>& collector, double tolerance) const;
    /// Appends the faces lying in plane, last first, as polygons (levelled by
    /// the plane when level is set); answers how many were appended.
    std::int32_t collectPlaneFaces(const Plane& plane, PolyList& polygons, bool level, double tolerance) const;

    /// Answers the stored data (null for a host body).
    const std::shared_ptr<Data>& getData() const { return data; }
    /// Answers the host mesh body (null for a stored body).
    const std::shared_ptr<ModelerAPI::MeshBody>& getHostBody() const { return hostBody; }
    /// Answers the surface lookup (may be null).
    const FinishLookup* getFinishLookup() const { return finishLookup; }
    /// Answers the signed edge number (from 1, negative when the face runs
    /// the edge backwards) at a face position; Data::ContourEnd at a contour end.
    std::int32_t signedFaceEdge(std::int32_t face, std::int32_t position) const;

private:
    std::shared_ptr<ModelerAPI::MeshBody> hostBody;
    std::shared_ptr<Data> data;
    const FinishLookup* finishLookup = nullptr;
};

}  // namespace orvanta
