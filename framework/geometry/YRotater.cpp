/*
 * Rotates points about the y axis by handing x and z to the base's turn; the angle accessors
 * negate in both directions, while the stored angle itself turns x towards z.
 */
#include "geometry/YRotater.h"

#include "geometry/CadPoint.h"

namespace orvanta {

YRotater::YRotater(double angle, double tolerance) : Rotater(angle, tolerance) {}

Rotater* YRotater::clone() const
{
    return new YRotater(*this);
}

int YRotater::getAxis() const
{
    return 1;
}

double YRotater::getAngle() const
{
    return -angle;
}

void YRotater::setAngle(double newAngle, double tolerance)
{
    Rotater::setAngle(-newAngle, tolerance);
}

CadPoint& YRotater::rotate(CadPoint& point) const
{
    if (active)
        turn(point.x(), point.z());
    return point;
}

}  // namespace orvanta
