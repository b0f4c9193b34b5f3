#pragma once

// Small builders of CadPolygons for the polygon tests.

#include <array>
#include <initializer_list>

#include "geometry/CadPolygon.h"
#include "geometry/PolyList.h"

namespace polygontest {

/// A plan vertex: x, y and the arc angle of the edge that ends at it.
struct Vertex {
    double x;
    double y;
    double arcAngle = 0.0;
};

/// A polygon through the vertices, in order, at z 0 and with tag 0.
inline orvanta::CadPolygon makePolygon(std::initializer_list<Vertex> vertices, bool closed = true)
{
    orvanta::CadPolygon polygon(static_cast<std::int32_t>(vertices.size()), 0, closed);
    for (const Vertex& vertex : vertices)
        polygon.push_back(new orvanta::PolyPoint(orvanta::CadPoint(vertex.x, vertex.y, 0.0), vertex.arcAngle, 0));
    return polygon;
}

/// The counter-clockwise rectangle from (x0, y0) to (x1, y1).
inline orvanta::CadPolygon makeRectangle(double x0, double y0, double x1, double y1)
{
    return makePolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

/// The sum of the areas (holes subtracted) of the polygons of the list.
inline double totalArea(const orvanta::PolyList& list)
{
    double area = 0.0;
    for (const orvanta::CadPolygon* polygon : list)
        area += polygon->getArea(true, false);
    return area;
}

}  // namespace polygontest
