#include "elements/DimensionReference.h"

namespace orvanta {

DimensionReference::DimensionReference(const ElementLink& link, const API::DimensionPoint& point)
    : point(point), link(link)
{
}

}  // namespace orvanta
