/*
 * Rotates points about the x axis by handing their y and z to the base's turn; an inactive rotater
 * leaves the point unchanged.
 */
#include "geometry/XRotater.h"

#include "geometry/CadPoint.h"

namespace orvanta {

XRotater::XRotater(double angle, double tolerance) : Rotater(angle, tolerance) {}

Rotater* XRotater::clone() const
{
    return new XRotater(*this);
}

int XRotater::getAxis() const
{
    return 0;
}

CadPoint& XRotater::rotate(CadPoint& point) const
{
    if (active)
        turn(point.y(), point.z());
    return point;
}

}  // namespace orvanta
