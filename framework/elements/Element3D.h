#pragma once

// The 3D model of one element: its bodies, read from the host's 3D model of
// the 3D window, from the host's 3D component store, or given as they are.

#include "attributes/Element3DLink.h"
#include "elements/Body.h"
#include "geometry/InterPoint.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModelerAPI {
class Element;
class Model;
}  // namespace ModelerAPI

namespace orvanta {

class Cube;
class FinishLookup;
class Line;
class PlanPort;
class Plane;
class PolyList;

/// The bodies of one element (never changes once made).
class Element3D : public Element3DLink {
public:
    /// The body index meaning every body.
    static constexpr std::int32_t AllBodies = INT_MAX;

    /// The stored bodies of a placed element.
    class BodyDataList {
    public:
        virtual ~BodyDataList() = default;
        std::vector<std::shared_ptr<Body::Data>> items;
    };

    /// The bodies of a placed element, built from the host's 3D component
    /// store with plan (null: the current project's) as the host's current
    /// database. Host errors leave fewer bodies, or none; never throws on them.
    Element3D(const ElementLink& link, PlanPort* plan);
    /// The element of link's model index in a host 3D model; the link takes
    /// that element's Guid.
    Element3D(const Element3DLink& link, const ModelerAPI::Model& model);
    /// A model of the given bodies; default link, no model.
    explicit Element3D(std::shared_ptr<std::vector<Body>> bodies);

    /// Answers whether the model has no body.
    bool isEmpty() const { return getBodyCount() == 0; }
    /// Answers the number of bodies.
    std::int32_t getBodyCount() const;
    /// Answers the body of an index (from 0); throws TracedException
    /// ("out_of_range", "Element3D::body-A" for given bodies, "Element3D::body-B"
    /// for stored ones) outside the model.
    Body getBody(std::int32_t index) const;
    /// Answers a body's vertex count; AllBodies: the sum over every body.
    std::int32_t getVertexCount(std::int32_t body) const;
    /// Answers a body's edge count; AllBodies: the sum over every body.
    std::int32_t getEdgeCount(std::int32_t body) const;
    /// Answers a body's face count; AllBodies: the sum over every body.
    std::int32_t getFaceCount(std::int32_t body) const;
    /// Answers a vertex of a body.
    CadPoint getVertex(std::int32_t body, std::int32_t vertex) const;
    /// Answers an edge of a body.
    Edge getEdge(std::int32_t body, std::int32_t edge) const;
    /// Answers a face of a body.
    Face getFace(std::int32_t body, std::int32_t face) const;
    /// Answers an edge of a body as a line.
    Line getEdgeLine(std::int32_t body, std::int32_t edge) const;
    /// Answers an edge as a line between two vertices of a body.
    Line getEdgeLine(std::int32_t body, const Edge& edge) const;
    /// Answers the union of the bodies' bounds (normalised), or null when no
    /// body has bounds.
    std::unique_ptr<Cube> getBounds() const;
    /// Answers the lookup of the model's surfaces: the proxy's model, else the
    /// Model of the link's project, else the current project's; null when none.
    const FinishLookup* getFinishLookup() const;
    /// Offers every body's edge crossings with plane to collector, last body
    /// first, telling it each body's index; answers how many it kept.
    std::int32_t intersectEdges(const Plane& plane, List<InterPoint>& collector, double tolerance) const;
    /// Appends every body's faces lying in plane; answers how many.
    std::int32_t collectPlaneFaces(const Plane& plane, PolyList& polygons, bool level, double tolerance) const;

    /// Answers the host element (null unless made from a host model).
    const std::shared_ptr<ModelerAPI::Element>& getHostElement() const { return hostElement; }

private:
    // Marks each stored edge with the two highest faces using it.
    void linkFaces();

    std::shared_ptr<ModelerAPI::Element> hostElement;
    std::shared_ptr<BodyDataList> bodies;
    std::shared_ptr<std::vector<Body>> sharedBodies;
};

}  // namespace orvanta
