/*
 * Gives one view of a 3D body, whichever of two sources backs it. The first is a Data built from
 * the host's 3D component record through Builder. The second is a host MeshBody, taken from a
 * modeler element or copied. Each Body accessor checks hostBody first and otherwise reads data. In
 * Data, a face is a list of signed edge entries: entry n names edge n-1, a negative sign means the
 * edge runs from vertex2, and ContourEnd separates the outer contour from holes. The host's
 * indices start at 1, so the host branches add 1 and map a host edge index of 0 to ContourEnd,
 * keeping both sources in one numbering. On top of these accessors, getFacePolygon turns a face
 * into a polygon with holes, and the plane queries intersect edges or gather faces lying in a
 * plane.
 */
#include "elements/Body.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"
#include "attributes/Pen.h"
#include "elements/Builder.h"
#include "elements/FinishLookup.h"
#include "foundation/TracedException.h"
#include "geometry/CadPolygon.h"
#include "geometry/Leveller.h"
#include "geometry/Line.h"
#include "geometry/Plane.h"
#include "geometry/PolyList.h"
#include "geometry/PolyPoint.h"
#include "geometry/Vector3.h"
#include "host/modeler/AttributeIndex.h"
#include "host/modeler/Element.h"
#include "host/modeler/MeshBody.h"
#include "host/modeler/Polygon.h"

#include <cstdlib>
#include <utility>

namespace orvanta {

namespace {

// This one tolerance serves levelling, the hole validity test and duplicate-vertex removal in the
// face polygons.
constexpr double faceTolerance = 0.00001;
// The plane classification that collectPlaneFaces requires of a face's first vertex.
constexpr int onPlane = 4;

// The item of an index, or a TracedException ("out_of_range", message).
template <class Items>
auto& itemAt(const std::shared_ptr<Items>& list, std::int32_t index, const char* message)
{
    // A null list, a negative index and an index at or past the end all throw. Otherwise the
    // result is a reference into the shared list.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->items.size())
        throw TracedException("out_of_range", message);
    return list->items[static_cast<std::size_t>(index)];
}

template <class Items>
std::int32_t sizeOf(const std::shared_ptr<Items>& list)
{
    // A null list counts as empty, so a Data whose build failed reports 0 of everything.
    return list ? static_cast<std::int32_t>(list->items.size()) : 0;
}

// The edge of an index, sharing the body's edge list; a TracedException
// ("out_of_range", message) outside it.
std::shared_ptr<Edge::Data> edgeAt(const Body::Data& data, std::int32_t index, const char* message)
{
    // The aliasing shared_ptr points at one edge but keeps the whole edge list alive, so the Edge
    // stays valid after the Body is gone.
    return std::shared_ptr<Edge::Data>(data.edges, &itemAt(data.edges, index, message));
}

// The stored edge number at a face position (ContourEnd passed as it is); a
// position outside the face throws ("out_of_range", message).
std::int32_t storedEntry(const Body::Data& data, std::int32_t face, std::int32_t position, const char* message)
{
    // The face index is checked first, under its own message; then the position is checked against
    // the face's entry count, which includes contour ends.
    const Face::Data& found = itemAt(data.faces, face, "Body::Data::face");
    if (position < 0 || position >= found.getEdgeCount())
        throw TracedException("out_of_range", message);
    return found.rawEdge(position);
}

// The edge index (from 0) of a signed entry; throws for a contour end.
std::int32_t edgeOfEntry(std::int32_t entry, const char* message)
{
    if (entry == Body::Data::ContourEnd)
        throw TracedException("out_of_range", message);
    // Example: entry -3 and entry 3 both name edge 2; the sign only gives direction.
    return std::abs(entry) - 1;
}

ModelerAPI::Polygon hostPolygon(const ModelerAPI::MeshBody& body, std::int32_t face)
{
    ModelerAPI::Polygon polygon;
    // Host polygon numbers start at 1.
    body.GetPolygon(face + 1, &polygon);
    return polygon;
}

Pen penOf(std::int32_t index)
{
    return Pen(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Pen));
}

}  // namespace

// ---- Body::Data -------------------------------------------------------------

Body::Data::Data(std::int32_t bodyIndex)
{
    API::Component3DRecord component;
    // If the component cannot be read, the lists stay null and the body reads as empty.
    if (!Builder::readComponent(API::Component3D::Body, bodyIndex, component))
        return;
    const API::BodyType record = component.body;
    Builder builder(record, *this);
    // A failed build drops all three lists so that a half-built body also reads as empty. Status,
    // material, pen and bounds are only set after a successful build.
    if (!builder.build()) {
        faces.reset();
        edges.reset();
        vertices.reset();
        return;
    }
    status = record.status;
    material = record.material;
    colour = record.pen;
    bounds = Cube(CadPoint(record.box[0], record.box[1], record.box[2]),
                  CadPoint(record.box[3], record.box[4], record.box[5]));
}

std::int32_t Body::Data::getFaceCount() const
{
    return sizeOf(faces);
}

std::int32_t Body::Data::getEdgeCount() const
{
    return sizeOf(edges);
}

std::int32_t Body::Data::getVertexCount() const
{
    return sizeOf(vertices);
}

Edge Body::Data::edge(std::int32_t index) const
{
    return Edge(edgeAt(*this, index, "Body::Data::edge-A"));
}

Edge Body::Data::faceEdge(std::int32_t face, std::int32_t position) const
{
    const std::int32_t entry = storedEntry(*this, face, position, "Body::Data::edge-B");
    // A contour end has no edge, so it answers a default Edge rather than throwing.
    if (entry == ContourEnd)
        return Edge();
    return Edge(edgeAt(*this, std::abs(entry) - 1, "Body::Data::edge-B"));
}

std::shared_ptr<Edge::Data> Body::Data::faceEdgeData(std::int32_t face, std::int32_t position) const
{
    const std::int32_t entry = storedEntry(*this, face, position, "Body::Data::edge-C");
    if (entry == ContourEnd)
        return nullptr;
    return edgeAt(*this, std::abs(entry) - 1, "Body::Data::edge-C");
}

void Body::Data::linkFaces()
{
    // Faces and their entries are walked from last to first. Each edge takes the first face it
    // meets as face1 and the second as face2; any further face is ignored. Example: an edge used
    // by faces 2 and 5 gets face1 = 5 and face2 = 2.
    for (std::int32_t face = getFaceCount() - 1; face >= 0; --face) {
        const Face::Data& found = faces->items[static_cast<std::size_t>(face)];
        if (!found.edges)
            continue;
        const std::vector<std::int32_t>& entries = found.edges->items;
        for (auto at = entries.rbegin(); at != entries.rend(); ++at) {
            const std::int32_t entry = *at;
            if (entry == ContourEnd)
                continue;
            Edge::Data& edge = itemAt(edges, std::abs(entry) - 1, "Body::Data::edge-C");
            if (edge.face1 == Edge::NoFace)
                edge.face1 = face;
            else if (edge.face2 == Edge::NoFace)
                edge.face2 = face;
        }
    }
}

std::shared_ptr<Face::Data> Body::Data::face(std::int32_t index) const
{
    return std::shared_ptr<Face::Data>(faces, &itemAt(faces, index, "Body::Data::face"));
}

const CadPoint& Body::Data::vertex(std::int32_t index) const
{
    return itemAt(vertices, index, "Body::Data::vertex");
}

CadPoint Body::Data::faceVertex(std::int32_t face, std::int32_t position) const
{
    // This answers vertex1 of the entry's edge whatever the entry's sign. A contour end at this
    // position throws.
    const std::int32_t entry = storedEntry(*this, face, position, "Body::Data::edge-A");
    const Edge::Data& found = itemAt(edges, edgeOfEntry(entry, "Body::Data::edge-A"), "Body::Data::edge-A");
    return vertex(found.vertex1);
}

Line Body::Data::edgeLine(std::int32_t index) const
{
    const Edge::Data& found = itemAt(edges, index, "Body::Data::edgeLine");
    return Line(vertex(found.vertex1), vertex(found.vertex2));
}

Line Body::Data::faceEdgeLine(std::int32_t face, std::int32_t position) const
{
    const std::int32_t entry = storedEntry(*this, face, position, "Body::Data::edge-A");
    const Edge::Data& found = itemAt(edges, edgeOfEntry(entry, "Body::Data::edge-A"), "Body::Data::edge-A");
    return Line(vertex(found.vertex1), vertex(found.vertex2));
}

// ---- Body -------------------------------------------------------------------

Body::Body(std::shared_ptr<Data> data, const FinishLookup* lookup) : data(std::move(data)), finishLookup(lookup) {}

Body::Body(const ModelerAPI::Element& element, std::int32_t index, const FinishLookup* lookup)
    : hostBody(std::make_shared<ModelerAPI::MeshBody>()), finishLookup(lookup)
{
    // The host's body numbers start at 1.
    element.GetMeshBody(index + 1, hostBody.get());
}

Body::Body(const ModelerAPI::MeshBody& body, const FinishLookup* lookup)
    : hostBody(std::make_shared<ModelerAPI::MeshBody>(body)), finishLookup(lookup)
{
}

bool Body::isSolid() const
{
    return hostBody ? hostBody->IsSolidBody() : (data->status & Solid) != 0;
}

bool Body::isVisibleIfContour() const
{
    return hostBody ? hostBody->IsVisibleIfContour() : (data->status & VisibleIfContour) != 0;
}

bool Body::isEmpty() const
{
    return hostBody ? hostBody->GetVertexCount() == 0 : data->isEmpty();
}

std::int32_t Body::getStatus() const
{
    if (!hostBody)
        return data->status;
    // For a host body the status is composed from the two host flags, so it carries no other bits.
    return (hostBody->IsVisibleIfContour() ? VisibleIfContour : 0) + (hostBody->IsSolidBody() ? Solid : 0);
}

std::int32_t Body::getMaterialIndex() const
{
    if (!hostBody)
        return data->material;
    ModelerAPI::AttributeIndex index;
    hostBody->GetMaterialIndex(index);
    return index.GetIndex();
}

Finish Body::getFinish() const
{
    if (finishLookup == nullptr)
        return Finish();
    // Without a lookup the finish is a default Finish. The material index is narrowed to 16 bits
    // for the lookup.
    return finishLookup->findFinish(static_cast<std::int16_t>(getMaterialIndex()));
}

Pen Body::getPen() const
{
    if (!hostBody)
        return penOf(data->colour);
    ModelerAPI::AttributeIndex index;
    hostBody->GetColor(index);
    return penOf(index.GetIndex());
}

std::unique_ptr<Cube> Body::getBounds() const
{
    if (hostBody) {
        Box3D box;
        // A host body's bounds are taken in world coordinates.
        hostBody->GetBounds(&box, ModelerAPI::CoordinateSystem::World);
        return std::make_unique<Cube>(box);
    }
    // A Data body without vertices has no bounds.
    if (data->getVertexCount() == 0)
        return nullptr;
    // Widened from the last vertex as Cube::extend would, axis by axis, without
    // its calls per axis.
    const std::vector<CadPoint>& vertices = data->vertices->items;
    const CadPoint& last = vertices.back();
    double low[3] = {last.getX(), last.getY(), last.getZ()};
    double high[3] = {low[0], low[1], low[2]};
    // Every vertex except the last widens the box, which starts at the last vertex. Example:
    // vertices (0,0,0) and (2,-1,5) start the box at (2,-1,5) and widen it to (0,-1,0)-(2,0,5).
    for (auto vertex = vertices.begin(); vertex != vertices.end() - 1; ++vertex) {
        const double at[3] = {vertex->getX(), vertex->getY(), vertex->getZ()};
        for (int axis = 0; axis < 3; ++axis) {
            if (at[axis] < low[axis])
                low[axis] = at[axis];
            else if (at[axis] > high[axis])
                high[axis] = at[axis];
        }
    }
    return std::make_unique<Cube>(low[0], low[1], low[2], high[0], high[1], high[2]);
}

std::int32_t Body::getVertexCount(std::int32_t face) const
{
    if (face == All)
        return hostBody ? hostBody->GetVertexCount() : data->getVertexCount();
    // For a single face, vertices and edges are both counted as the face's entries, contour ends
    // included.
    return hostBody ? hostPolygon(*hostBody, face).GetEdgeCount()
                    : itemAt(data->faces, face, "Body::Data::face").getEdgeCount();
}

std::int32_t Body::getEdgeCount(std::int32_t face) const
{
    if (face == All)
        return hostBody ? hostBody->GetEdgeCount() : data->getEdgeCount();
    return hostBody ? hostPolygon(*hostBody, face).GetEdgeCount()
                    : itemAt(data->faces, face, "Body::Data::face").getEdgeCount();
}

std::int32_t Body::getFaceCount() const
{
    return hostBody ? hostBody->GetPolygonCount() : data->getFaceCount();
}

Edge Body::getEdge(std::int32_t index) const
{
    return hostBody ? Edge(*hostBody, index) : data->edge(index);
}

Edge Body::getFaceEdge(std::int32_t face, std::int32_t position) const
{
    if (!hostBody)
        return data->faceEdge(face, position);
    const std::int32_t entry = signedFaceEdge(face, position);
    // The host entry has already been mapped through signedFaceEdge, so a contour end gives a
    // default Edge, as in the Data branch.
    return entry == Data::ContourEnd ? Edge() : Edge(*hostBody, std::abs(entry) - 1);
}

Face Body::getFace(std::int32_t index) const
{
    if (hostBody)
        return Face(*hostBody, index, finishLookup);
    // The Data branch checks the range here so that a bad index throws with the message
    // Body::face.
    if (index < 0 || index >= data->getFaceCount())
        throw TracedException("out_of_range", "Body::face");
    return Face(data->face(index), finishLookup);
}

CadPoint Body::getVertex(std::int32_t index) const
{
    if (!hostBody)
        return data->vertex(index);
    ModelerAPI::Vertex vertex;
    // The host's vertex numbers start at 1, and the vertex is read in world coordinates.
    hostBody->GetVertex(index + 1, &vertex, ModelerAPI::CoordinateSystem::World);
    return CadPoint(vertex);
}

CadPoint Body::getFaceVertex(std::int32_t face, std::int32_t position) const
{
    if (!hostBody)
        return data->faceVertex(face, position);
    const std::int32_t entry = signedFaceEdge(face, position);
    return getVertex(Edge(*hostBody, edgeOfEntry(entry, "Body::Data::edge-A")).getVertex1());
}

Vector3 Body::getVector(std::int32_t index) const
{
    // A Data body keeps no vectors and answers a default Vector3.
    if (!hostBody)
        return Vector3();
    ModelerAPI::Vector vector;
    hostBody->GetVector(index, &vector, ModelerAPI::CoordinateSystem::World);
    return Vector3(vector);
}

Line Body::getEdgeLine(std::int32_t index) const
{
    if (!hostBody)
        return data->edgeLine(index);
    return getEdgeLine(Edge(*hostBody, index));
}

Line Body::getFaceEdgeLine(std::int32_t face, std::int32_t position) const
{
    if (!hostBody)
        return data->faceEdgeLine(face, position);
    const std::int32_t entry = signedFaceEdge(face, position);
    return getEdgeLine(Edge(*hostBody, edgeOfEntry(entry, "Body::Data::edge-A")));
}

Line Body::getEdgeLine(const Edge& edge) const
{
    return Line(getVertex(edge.getVertex1()), getVertex(edge.getVertex2()));
}

std::int32_t Body::signedFaceEdge(std::int32_t face, std::int32_t position) const
{
    if (!hostBody)
        return storedEntry(*data, face, position, "Body::Data::edge-A");
    // The host's positions start at 1, and an edge index of 0 marks the end of a contour.
    const std::int32_t entry = hostPolygon(*hostBody, face).GetEdgeIndex(position + 1);
    return entry == 0 ? Data::ContourEnd : entry;
}

void Body::getFacePolygon(std::int32_t face, CadPolygon& polygon, bool level) const
{
    // Entries before the first contour end build the outer contour. Each run after a contour end
    // becomes a hole, finished when the next hole starts or the loop ends. Consecutive contour
    // ends just keep the flag set, and a trailing one adds no hole. Example: entries 1, 2, 3, End,
    // -4, -5, -6 give an outer contour from the vertex1 of edges 0 to 2 and a hole from the
    // vertex2 of edges 3 to 5.
    polygon.reset(true, false);
    const Face found = getFace(face);
    // Holes are judged flat: a face standing upright would collapse in plan.
    const Leveller leveller(found.getNormal(), 0.0, faceTolerance);
    std::unique_ptr<CadPolygon> hole;
    CadPolygon* contour = &polygon;
    bool contourEnded = false;
    const auto finishHole = [&]() {
        if (!hole)
            return;
        // Validity is tested on a levelled copy, but the hole is added unlevelled. A hole that is
        // not valid is dropped.
        CadPolygon flat(*hole);
        leveller.level(flat);
        if (flat.isValid(true, faceTolerance))
            polygon.addHole(hole.release());
        hole.reset();
    };
    const std::int32_t count = found.getEdgeCount();
    for (std::int32_t position = 0; position < count; ++position) {
        const std::int32_t entry = signedFaceEdge(face, position);
        if (entry == Data::ContourEnd) {
            contourEnded = true;
            continue;
        }
        if (contourEnded) {
            finishHole();
            hole = std::make_unique<CadPolygon>(0, 0, true);
            hole->setHole(true);
            contour = hole.get();
            contourEnded = false;
        }
        const Edge edge = getEdge(std::abs(entry) - 1);
        const CadPoint vertex = getVertex(entry < 0 ? edge.getVertex2() : edge.getVertex1());
        // Pushed as they come: a plan test would merge the vertices of an upright face.
        auto point = std::make_unique<PolyPoint>(vertex, 0.0, 0);
        contour->push_back(point.get());
        // The point is released only after push_back returns, so it is freed if push_back throws.
        point.release();
    }
    finishHole();
    // Duplicates are removed only once all contours are built, and levelling comes last, only when
    // asked.
    polygon.removeDuplicateVertices(faceTolerance);
    if (level)
        leveller.level(polygon);
}

std::int32_t Body::intersectEdges(const Plane& plane, List<InterPoint>& collector, double tolerance) const
{
    std::int32_t kept = 0;
    // Every edge of the body is tried, from last to first. Edges the plane does not cross give no
    // point.
    for (std::int32_t index = getEdgeCount(All) - 1; index >= 0; --index) {
        const Line line = getEdgeLine(index);
        std::unique_ptr<InterPoint> point = plane.intersect(line, tolerance);
        if (!point)
            continue;
        // A position along the edge is only computed when the collector wants the position of
        // reference 0.
        if (collector.wantsPosition(0))
            point->refs[0].position = line.getPosition(*point, tolerance);
        // The collector may refuse a point, so only points it accepts are counted.
        if (collector.add(point.release()))
            ++kept;
    }
    return kept;
}

std::int32_t Body::collectPlaneFaces(const Plane& plane, PolyList& polygons, bool level, double tolerance) const
{
    const Leveller leveller(plane.getNormal(), 0.0, faceTolerance);
    std::int32_t appended = 0;
    // A face is taken only when it has entries, when its normal is parallel to the plane's, and
    // when its first vertex lies on the plane. Its polygon is built unlevelled and then levelled
    // with the plane's normal if asked. Faces are visited from last to first, and the list takes
    // ownership of each polygon appended.
    for (std::int32_t face = getFaceCount() - 1; face >= 0; --face) {
        if (getVertexCount(face) == 0)
            continue;
        if (!getFace(face).getNormal().isParallel(plane.getNormal(), tolerance))
            continue;
        if (plane.classify(getFaceVertex(face, 0), tolerance) != onPlane)
            continue;
        auto polygon = std::make_unique<CadPolygon>(0, 0, true);
        getFacePolygon(face, *polygon, false);
        // Duplicate removal can leave a face with no vertices; such a face is skipped and not
        // counted.
        if (polygon->getVertexCount() == 0)
            continue;
        if (level)
            leveller.level(*polygon);
        polygons.push_back(polygon.release());
        ++appended;
    }
    return appended;
}

}  // namespace orvanta
