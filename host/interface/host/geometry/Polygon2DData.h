#pragma once

// The host Geometry module's 2D polygon record and the polygon operations on it.
// Arrays live in host memory handles and are indexed from 1; entry 0 of every
// array is zero and not read. Each contour is stored as its vertices followed by
// its first vertex again (the closing coordinate).

#include "host/gsroot/MemoryManager.h"

#include <cstdint>
#include <vector>

namespace Geometry {

/// Error code answered by the operations; 0 means success.
using GSErrCode = std::int32_t;

/// Answer of an operation whose input was not a usable polygon.
constexpr GSErrCode ErrInvalidPolygon = -1;
/// Answer of an operation asked for an edge or contour the record does not hold.
constexpr GSErrCode ErrBadIndex = -2;
/// Answer of an offset whose edge is an arc (only straight edges are moved).
constexpr GSErrCode ErrArcEdge = -3;
/// Answer of an operation whose result could not be made a valid polygon.
constexpr GSErrCode ErrDegenerateResult = -4;
/// Answer when host memory ran out.
constexpr GSErrCode ErrNoMemory = -108;

/// Status bit: the bounding box is up to date.
constexpr std::uint32_t PolyStatusBoxValid = 1;
/// Status bit: the contours are oriented (outline counter-clockwise, holes clockwise).
constexpr std::uint32_t PolyStatusOriented = 2;
/// Status bit: the record has been checked by the framework.
constexpr std::uint32_t PolyStatusChecked = 4;

/// A plan coordinate.
struct Coord2D {
    double x = 0.0;
    double y = 0.0;
};

/// A plan box.
struct Box2DData {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

/// An arc edge: the coordinates where it begins and ends, and its signed angle
/// (positive turns counter-clockwise).
struct PolyArcRec {
    std::int32_t begIndex = 0;
    std::int32_t endIndex = 0;
    double arcAngle = 0.0;
};

/// The host's 2D polygon record.
struct Polygon2DData {
    std::uint32_t status = 0;
    Box2DData boundBox;
    std::int32_t nVertices = 0;   ///< coordinates, closing ones included
    GSHandle vertices = nullptr;  ///< Coord2D[nVertices + 1]
    std::int32_t nArcs = 0;
    GSHandle arcs = nullptr;  ///< PolyArcRec[nArcs + 1]
    std::int32_t nContours = 0;
    GSHandle contourEnds = nullptr;  ///< std::int32_t[nContours + 1]: last coordinate of each contour
    GSHandle vertexIds = nullptr;    ///< std::int32_t[nVertices + 1]
    GSHandle userData = nullptr;     ///< host-private data block
    std::int32_t userDataSize = 0;   ///< entry size of the host-private data block
};

/// The growable array of result records, indexed from 1.
class Polygon2DDataArray {
public:
    Polygon2DDataArray() = default;
    Polygon2DDataArray(const Polygon2DDataArray&) = delete;
    Polygon2DDataArray& operator=(const Polygon2DDataArray&) = delete;
    /// Frees nothing: the caller frees each record with FreePolygon2DData.
    ~Polygon2DDataArray() = default;

    /// The number of records.
    std::int32_t GetSize() const { return static_cast<std::int32_t>(items_.size()); }
    /// The record at the 1-based index.
    Polygon2DData& operator[](std::int32_t index) { return items_.at(static_cast<std::size_t>(index - 1)); }
    /// The record at the 1-based index.
    const Polygon2DData& operator[](std::int32_t index) const { return items_.at(static_cast<std::size_t>(index - 1)); }
    /// Appends a record (its handles travel with it).
    void Push(const Polygon2DData& polygon) { items_.push_back(polygon); }
    /// Forgets every record without freeing it.
    void Clear() { items_.clear(); }

private:
    std::vector<Polygon2DData> items_;
};

/// Sets every count to 0, every handle to null and the status to 0.
void InitPolygon2DData(Polygon2DData* polygon);
/// Computes the plan bounds of the record's coordinates and arcs into box.
GSErrCode GetPolygon2DDataBoundBox(const Polygon2DData& polygon, Box2DData* box);
/// Turns the outline counter-clockwise and the holes clockwise (arcs follow);
/// changed, when given, tells whether any contour was reversed.
GSErrCode OrientPolygon2DData(Polygon2DData* polygon, bool* changed = nullptr);
/// Moves the straight edge from coordinate edgeIndex to edgeIndex + 1 outwards by
/// distance (inwards for a negative one), its neighbours followed along their lines;
/// appends the resulting polygons to results.
GSErrCode OffsetPolygon2DDataEdge(const Polygon2DData& polygon, std::int32_t edgeIndex, double distance,
                                  Polygon2DDataArray* results);
/// Grows the contour (1 = outline) outwards by distance with sharp corners (shrinks
/// it for a negative one); appends the resulting polygons to results.
GSErrCode ResizePolygon2DDataContour(const Polygon2DData& polygon, std::int32_t contourIndex, double distance,
                                     Polygon2DDataArray* results);
/// Appends the polygons of the union of the two records to results.
GSErrCode UnifyPolygon2DData(const Polygon2DData& first, const Polygon2DData& second, Polygon2DDataArray* results);
/// Frees the record's handles and resets it as InitPolygon2DData does.
void FreePolygon2DData(Polygon2DData* polygon);

}  // namespace Geometry
