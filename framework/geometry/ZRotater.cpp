/*
 * Rotates points about the z axis by handing x and y to the base's turn; an inactive rotater
 * leaves the point unchanged.
 */
#include "geometry/ZRotater.h"

#include "geometry/CadPoint.h"

namespace orvanta {

ZRotater::ZRotater(double angle, double tolerance) : Rotater(angle, tolerance) {}

Rotater* ZRotater::clone() const
{
    return new ZRotater(*this);
}

int ZRotater::getAxis() const
{
    return 2;
}

CadPoint& ZRotater::rotate(CadPoint& point) const
{
    if (active)
        turn(point.x(), point.y());
    return point;
}

}  // namespace orvanta
