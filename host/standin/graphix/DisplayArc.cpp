/*
 * Builds arcs by filling fields directly: a partial arc from centre, radius, start angle and
 * sweep, or a whole circle that is flagged as full.
 */
#include "host/graphix/DisplayArc.h"

namespace NewDisplay {

DisplayArc DisplayArc::CreateCircularArc(const Point& centre, double radius, double startAngle, double sweep)
{
    DisplayArc arc;
    arc.centre = centre;
    arc.radius = radius;
    arc.startAngle = startAngle;
    arc.sweep = sweep;
    return arc;
}

DisplayArc DisplayArc::CreateFullCircle(const Point& centre, double radius)
{
    DisplayArc arc;
    arc.centre = centre;
    arc.radius = radius;
    arc.fullCircle = true;
    return arc;
}

}  // namespace NewDisplay
