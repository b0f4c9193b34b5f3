/*
 * Writes an element's 3D model as script statements, one complete body after another. For each
 * body, writeBody emits the vertices, then the edges, then the distinct face normals, then the
 * polygons that refer to them by number, and finally the body statement. Each number a later
 * statement uses is therefore already defined within that body. NormalList collapses parallel
 * normals into one entry, found through a hash grid of unit vectors, and a polygon facing the
 * opposite way uses the negated number. The primitive has no 2D presence: it is never hit and its
 * bounds are the model's.
 */
#include "elements/PrimitiveBody.h"

#include "attributes/AttributeLink.h"
#include "attributes/Finish.h"
#include "attributes/Pen.h"
#include "elements/Body.h"
#include "elements/Edge.h"
#include "elements/Element3D.h"
#include "foundation/DataBufferOut.h"
#include "geometry/Face.h"
#include "geometry/Vector3.h"
#include "parameters/AttributeStatement.h"
#include "elements/ScriptOutput.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace orvanta {

namespace {

constexpr double NormalTolerance = 0.00001;
// Unit normals parallel within the tolerance differ by less than this in
// every component (|a x b| <= sqrt(3) x tolerance), so a grid of this size
// finds every candidate in the cells around a normal.
constexpr double NormalCell = 2.0 * NormalTolerance;
constexpr std::int32_t EdgeStatusFlag = 0x40000;
constexpr std::int32_t PolygonStatusFlags = 0x40042;
constexpr std::int32_t BodyStatusFlags = 0x40020;
constexpr std::int32_t EdgesPerLine = 4;

// The body numbering of a polygon or edge reference: from 1, 0 for none.
std::int32_t fromOne(std::int32_t index)
{
    // INT_MAX marks a missing reference and maps to 0 rather than overflowing to INT_MIN.
    return index == INT_MAX ? 0 : index + 1;
}

// The distinct normals of one body, each polygon's normal given as the
// signed position (from 1) of the first entry parallel to it.
class NormalList {
public:
    // Normalises first, then checks the 27 grid cells around both the unit normal and its
    // opposite. It keeps the earliest parallel entry, so a repeated normal maps to the same number
    // each time. The numbering follows the first face that brings each direction.
    std::int32_t indexOf(const Vector3& normal)
    {
        const Vector3 unit = normal.unit();
        // A zero (or not finite) normal is parallel to nothing: always a new entry.
        const bool searchable =
            std::isfinite(unit.x) && std::isfinite(unit.y) && std::isfinite(unit.z) && !unit.isZero(NormalTolerance);
        std::int32_t found = -1;
        if (searchable)
            for (const Vector3& probe : {unit, unit * -1.0})
                forEachNear(probe, [&](std::int32_t k) {
                    if ((found < 0 || k < found) &&
                        entries[static_cast<std::size_t>(k)].isParallel(unit, NormalTolerance))
                        found = k;
                });
        // A new direction is stored as given, so it also decides the sign for later parallel
        // faces, and it answers a positive number. An unsearchable normal is stored but never put
        // in the grid, so each one gets its own entry.
        if (found < 0) {
            found = static_cast<std::int32_t>(entries.size());
            entries.push_back(unit);
            if (searchable)
                cells[keyOf(unit, 0, 0, 0)].push_back(found);
            return found + 1;
        }
        const Vector3& entry = entries[static_cast<std::size_t>(found)];
        // Parallel but opposite vectors have at least one component product clearly negative. For
        // entry (0, 0, 1) and unit (0, 0, −1) the z product is −1, so the face gets −(found + 1)
        // and reuses the entry reversed.
        const bool same = entry.x * unit.x >= -NormalTolerance && entry.y * unit.y >= -NormalTolerance &&
                          entry.z * unit.z >= -NormalTolerance;
        return same ? found + 1 : -(found + 1);
    }

    const std::vector<Vector3>& getEntries() const { return entries; }

private:
    struct Key {
        std::int64_t x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<std::int64_t>()(key.x * 73856093 ^ key.y * 19349663 ^ key.z * 83492791);
        }
    };

    // floor rather than truncation keeps cells the same size across zero. With a cell of 0.00002,
    // the components −0.00001 and 0.00001 fall in cells −1 and 0.
    static Key keyOf(const Vector3& v, std::int64_t dx, std::int64_t dy, std::int64_t dz)
    {
        return Key{static_cast<std::int64_t>(std::floor(v.x / NormalCell)) + dx,
                   static_cast<std::int64_t>(std::floor(v.y / NormalCell)) + dy,
                   static_cast<std::int64_t>(std::floor(v.z / NormalCell)) + dz};
    }

    template <class Visit>
    void forEachNear(const Vector3& v, Visit visit) const
    {
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto cell = cells.find(keyOf(v, dx, dy, dz));
                    if (cell != cells.end())
                        for (std::int32_t k : cell->second)
                            visit(k);
                }
    }

    std::vector<Vector3> entries;
    std::unordered_map<Key, std::vector<std::int32_t>, KeyHash> cells;
};

// The surface of a face: through the body's lookup when it has one.
Finish surfaceOf(const Face& face)
{
    if (face.getOwner() != nullptr) {
        Finish finish;
        face.getMaterial(finish);
        return finish;
    }
    // Without an owner only the material index is known, narrowed to 16 bits for the link.
    return Finish(AttributeLink(static_cast<std::int16_t>(face.getMaterialIndex()), AttributeType::Finish));
}

void writeBody(DataBufferOut& out, ScriptContext* context, const CadPoint& offset, std::int16_t indent,
               const Body& body, const CadPoint& origin)
{
    const std::int32_t vertexCount = body.getVertexCount();
    for (std::int32_t i = 0; i < vertexCount; ++i) {
        writeScriptTabs(out, indent);
        out << "vert ";
        writeScriptCoordinates3D(out, body.getVertex(i), offset, false);
        out << "\n";
    }

    const std::int32_t edgeCount = body.getEdgeCount();
    for (std::int32_t i = 0; i < edgeCount; ++i) {
        const Edge edge = body.getEdge(i);
        // Without a context no pen or surface statements precede the edges and polygons.
        if (context != nullptr)
            writeAttributeStatement(edge.getPen(), out, *context, indent, 1, true, true);
        std::int32_t status = edge.getStatus();
        if ((status & Edge::VisibleIfContour) == 0)
            status += EdgeStatusFlag;
        writeScriptTabs(out, indent);
        // Vertex positions start at 0 in the body and at 1 in the script. Face references go
        // through fromOne, so a missing side is written as 0.
        out << "edge " << edge.getVertex1() + 1 << ", " << edge.getVertex2() + 1 << ", " << fromOne(edge.getFace1())
            << ", " << fromOne(edge.getFace2()) << ", " << status << "\n";
    }

    const std::int32_t faceCount = body.getFaceCount();
    NormalList normals;
    std::vector<std::int32_t> normalIndex;
    normalIndex.reserve(static_cast<std::size_t>(faceCount));
    // All normals are numbered before any is written, because the vect statements must come before
    // the first pgon that names them, and each pgon needs its face's signed number.
    for (std::int32_t i = 0; i < faceCount; ++i)
        normalIndex.push_back(normals.indexOf(body.getFace(i).getNormal()));
    for (const Vector3& normal : normals.getEntries()) {
        writeScriptTabs(out, indent);
        out << "vect ";
        // Normals go through the point writer with the primitive's own point as the base rather
        // than offset.
        writeScriptCoordinates3D(out, normal.toPoint(), origin, false);
        out << "\n";
    }

    for (std::int32_t i = 0; i < faceCount; ++i) {
        const Face face = body.getFace(i);
        if (context != nullptr)
            writeAttributeStatement(surfaceOf(face), out, *context, indent, 0, true, true);
        const std::int32_t edges = face.getEdgeCount();
        writeScriptTabs(out, indent);
        out << "pgon " << edges << ", " << normalIndex[static_cast<std::size_t>(i)] << ", "
            << (face.getFlags() | PolygonStatusFlags);
        for (std::int32_t k = 0; k < edges; ++k) {
            out << ", ";
            // Edge numbers wrap onto a new line, indented two more, before the 1st, 5th, 9th and
            // later entries, so a face with four edges puts all four on one continuation line.
            if (k % EdgesPerLine == 0) {
                out << "\n";
                writeScriptTabs(out, static_cast<std::int16_t>(indent + 2));
            }
            const std::int32_t entry = body.signedFaceEdge(i, k);
            // The ContourEnd marker is written as 0; every other signed edge number is written as
            // it is.
            out << (entry == Body::Data::ContourEnd ? 0 : entry);
        }
        out << "\n";
    }

    writeScriptTabs(out, indent);
    out << "body " << (body.getStatus() | BodyStatusFlags) << "\n";
}

}  // namespace

PrimitiveBody::PrimitiveBody(std::shared_ptr<Element3D> model, bool has2DScript, bool has3DScript)
    : CadPoint(), Primitive(0, DefaultPen, DefaultLineType, has2DScript, has3DScript), model(std::move(model))
{
}

PrimitiveBody::~PrimitiveBody() = default;

bool PrimitiveBody::hitTest(const CadPoint&, double) const
{
    return false;
}

std::unique_ptr<Cube> PrimitiveBody::getBounds() const
{
    return model ? model->getBounds() : nullptr;
}

void PrimitiveBody::move(const CadPoint& offset)
{
    CadPoint::operator+=(offset);
}

bool PrimitiveBody::writeScript3D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                  std::int16_t indent) const
{
    // A model with no bodies writes nothing and still answers true, the same as a primitive
    // without a 3D script.
    if (!has3DScript() || !model || model->getBodyCount() < 1)
        return true;
    const std::int32_t bodies = model->getBodyCount();
    for (std::int32_t b = 0; b < bodies; ++b)
        writeBody(out, context, offset, indent, model->getBody(b), *this);
    return scriptResult(out);
}

}  // namespace orvanta
