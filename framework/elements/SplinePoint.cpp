/*
 * Makes spline vertices: each has arc angle 0 and tag 0, with directions copied from a host
 * record, zeroed, or given as three values.
 */
#include "elements/SplinePoint.h"

namespace orvanta {

// A null record gives value-initialized, all-zero directions.
SplinePoint::SplinePoint(const CadPoint& point, const API::SplineDirection* given)
    : PolyPoint(point, 0.0, 0), directions(given != nullptr ? *given : API::SplineDirection())
{
}

SplinePoint::SplinePoint(const CadPoint& point, double lenPrev, double lenNext, double angle)
    : PolyPoint(point, 0.0, 0), directions{lenPrev, lenNext, angle}
{
}

SplinePoint* SplinePoint::clone() const
{
    return new SplinePoint(*this);
}

}  // namespace orvanta
