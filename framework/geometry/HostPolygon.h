#pragma once

// Conversions between CadPolygon and the host Geometry module's 2D polygon record,
// and the host's polygon operations on it.

#include <cstdint>

#include "host/geometry/Polygon2DData.h"

namespace orvanta {

class CadPolygon;
class PolyList;

/// Fills the record from the polygon (outline counter-clockwise, holes clockwise,
/// tags as vertex ids, z dropped); the caller frees it with Geometry::FreePolygon2DData.
/// Answers false, leaving the record empty, for a polygon without vertices. Throws
/// TracedException "bad_alloc" when host memory runs out.
bool toPolygon2DData(const CadPolygon& polygon, Geometry::Polygon2DData& record);
/// Rebuilds the polygon's vertices from the record (its holes are kept and the record's
/// holes added; every vertex at z 0); answers whether the result is a valid polygon.
bool fromPolygon2DData(const Geometry::Polygon2DData& record, CadPolygon& polygon);
/// Appends the polygons the host makes by moving the edge that ends at the vertex of
/// the contour (0 outline, k hole k-1) by the distance; answers whether the list holds
/// any polygon afterwards. Throws TracedException "out_of_range" for a bad contour.
bool offsetEdge(const CadPolygon& polygon, PolyList& result, int32_t vertex, double distance, int32_t contour);
/// Appends the polygons the host makes by resizing the outline by the distance;
/// answers whether the list holds any polygon afterwards.
bool resize(const CadPolygon& polygon, PolyList& result, double distance);
/// Appends the polygons of the union of both polygons; answers whether the list holds
/// any polygon afterwards.
bool unify(const CadPolygon& polygon, const CadPolygon& other, PolyList& result);

}  // namespace orvanta
