/*
 * Keeps the 3D bodies of elements and answers the host's 3D requests from them: body counts,
 * single bodies and their polygons, edges, vertices and normals, sights, and a model export.
 * Bodies are numbered across the store from 1: first the stored bodies of each element, in the
 * order the elements were added, then one body per placed entry, which is either a body of its own
 * or a box built from an extent. getFirstBodies caches where each element's numbers start. Reading
 * a Body component indexes that body into lastBody, polygonStarts and polygonEdges, so its
 * Polygon, PolygonEdge, Edge, Vertex and Vector components can only be read after it. Every change
 * to the stored bodies forgets that indexed body. load and save move the content to and from the
 * project file's "model3d" section.
 */
#include "standin/Model3DStore.h"

#include "standin/AttributeTable.h"
#include "standin/HostProject.h"
#include "standin/PartPlacement.h"
#include "host/api/HostRequests.h"
#include "standin/api/RequestParameters.h"
#include "host/modeler/Element.h"
#include "host/modeler/Material.h"
#include "host/modeler/MeshBody.h"
#include "host/modeler/Model.h"
#include "host/modeler/Sight.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace API {

namespace {

using json = nlohmann::json;

// Passed to HostProject::isReachable when exportModel chooses which elements to export.
constexpr std::int32_t FloorPlanType = 1;
// Compared with the current window's typeCode: makeSight only answers while that window has this
// type.
constexpr std::int32_t Model3DType = 4;
// The attribute typeID used to read a material's surface from the project's attributes.
constexpr std::uint8_t SurfaceType = 6;

// The item of a number counted from 1, or null.
template <class Item>
const Item* numbered(const std::vector<Item>& items, std::int32_t number)
{
    // Numbers run from 1 to size: with three items, 3 gives items[2], and 0 or 4 give null.
    if (number < 1 || static_cast<std::size_t>(number) > items.size())
        return nullptr;
    return &items[static_cast<std::size_t>(number - 1)];
}

ModelerAPI::Material toMaterial(const SurfaceRecord& surface)
{
    // The record holds percentages and Material takes fractions, so ambientPc 50 becomes 0.5
    // below.
    ModelerAPI::Material::Data data;
    data.name = surface.head.name;
    data.type = surface.materialType;
    data.ambientReflection = surface.ambientPc / 100.0;
    data.diffuseReflection = surface.diffusePc / 100.0;
    data.specularReflection = surface.specularPc / 100.0;
    data.transparency = surface.transparencyPc / 100.0;
    data.shine = surface.shine / 100.0;
    data.surfaceColor = {surface.surfaceRGB.red, surface.surfaceRGB.green, surface.surfaceRGB.blue};
    return ModelerAPI::Material(data);
}

// ---- The "model3d" section ----

[[noreturn]] void refuse(const std::string& place, const std::string& what)
{
    // The message starts with the section name, then the path inside it, e.g.
    // "model3d.elements[2].bodies[0].transform: expected 12 numbers".
    throw std::runtime_error("model3d" + place + ": " + what);
}

const json& member(const json& object, const char* name, const std::string& place)
{
    if (!object.is_object() || !object.contains(name))
        refuse(place, std::string("missing \"") + name + "\"");
    return object.at(name);
}

std::int32_t integerOf(const json& value, const std::string& place)
{
    if (!value.is_number_integer())
        refuse(place, "expected an integer");
    return value.get<std::int32_t>();
}

std::int32_t optionalInteger(const json& object, const char* name, const std::string& place)
{
    // An absent member reads as 0, so a saved body may leave out status, pen and material.
    return object.contains(name) ? integerOf(object.at(name), place + "." + name) : 0;
}

const json& arrayOf(const json& value, const std::string& place)
{
    if (!value.is_array())
        refuse(place, "expected an array");
    return value;
}

std::vector<double> numbersOf(const json& value, std::size_t count, const std::string& place)
{
    // The count must match exactly: 11 or 13 values for a transform are refused as readily as a
    // non-array.
    if (!value.is_array() || value.size() != count)
        refuse(place, "expected " + std::to_string(count) + " numbers");
    std::vector<double> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number())
            refuse(place + "[" + std::to_string(i) + "]", "expected a number");
        numbers.push_back(value[i].get<double>());
    }
    return numbers;
}

template <class Point>
std::vector<Point> pointsOf(const json& object, const char* name, const std::string& place)
{
    std::vector<Point> points;
    // An absent list gives no points; a present one must hold only triples of numbers.
    if (!object.contains(name))
        return points;
    const json& list = arrayOf(object.at(name), place + "." + name);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::vector<double> xyz = numbersOf(list[i], 3, place + "." + name + "[" + std::to_string(i) + "]");
        points.push_back(Point{xyz[0], xyz[1], xyz[2]});
    }
    return points;
}

template <class Point>
json pointsToJson(const std::vector<Point>& points)
{
    json list = json::array();
    for (const Point& point : points)
        list.push_back({point.x, point.y, point.z});
    return list;
}

Body3D bodyFrom(const json& in, const std::string& place)
{
    if (!in.is_object())
        refuse(place, "expected an object");
    Body3D body;
    body.status = optionalInteger(in, "status", place);
    body.pen = static_cast<std::int16_t>(optionalInteger(in, "pen", place));
    body.material = static_cast<std::int16_t>(optionalInteger(in, "material", place));
    if (in.contains("transform")) {
        // The 12 values fill tmx in order, as a 3-by-4 matrix row by row (see placedVertex).
        const std::vector<double> values = numbersOf(in.at("transform"), 12, place + ".transform");
        std::copy(values.begin(), values.end(), body.transform.tmx);
    }
    body.vertices = pointsOf<API_Coord3D>(in, "vertices", place);
    body.vectors = pointsOf<API_Vector3D>(in, "vectors", place);
    if (in.contains("edges")) {
        const json& list = arrayOf(in.at("edges"), place + ".edges");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = place + ".edges[" + std::to_string(i) + "]";
            Edge3D edge;
            const std::vector<double> ends = numbersOf(member(list[i], "vertices", at), 2, at + ".vertices");
            // Any number is accepted for an edge's ends and truncated to an integer, so 2.9
            // becomes vertex 2.
            edge.vertex1 = static_cast<std::int32_t>(ends[0]);
            edge.vertex2 = static_cast<std::int32_t>(ends[1]);
            edge.status = optionalInteger(list[i], "status", at);
            edge.pen = static_cast<std::int16_t>(optionalInteger(list[i], "pen", at));
            body.edges.push_back(edge);
        }
    }
    if (in.contains("polygons")) {
        const json& list = arrayOf(in.at("polygons"), place + ".polygons");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = place + ".polygons[" + std::to_string(i) + "]";
            Polygon3D polygon;
            polygon.status = optionalInteger(list[i], "status", at);
            polygon.material = static_cast<std::int16_t>(optionalInteger(list[i], "material", at));
            // A polygon's normal and edge list are required; its edges are signed edge numbers,
            // kept as they are.
            polygon.normal = integerOf(member(list[i], "normal", at), at + ".normal");
            const json& edges = arrayOf(member(list[i], "edges", at), at + ".edges");
            for (std::size_t k = 0; k < edges.size(); ++k)
                polygon.edges.push_back(integerOf(edges[k], at + ".edges[" + std::to_string(k) + "]"));
            body.polygons.push_back(polygon);
        }
    }
    return body;
}

json bodyToJson(const Body3D& body)
{
    json out = json::object();
    out["status"] = body.status;
    out["pen"] = body.pen;
    out["material"] = body.material;
    // A transform equal to a default-constructed API_Tranmat is left out; loading then keeps the
    // body's default transform, so the body reads back unchanged.
    const API_Tranmat identity;
    if (!std::equal(std::begin(body.transform.tmx), std::end(body.transform.tmx), std::begin(identity.tmx)))
        out["transform"] = std::vector<double>(std::begin(body.transform.tmx), std::end(body.transform.tmx));
    out["vertices"] = pointsToJson(body.vertices);
    out["vectors"] = pointsToJson(body.vectors);
    json edges = json::array();
    for (const Edge3D& edge : body.edges)
        edges.push_back({{"vertices", {edge.vertex1, edge.vertex2}}, {"status", edge.status}, {"pen", edge.pen}});
    out["edges"] = edges;
    json polygons = json::array();
    for (const Polygon3D& polygon : body.polygons) {
        polygons.push_back({{"status", polygon.status},
                            {"material", polygon.material},
                            {"normal", polygon.normal},
                            {"edges", polygon.edges}});
    }
    out["polygons"] = polygons;
    return out;
}

}  // namespace

// ---- Body3D -----------------------------------------------------------------

Body3D Body3D::box(const API_Coord3D& min, const API_Coord3D& max)
{
    Body3D body;
    body.makeBox(min, max);
    return body;
}

void Body3D::makeBox(const API_Coord3D& min, const API_Coord3D& max)
{
    // Resets every field, so a reused body keeps nothing of its earlier shape.
    status = BodySolid;
    pen = 0;
    material = 0;
    transform = API_Tranmat();
    // Vertices 1-4 at the bottom, 5-8 above them, counter-clockwise from min.
    vertices.assign({{min.x, min.y, min.z},
                     {max.x, min.y, min.z},
                     {max.x, max.y, min.z},
                     {min.x, max.y, min.z},
                     {min.x, min.y, max.z},
                     {max.x, min.y, max.z},
                     {max.x, max.y, max.z},
                     {min.x, max.y, max.z}});
    // Normal 1 points down and 2 up, then 3 to 6 face -y, +x, +y and -x, matching sides 3 to 6
    // below.
    vectors.assign({{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
    // Edges 1-4 bottom, 5-8 top, 9-12 upright.
    static const Edge3D boxEdges[12] = {{0, 0, 1, 2}, {0, 0, 2, 3}, {0, 0, 3, 4}, {0, 0, 4, 1},
                                        {0, 0, 5, 6}, {0, 0, 6, 7}, {0, 0, 7, 8}, {0, 0, 8, 5},
                                        {0, 0, 1, 5}, {0, 0, 2, 6}, {0, 0, 3, 7}, {0, 0, 4, 8}};
    edges.assign(std::begin(boxEdges), std::end(boxEdges));
    // A negative entry walks its edge from the second vertex to the first. Side 3, for example,
    // goes 1→2 (edge 1), 2→6 (edge 10), 6→5 (edge 5 reversed) and 5→1 (edge 9 reversed), round the
    // face at y = min. The bottom lists its edges reversed so that it turns the other way from the
    // top.
    static constexpr std::int32_t sides[6][4] = {{-4, -3, -2, -1}, {5, 6, 7, 8},     {1, 10, -5, -9},
                                                 {2, 11, -6, -10}, {3, 12, -7, -11}, {4, 9, -8, -12}};
    polygons.resize(6);
    for (std::size_t side = 0; side < 6; ++side) {
        Polygon3D& polygon = polygons[side];
        polygon.status = 0;
        polygon.material = 0;
        // Side k uses normal vector k, so each face's normal follows the order of vectors above.
        polygon.normal = static_cast<std::int32_t>(side) + 1;
        polygon.edges.assign(std::begin(sides[side]), std::end(sides[side]));
    }
}

API_Coord3D Body3D::placedVertex(std::int32_t number) const
{
    // An out-of-range number gives a zero point rather than failing.
    const API_Coord3D* vertex = numbered(vertices, number);
    if (vertex == nullptr)
        return {};
    const double* m = transform.tmx;
    // The vertex is rotated by the left 3 columns and moved by column 4 (m[3], m[7], m[11]).
    return {m[0] * vertex->x + m[1] * vertex->y + m[2] * vertex->z + m[3],
            m[4] * vertex->x + m[5] * vertex->y + m[6] * vertex->z + m[7],
            m[8] * vertex->x + m[9] * vertex->y + m[10] * vertex->z + m[11]};
}

API_Vector3D Body3D::placedVector(std::int32_t number) const
{
    const API_Vector3D* vector = numbered(vectors, number);
    if (vector == nullptr)
        return {};
    const double* m = transform.tmx;
    // Only the left 3 columns apply: a direction is turned but not moved.
    return {m[0] * vector->x + m[1] * vector->y + m[2] * vector->z,
            m[4] * vector->x + m[5] * vector->y + m[6] * vector->z,
            m[8] * vector->x + m[9] * vector->y + m[10] * vector->z};
}

API_Box3D Body3D::getBounds() const
{
    API_Box3D box;
    // The box covers the placed vertices; with no vertices it stays a default-constructed
    // API_Box3D.
    for (std::int32_t number = 1; number <= static_cast<std::int32_t>(vertices.size()); ++number) {
        const API_Coord3D point = placedVertex(number);
        if (number == 1) {
            box = {point.x, point.y, point.z, point.x, point.y, point.z};
            continue;
        }
        box.xMin = std::min(box.xMin, point.x);
        box.yMin = std::min(box.yMin, point.y);
        box.zMin = std::min(box.zMin, point.z);
        box.xMax = std::max(box.xMax, point.x);
        box.yMax = std::max(box.yMax, point.y);
        box.zMax = std::max(box.zMax, point.z);
    }
    return box;
}

// ---- Model3DStore -----------------------------------------------------------

void Model3DStore::setBodies(const GuidRecord& element, std::vector<Body3D> bodies)
{
    // Replacing an element's bodies keeps its position, so only the numbering after it shifts.
    const auto slot = elementSlots.find(element);
    if (bodies.empty()) {
        if (slot != elementSlots.end()) {
            // Erasing moves every later element down one place, so all slots are rebuilt.
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(slot->second));
            reindexElements();
        }
    } else if (slot != elementSlots.end()) {
        elements[slot->second].second = std::move(bodies);
    } else {
        elementSlots.emplace(element, elements.size());
        elements.emplace_back(element, std::move(bodies));
    }
    // Body counts may have changed, and lastBody may point into a vector just moved or freed, so
    // both caches are dropped.
    firstBodiesStale = true;
    forgetLastBody();
}

void Model3DStore::setPlacedBody(const GuidRecord& element, std::optional<Body3D> body)
{
    // No body removes the placed entry; later placed entries move down and their body numbers drop
    // by one.
    if (!body.has_value()) {
        if (const auto slot = placedSlots.find(element); slot != placedSlots.end()) {
            placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(slot->second));
            reindexPlaced();
        }
        forgetLastBody();
        return;
    }
    // The entry keeps this body in place of any earlier body or extent.
    placedEntry(element).body = std::make_unique<Body3D>(std::move(*body));
    forgetLastBody();
}

void Model3DStore::setPlacedBox(const GuidRecord& element, const std::optional<API_Box3D>& extent)
{
    if (!extent.has_value()) {
        setPlacedBody(element, std::nullopt);
        return;
    }
    PlacedBody& entry = placedEntry(element);
    entry.extent = *extent;
    // Dropping the body makes findBody build a box from this extent.
    entry.body.reset();
    forgetLastBody();
}

Model3DStore::PlacedBody& Model3DStore::placedEntry(const GuidRecord& element)
{
    // emplace keeps an existing slot, so an element has at most one placed entry; a new one goes
    // at the end.
    const auto [slot, added] = placedSlots.emplace(element, placed.size());
    if (added)
        placed.push_back(PlacedBody{element, API_Box3D{}, nullptr});
    return placed[slot->second];
}

const std::vector<Body3D>* Model3DStore::findBodies(const GuidRecord& element) const
{
    const auto slot = elementSlots.find(element);
    // The pointer is into elements and holds only until the next change to the store.
    return slot == elementSlots.end() ? nullptr : &elements[slot->second].second;
}

void Model3DStore::clear()
{
    elements.clear();
    placed.clear();
    materials.clear();
    elementSlots.clear();
    placedSlots.clear();
    firstBodiesStale = true;
    forgetLastBody();
}

// Drops only the pointer: polygonStarts and polygonEdges stay but are refilled by the next
// readBody.
void Model3DStore::forgetLastBody() const
{
    lastBody = nullptr;
}

void Model3DStore::reindexElements()
{
    elementSlots.clear();
    for (std::size_t i = 0; i < elements.size(); ++i)
        elementSlots.emplace(elements[i].first, i);
    // Positions changed, so each element's first body number must be worked out again.
    firstBodiesStale = true;
}

void Model3DStore::reindexPlaced()
{
    placedSlots.clear();
    for (std::size_t i = 0; i < placed.size(); ++i)
        placedSlots.emplace(placed[i].element, i);
}

const std::vector<std::int32_t>& Model3DStore::getFirstBodies() const
{
    // Holds one start per element plus the number after the last stored body. For elements with 2,
    // 0 and 3 bodies it becomes {1, 3, 3, 6}, and placed bodies start at 6.
    if (firstBodiesStale) {
        firstBodies.clear();
        firstBodies.reserve(elements.size() + 1);
        std::int32_t first = 1;
        for (const auto& entry : elements) {
            firstBodies.push_back(first);
            first += static_cast<std::int32_t>(entry.second.size());
        }
        firstBodies.push_back(first);
        firstBodiesStale = false;
    }
    return firstBodies;
}

const Body3D* Model3DStore::findBody(std::int32_t number) const
{
    if (number < 1)
        return nullptr;
    const std::vector<std::int32_t>& firsts = getFirstBodies();
    const std::int32_t placedFirst = firsts.back();
    // Numbers from firsts.back() on are placed entries, one each: with firsts {1, 3, 3, 6}, number
    // 7 is placed[1].
    if (number >= placedFirst) {
        const auto left = static_cast<std::size_t>(number - placedFirst);
        if (left >= placed.size())
            return nullptr;
        const PlacedBody& entry = placed[left];
        if (entry.body)
            return entry.body.get();
        // Every boxed entry shares placedBox, so the box answered for one entry is rebuilt by the
        // next such lookup.
        placedBox.makeBox({entry.extent.xMin, entry.extent.yMin, entry.extent.zMin},
                          {entry.extent.xMax, entry.extent.yMax, entry.extent.zMax});
        return &placedBox;
    }
    // The last element starting at or before number holds it (elements
    // without bodies start where the next one does).
    const auto after = std::upper_bound(firsts.begin(), firsts.end() - 1, number);
    const auto entry = static_cast<std::size_t>(after - firsts.begin()) - 1;
    return numbered(elements[entry].second, number - firsts[entry] + 1);
}

ErrorCode Model3DStore::getInfo(const GuidRecord& element, ElemInfo3D& info) const
{
    const std::vector<std::int32_t>& firsts = getFirstBodies();
    if (const auto slot = elementSlots.find(element); slot != elementSlots.end()) {
        // An element with no bodies answers lastBody one below firstBody, an empty range.
        info.firstBody = firsts[slot->second];
        info.lastBody = firsts[slot->second + 1] - 1;
        return NoError;
    }
    if (const auto slot = placedSlots.find(element); slot != placedSlots.end()) {
        // Elements are searched first; a placed entry answers its single body number.
        info.firstBody = firsts.back() + static_cast<std::int32_t>(slot->second);
        info.lastBody = info.firstBody;
        return NoError;
    }
    return ErrGeneral;
}

ErrorCode Model3DStore::readBody(Component3DRecord& record) const
{
    const Body3D* body = findBody(record.head.index);
    if (body == nullptr)
        return ErrBadIndex;
    // Noted only once indexed whole: a failure part way leaves no body noted.
    lastBody = nullptr;
    polygonStarts.clear();
    polygonEdges.clear();
    // Flattens the polygons' edge lists into one list numbered from 1, remembering where each
    // polygon starts. For a box this gives starts {1, 5, 9, 13, 17, 21} and 24 entries.
    for (const Polygon3D& polygon : body->polygons) {
        polygonStarts.push_back(static_cast<std::int32_t>(polygonEdges.size()) + 1);
        polygonEdges.insert(polygonEdges.end(), polygon.edges.begin(), polygon.edges.end());
    }
    lastBody = body;
    BodyType& out = record.body;
    out = BodyType();
    out.head = record.head;
    out.polygonCount = static_cast<std::int32_t>(body->polygons.size());
    out.edgeCount = static_cast<std::int32_t>(body->edges.size());
    out.vertexCount = static_cast<std::int32_t>(body->vertices.size());
    out.status = body->status;
    out.pen = body->pen;
    out.material = body->material;
    const API_Box3D box = body->getBounds();
    // The box is reported as floats in the order xMin, yMin, zMin, xMax, yMax, zMax.
    const double corners[6] = {box.xMin, box.yMin, box.zMin, box.xMax, box.yMax, box.zMax};
    for (int i = 0; i < 6; ++i)
        out.box[i] = static_cast<float>(corners[i]);
    out.tranmat = body->transform;
    return NoError;
}

ErrorCode Model3DStore::readComponent(const HostProject& project, Component3DRecord& record) const
{
    const std::int32_t index = record.head.index;
    const std::int32_t kind = record.head.typeID;
    // Materials are read by number alone and need no body read before.
    if (kind == Component3D::Material) {
        const Material3D* material = numbered(materials, index);
        if (material == nullptr)
            return ErrBadIndex;
        clearAttribute(record.material.surface);
        record.material.surface.header.typeID = SurfaceType;
        record.material.surface.header.index = material->surface;
        // The surface attribute comes from the project's attribute table; its error is passed on
        // unchanged.
        const ErrorCode read = project.getAttributes().read(record.material.surface);
        if (read != NoError)
            return read;
        record.material.head = record.head;
        return NoError;
    }
    if (kind == Component3D::Body)
        return readBody(record);
    // Every other kind reads from the body indexed by the last successful Body read, and fails
    // while there is none.
    const Body3D* body = lastBody;
    if (body == nullptr)
        return ErrBadIndex;
    switch (kind) {
    case Component3D::Polygon: {
        const Polygon3D* polygon = numbered(body->polygons, index);
        if (polygon == nullptr)
            return ErrBadIndex;
        record.polygon = API_PgonType();
        record.polygon.head = record.head;
        record.polygon.id = index;
        record.polygon.status = polygon->status;
        record.polygon.material = polygon->material;
        record.polygon.normalIndex = polygon->normal;
        // firstEdge and lastEdge number entries of the PolygonEdge list built by readBody, not
        // edges directly.
        record.polygon.firstEdge = polygonStarts[static_cast<std::size_t>(index - 1)];
        record.polygon.lastEdge = record.polygon.firstEdge + static_cast<std::int32_t>(polygon->edges.size()) - 1;
        return NoError;
    }
    case Component3D::PolygonEdge: {
        const std::int32_t* entry = numbered(polygonEdges, index);
        if (entry == nullptr)
            return ErrBadIndex;
        record.polygonEdge.head = record.head;
        // Each entry is the signed edge number as the polygon lists it.
        record.polygonEdge.edge = *entry;
        return NoError;
    }
    case Component3D::Edge: {
        const Edge3D* edge = numbered(body->edges, index);
        if (edge == nullptr)
            return ErrBadIndex;
        record.edge.head = record.head;
        record.edge.status = edge->status;
        record.edge.pen = edge->pen;
        record.edge.vertex1 = edge->vertex1;
        record.edge.vertex2 = edge->vertex2;
        return NoError;
    }
    case Component3D::Vertex: {
        const API_Coord3D* vertex = numbered(body->vertices, index);
        if (vertex == nullptr)
            return ErrBadIndex;
        record.vertex.head = record.head;
        record.vertex.x = vertex->x;
        record.vertex.y = vertex->y;
        record.vertex.z = vertex->z;
        return NoError;
    }
    case Component3D::Vector: {
        const API_Vector3D* vector = numbered(body->vectors, index);
        if (vector == nullptr)
            return ErrBadIndex;
        record.vector.head = record.head;
        record.vector.x = vector->x;
        record.vector.y = vector->y;
        record.vector.z = vector->z;
        return NoError;
    }
    default:
        return ErrBadIndex;
    }
}

ErrorCode Model3DStore::makeSight(const HostProject& project, std::shared_ptr<Modeler::Sight>& sight)
{
    if (!hasSight || project.getCurrentWindow().typeCode != Model3DType)
        return ErrGeneral;
    // Each sight gets the next number of this store's count, starting at 1.
    sight = std::make_shared<Modeler::Sight>(++sightCount);
    return NoError;
}

ErrorCode Model3DStore::exportModel(const HostProject& project, ModelerAPI::Model& model)
{
    // The count grows on every call, before any check.
    ++exportCount;
    bool hasBounds = false;
    Box3D bounds;
    for (const auto& [guid, bodies] : elements) {
        const HostElement* element = project.findElement(guid);
        // Elements without a project element, or not reachable for FloorPlanType, are skipped with
        // all their bodies.
        if (element == nullptr || !HostProject::isReachable(*element, FloorPlanType, GuidRecord()))
            continue;
        ModelerAPI::Element exported(guid);
        for (const Body3D& body : bodies) {
            ModelerAPI::MeshBody mesh;
            mesh.SetStatus((body.status & BodySolid) != 0, (body.status & BodyVisibleIfContour) != 0);
            mesh.SetAttributes(body.material, body.pen);
            for (std::int32_t number = 1; number <= static_cast<std::int32_t>(body.vertices.size()); ++number) {
                const API_Coord3D point = body.placedVertex(number);
                mesh.AddVertex({point.x, point.y, point.z});
            }
            // Normals turn with the body, as its vertices do.
            for (std::int32_t number = 1; number <= static_cast<std::int32_t>(body.vectors.size()); ++number) {
                const API_Vector3D vector = body.placedVector(number);
                mesh.AddVector({vector.x, vector.y, vector.z});
            }
            // Each edge learns the first two polygons that use it.
            std::vector<std::pair<std::int32_t, std::int32_t>> sides(body.edges.size(), {0, 0});
            for (std::size_t p = 0; p < body.polygons.size(); ++p) {
                const Polygon3D& stored = body.polygons[p];
                ModelerAPI::Polygon polygon;
                // A negative normal means the stored vector turned round: a flipped copy is added
                // to the mesh and the polygon uses the index AddVector answers. A missing vector
                // leaves the plain index.
                std::int32_t normal = std::abs(stored.normal);
                if (stored.normal < 0) {
                    const API_Vector3D* vector = numbered(body.vectors, normal);
                    normal = vector == nullptr ? normal : mesh.AddVector({-vector->x, -vector->y, -vector->z});
                }
                polygon.SetNormalVectorIndex(normal);
                polygon.SetMaterialIndex(stored.material);
                // The polygon's status bits are passed on as three flags: bit 1, bit 2 and bits 16
                // or 32.
                polygon.SetStatus((stored.status & 1) != 0, (stored.status & 2) != 0, (stored.status & 48) != 0);
                for (const std::int32_t edge : stored.edges) {
                    polygon.AddEdge(edge);
                    // For edge 0 the cast wraps to a huge slot, which the test below rejects like
                    // an edge out of range; the polygon still lists that edge.
                    const auto slot = static_cast<std::size_t>(std::abs(edge)) - 1;
                    if (edge == 0 || slot >= sides.size())
                        continue;
                    auto& side = sides[slot];
                    const auto number = static_cast<std::int32_t>(p + 1);
                    if (side.first == 0)
                        side.first = number;
                    else if (side.second == 0 && side.first != number)
                        side.second = number;
                }
                mesh.AddPolygon(polygon);
            }
            for (std::size_t e = 0; e < body.edges.size(); ++e) {
                const Edge3D& stored = body.edges[e];
                ModelerAPI::Edge edge(stored.vertex1, stored.vertex2);
                edge.SetStatus((stored.status & EdgeInvisible) != 0, (stored.status & EdgeVisibleIfContour) != 0);
                edge.SetColor(stored.pen);
                edge.SetPolygons(sides[e].first, sides[e].second);
                mesh.AddEdge(edge);
            }
            if (!body.vertices.empty()) {
                const API_Box3D box = body.getBounds();
                if (!hasBounds) {
                    // Box3D orders its fields xMin, yMin, xMax, yMax, zMin, zMax, unlike
                    // API_Box3D, so each value is placed by name.
                    bounds = {box.xMin, box.yMin, box.xMax, box.yMax, box.zMin, box.zMax};
                    hasBounds = true;
                } else {
                    bounds.xMin = std::min(bounds.xMin, box.xMin);
                    bounds.yMin = std::min(bounds.yMin, box.yMin);
                    bounds.zMin = std::min(bounds.zMin, box.zMin);
                    bounds.xMax = std::max(bounds.xMax, box.xMax);
                    bounds.yMax = std::max(bounds.yMax, box.yMax);
                    bounds.zMax = std::max(bounds.zMax, box.zMax);
                }
            }
            exported.AddMeshBody(mesh);
        }
        model.AddElement(exported);
    }
    if (hasBounds)
        model.SetBounds(bounds);
    // Materials are added in store order so that their mesh indices match the numbers bodies use;
    // a surface that cannot be read adds a default material to keep that order.
    for (const Material3D& material : materials) {
        Attribute record;
        clearAttribute(record);
        record.header.typeID = SurfaceType;
        record.header.index = material.surface;
        if (project.getAttributes().read(record) == NoError)
            model.AddMaterial(toMaterial(record.surface));
        else
            model.AddMaterial(ModelerAPI::Material());
    }
    return NoError;
}

void Model3DStore::load(const nlohmann::json& section)
{
    if (!section.is_object())
        refuse("", "expected an object");
    // Everything is read into locals first, so a refused section throws before the store is
    // touched.
    std::vector<std::pair<GuidRecord, std::vector<Body3D>>> loadedElements;
    std::vector<Material3D> loadedMaterials;
    if (section.contains("materials")) {
        const json& list = arrayOf(section.at("materials"), ".materials");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = ".materials[" + std::to_string(i) + "]";
            loadedMaterials.push_back(Material3D{integerOf(member(list[i], "surface", at), at + ".surface")});
        }
    }
    if (section.contains("elements")) {
        const json& list = arrayOf(section.at("elements"), ".elements");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = ".elements[" + std::to_string(i) + "]";
            const json& guidText = member(list[i], "element", at);
            GuidRecord guid;
            if (!guidText.is_string() || !parseGuid(guidText.get<std::string>(), &guid))
                refuse(at + ".element", "expected a Guid");
            const json& bodyList = arrayOf(member(list[i], "bodies", at), at + ".bodies");
            std::vector<Body3D> bodies;
            for (std::size_t k = 0; k < bodyList.size(); ++k)
                bodies.push_back(bodyFrom(bodyList[k], at + ".bodies[" + std::to_string(k) + "]"));
            loadedElements.emplace_back(guid, std::move(bodies));
        }
    }
    elements = std::move(loadedElements);
    materials = std::move(loadedMaterials);
    // Rebuilding the slots also marks the first body numbers stale; placed entries are left as
    // they are.
    reindexElements();
    forgetLastBody();
}

nlohmann::json Model3DStore::save() const
{
    // null tells the caller to leave the section out, as LibraryStore::save does.
    if (elements.empty() && materials.empty())
        return nullptr;
    json out = json::object();
    json materialList = json::array();
    for (const Material3D& material : materials)
        materialList.push_back({{"surface", material.surface}});
    out["materials"] = materialList;
    json elementList = json::array();
    for (const auto& [guid, bodies] : elements) {
        json bodyList = json::array();
        for (const Body3D& body : bodies)
            bodyList.push_back(bodyToJson(body));
        // Each element is saved under its Guid text with its bodies in order, so load brings back
        // the same numbering.
        elementList.push_back({{"element", guidText(guid)}, {"bodies", bodyList}});
    }
    out["elements"] = elementList;
    return out;
}

void registerModel3DHandlers(RequestHandlers& handlers, HostProject& project)
{
    StoreHandlers<Model3DStore> model3D(handlers, [&project]() -> Model3DStore& { return project.getModel3D(); });
    model3D.on<Requests::Get3DInfo>([&project](Model3DStore& store, void* parameter1, void* parameter2) -> ErrorCode {
        const auto* header = Requests::first<Requests::Get3DInfo>(parameter1);
        auto* info = Requests::second<Requests::Get3DInfo>(parameter2);
        if (header == nullptr || info == nullptr)
            return ErrBadParameters;
        // Only elements of the current project view are answered.
        const HostElement* element = project.findInCurrent(header->guid);
        if (element == nullptr)
            return ErrBadId;
        // A placed part without stored bodies is the box of its current geometry.
        store.setPlacedBox(header->guid,
                           store.findBodies(header->guid) == nullptr ? placedBox3DOf(project, *element) : std::nullopt);
        return store.getInfo(header->guid, *info);
    });
    // Asked for every part of every body: answered without a context to make.
    handlers.on<Requests::Get3DComponent>(RequestHandlers::Answer([&project](void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::Get3DComponent>(parameter1);
        return record == nullptr ? ErrBadParameters : project.getModel3D().readComponent(project, *record);
    }));
    model3D.on<Requests::GetSight>([&project](Model3DStore& store, void* parameter1, void*) -> ErrorCode {
        auto* sight = static_cast<std::shared_ptr<Modeler::Sight>*>(parameter1);
        return sight == nullptr ? ErrBadParameters : store.makeSight(project, *sight);
    });
    model3D.on<Requests::ExportModel>([&project](Model3DStore& store, void* parameter1, void*) -> ErrorCode {
        const auto* request = Requests::first<Requests::ExportModel>(parameter1);
        // A sight must be given, though only the model is used for the export.
        return request == nullptr || request->sight == nullptr || request->model == nullptr
                   ? ErrBadParameters
                   : store.exportModel(project, *request->model);
    });
}

}  // namespace API
