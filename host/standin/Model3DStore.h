#pragma once

// The stand-in host's 3D component store per element (bodies, polygons,
// edges, vertices, vectors, materials) and the modeler's objects of the 3D
// window: its sight and the 3D model exported from it.

#include "standin/RequestHandlers.h"
#include "host/api/GeometryRecords.h"
#include "host/api/Model3DRecords.h"
#include "host/api/RequestRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ModelerAPI {
class Model;
}  // namespace ModelerAPI

namespace API {

class HostProject;

/// Hashes a Guid by its bytes (Guids are random or counted, so any eight of
/// them spread well).
struct GuidRecordHash {
    std::size_t operator()(const GuidRecord& guid) const noexcept
    {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::memcpy(&high, guid.bytes, sizeof high);
        std::memcpy(&low, guid.bytes + sizeof high, sizeof low);
        // Counted Guids differ in their last bytes only: mix both halves.
        return std::hash<std::uint64_t>()(high ^ (low * 0x9E3779B97F4A7C15ULL) ^ (low >> 29));
    }
};

/// A polygon of a stored body: flags, material, its normal (a signed vector
/// number from 1, negative: reversed) and its edge list (signed edge numbers
/// from 1, negative: walked backwards; 0 ends a contour).
struct Polygon3D {
    std::int32_t status = 0;
    std::int16_t material = 0;
    std::int32_t normal = 0;
    std::vector<std::int32_t> edges;
};

/// An edge of a stored body: flags, pen and two vertex numbers (from 1).
struct Edge3D {
    std::int32_t status = 0;
    std::int16_t pen = 0;
    std::int32_t vertex1 = 0;
    std::int32_t vertex2 = 0;
};

/// One body of an element in the component store. Vertices are in the body's
/// own coordinates; transform places them in the model.
struct Body3D {
    std::int32_t status = 0;
    std::int16_t pen = 0;
    std::int16_t material = 0;
    API_Tranmat transform;
    std::vector<API_Coord3D> vertices;
    std::vector<API_Vector3D> vectors;
    std::vector<Edge3D> edges;
    std::vector<Polygon3D> polygons;

    /// A closed box from min to max: 8 vertices, 12 edges, 6 faces with
    /// outward normals (vectors 1 to 6: -z, +z, -y, +x, +y, -x), solid.
    static Body3D box(const API_Coord3D& min, const API_Coord3D& max);
    /// Makes this body the box of box(min, max), reusing its lists' room.
    void makeBox(const API_Coord3D& min, const API_Coord3D& max);
    /// Answers the box spanning the placed vertices (all 0 without vertices).
    API_Box3D getBounds() const;
    /// Answers vertex (from 1) placed by the transformation.
    API_Coord3D placedVertex(std::int32_t number) const;
    /// Answers vector (from 1) turned by the transformation (no offset).
    API_Vector3D placedVector(std::int32_t number) const;
};

/// A 3D material: the surface attribute (type 6) whose record it carries.
struct Material3D {
    std::int32_t surface = 0;
};

/// The 3D data of the open project.
class Model3DStore {
public:
    Model3DStore() = default;
    Model3DStore(const Model3DStore&) = delete;
    Model3DStore& operator=(const Model3DStore&) = delete;

    /// Replaces an element's bodies (an empty list removes the element);
    /// the store numbers bodies from 1 across elements in the order they were
    /// first given.
    void setBodies(const GuidRecord& element, std::vector<Body3D> bodies);
    /// Answers an element's bodies, or null.
    const std::vector<Body3D>* findBodies(const GuidRecord& element) const;
    /// Gives an element without stored bodies the box body the host builds of
    /// its current geometry (none: it has no such body). These bodies are
    /// numbered after the stored ones and are not kept in the project file.
    void setPlacedBody(const GuidRecord& element, std::optional<Body3D> body);
    /// As setPlacedBody with the box body of extent (none: no such body); the
    /// store keeps the extent alone and makes the box when it is read.
    void setPlacedBox(const GuidRecord& element, const std::optional<API_Box3D>& extent);
    /// Answers the elements with their bodies, in store order.
    const std::vector<std::pair<GuidRecord, std::vector<Body3D>>>& getElements() const { return elements; }
    /// The 3D materials, numbered from 1.
    std::vector<Material3D> materials;
    /// Whether the 3D window gives a sight ('GSGT'); true by default.
    bool hasSight = true;
    /// Answers how many sights were handed out.
    std::int32_t getSightCount() const { return sightCount; }
    /// Answers how many models were exported.
    std::int32_t getExportCount() const { return exportCount; }
    /// Removes everything (the settings stay).
    void clear();

    /// 'G3DI': the element's first and last body (its stored ones, else its
    /// placed box); ErrBadId for an unknown element, ErrGeneral for one
    /// without bodies.
    ErrorCode getInfo(const GuidRecord& element, ElemInfo3D& info) const;
    /// 'G3DC': fills the component of record's kind and index; parts count
    /// within the body read last. ErrBadIndex for what the store does not hold.
    ErrorCode readComponent(const HostProject& project, Component3DRecord& record) const;
    /// 'GSGT': a new sight; ErrGeneral when the 3D window is not shown or gives none.
    ErrorCode makeSight(const HostProject& project, std::shared_ptr<Modeler::Sight>& sight);
    /// 'EXPG': fills model with every stored element of the project (bodies
    /// placed, edges with their polygons), the materials and the bounds.
    ErrorCode exportModel(const HostProject& project, ModelerAPI::Model& model);

    /// Replaces the content by the project file's "model3d" section; throws
    /// std::runtime_error naming the bad place.
    void load(const nlohmann::json& section);
    /// Answers the content as the project file's "model3d" section (null when
    /// there is nothing to keep, so the section is left out).
    nlohmann::json save() const;

private:
    // A placed body: given whole, or (body null) the box of extent, made only
    // when it is read, so that a placed part holds no lists of its own.
    struct PlacedBody {
        GuidRecord element;
        API_Box3D extent;
        std::unique_ptr<Body3D> body;
    };

    // The body of a store number (from 1) with nothing else, or null; a box
    // of an extent is made in placedBox, valid until the next one.
    const Body3D* findBody(std::int32_t number) const;
    // The placed entry of an element, added at the end when it has none.
    PlacedBody& placedEntry(const GuidRecord& element);
    // Answers readComponent's body, which parts are read within from then on.
    ErrorCode readBody(Component3DRecord& record) const;
    // Forgets the body read last, after a change that may move or alter it.
    void forgetLastBody() const;
    // Indexes elements and placed anew, after a change that moves entries.
    void reindexElements();
    void reindexPlaced();
    // The store number of each stored element's first body, and one past the
    // last body at the end; made again after a change of the stored bodies.
    const std::vector<std::int32_t>& getFirstBodies() const;

    std::vector<std::pair<GuidRecord, std::vector<Body3D>>> elements;
    std::vector<PlacedBody> placed;
    mutable Body3D placedBox;
    // Where each Guid's (first) entry is in elements and in placed, so that a
    // request for one element does not walk the others.
    std::unordered_map<GuidRecord, std::size_t, GuidRecordHash> elementSlots;
    std::unordered_map<GuidRecord, std::size_t, GuidRecordHash> placedSlots;
    mutable std::vector<std::int32_t> firstBodies;
    mutable bool firstBodiesStale = true;
    // The body read last, with where each of its polygons starts in the run
    // of its polygons' edges and that run, so that a polygon or a polygon
    // edge is answered without walking the polygons before it.
    mutable const Body3D* lastBody = nullptr;
    mutable std::vector<std::int32_t> polygonStarts;
    mutable std::vector<std::int32_t> polygonEdges;
    std::int32_t sightCount = 0;
    std::int32_t exportCount = 0;
};

/// Registers the handlers of the requests this store serves.
void registerModel3DHandlers(RequestHandlers& handlers, HostProject& project);

}  // namespace API
