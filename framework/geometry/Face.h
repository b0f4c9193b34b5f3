#pragma once

#include "geometry/CadPoint.h"
#include "geometry/SimpleFace.h"
#include "geometry/Vector3.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

struct API_PgonType;

namespace ModelerAPI {
class MeshBody;
class Polygon;
}  // namespace ModelerAPI

namespace orvanta {

class Attribute;
class MaterialSource;

/// One polygon of a 3D body, read live from a host mesh body or from a stored
/// copy. Positions count from 0; the host's count from 1.
class Face {
public:
    /// The stored form of a face.
    class Data {
    public:
        /// Holder of the signed edge references (body edge numbers from 1,
        /// negative when run backwards, INT_MAX for a missing edge).
        class EdgeList {
        public:
            /// Destroys the EdgeList.
            virtual ~EdgeList() = default;
            /// The edge references in the face's order.
            std::vector<std::int32_t> items;
        };
        /// Holder of the convex parts.
        class FacetList {
        public:
            /// Destroys the FacetList.
            virtual ~FacetList() = default;
            /// The convex parts in the face's order.
            std::vector<std::shared_ptr<SimpleFace>> items;
        };

        /// Reference of an edge that is not there.
        static constexpr std::int32_t missingEdge = INT_MAX;

        /// Copies id, flags and material of the record; room for its edges.
        Data(std::int32_t id, const API_PgonType& polygon, const Vector3& normal);
        /// Destroys the Data.
        virtual ~Data() = default;

        /// Appends a signed edge reference.
        void addEdge(std::int32_t reference);
        /// Appends a convex part, making the facet list on the first.
        void addFacet(std::shared_ptr<SimpleFace> facet);
        /// Reverses the order of the edge references (signs unchanged).
        void reverseEdges();
        /// Answers the number of edges.
        std::int32_t getEdgeCount() const;
        /// The reference when isSigned or missing, else |reference| - 1; throws
        /// TracedException ("out_of_range", "Face::Data::edge") outside the list.
        std::int32_t edge(std::int32_t position, bool isSigned) const;
        /// The raw stored reference; same check as edge.
        std::int32_t rawEdge(std::int32_t position) const;
        /// Answers the number of facets.
        std::int32_t getFacetCount() const;
        /// A copy of the convex part; throws ("out_of_range", "Face::Data::facet").
        SimpleFace facet(std::int32_t index) const;

        /// The face's normal.
        Vector3 normal;
        /// The signed edge references; never null.
        std::shared_ptr<EdgeList> edges;
        /// The convex parts; null until the first is added.
        std::shared_ptr<FacetList> facets;
        /// The host polygon's id.
        std::int32_t id;
        /// The host's status bits (invisibleFlag, visibleIfContourFlag, complexFlags).
        std::int32_t flags;
        /// The host's material index.
        std::int16_t material;
    };

    /// Flag bits of a face.
    static constexpr std::int32_t invisibleFlag = 1;
    /// The face is drawn only as a contour.
    static constexpr std::int32_t visibleIfContourFlag = 2;
    /// Either bit: the face is complex (not one convex polygon).
    static constexpr std::int32_t complexFlags = 48;

    /// A stored face.
    Face(std::shared_ptr<Data> data, const MaterialSource* owner);
    /// The host face of a polygon index (from 0) of the body.
    Face(const ModelerAPI::MeshBody& body, std::int32_t index, const MaterialSource* owner);
    /// A copy of other.
    Face(const Face& other) = default;
    /// Takes other's value; answers this one.
    Face& operator=(const Face& other) = default;
    /// Destroys the Face.
    virtual ~Face() = default;

    /// Answers the face's normal.
    const Vector3& getNormal() const;
    /// Answers the number of edges.
    std::int32_t getEdgeCount() const;
    /// The edge of a position: host faces the edge index from 0; stored faces
    /// as Data::edge.
    std::int32_t edge(std::int32_t position, bool isSigned) const;
    /// The number of positions whose edge value is 0.
    std::int32_t countEdgesNumberedZero() const;
    /// Answers the number of facets.
    std::int32_t getFacetCount() const;
    /// The convex part of an index; stored faces throw ("out_of_range",
    /// "Face::Data::facet") outside the list.
    SimpleFace facet(std::int32_t index) const;
    /// Answers whether the face is never drawn.
    bool isInvisible() const;
    /// Answers whether the face is drawn only as a contour.
    bool isVisibleIfContour() const;
    /// Answers whether the face is complex (not one convex polygon).
    bool isComplex() const;
    /// Stored flags as kept; host flags 1 invisible + 2 visible if contour + 48 complex.
    std::int32_t getFlags() const;
    /// The host's texture coordinate (u, v, 0) of the vertex; (0, 0, 0) for a stored face.
    CadPoint getTextureCoordinate(const CadPoint& vertex) const;
    /// The material index: the host polygon's, or the stored one widened with its sign.
    std::int32_t getMaterialIndex() const;
    /// Fills out from the owner with the surface of the material index, narrowed
    /// to 16 bits; answers out. Throws TracedException ("bad_access",
    /// "Face::getMaterial") when the face has no owner.
    Attribute& getMaterial(Attribute& out) const;
    /// The body's material source.
    const MaterialSource* getOwner() const { return owner; }

private:
    std::shared_ptr<ModelerAPI::Polygon> polygon;
    Vector3 normal;
    std::shared_ptr<Data> data;
    const MaterialSource* owner;
};

}  // namespace orvanta
