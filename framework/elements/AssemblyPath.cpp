/*
 * Shares an assembly's path out among its segments. Fixed-length segments take their own lengths,
 * and the rest split what is left by their proportions. build walks the segments twice: first to
 * check and total them, then to find where the wanted segment starts and trim a copy of the path
 * to that piece.
 */
#include "elements/AssemblyPath.h"

#include "elements/AssemblySegment.h"

#include <cmath>

namespace orvanta {

namespace {

constexpr double tolerance = 1e-5;

// The length shared out: in plan for a straight path, along the arc else.
double lengthOf(const PolyEdge& edge)
{
    return edge.isStraight() ? edge.getLength2D() : edge.getLength();
}

}  // namespace

std::unique_ptr<PolyEdge> AssemblyPath::build(const ElementLink& link) const
{
    const std::uint32_t count = getSegmentCount();
    if (count == 0)
        return nullptr;
    bool allFixed = true;
    double fixedSum = 0.0;
    double remaining = 1.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const AssemblySegment* segment = getSegment(i);
        if (segment == nullptr)
            return nullptr;
        if (segment->isFixedLength()) {
            fixedSum += segment->getFixedLength();
        } else {
            allFixed = false;
            remaining -= segment->getProportion();
        }
    }
    // The proportions of the non-fixed segments must sum to 1 within 1e-5. When every segment is
    // fixed, proportions are not checked.
    if (!allFixed && std::fabs(remaining) > tolerance)
        return nullptr;
    PolyEdge path = getPathEdge();
    const double length = allFixed ? fixedSum : lengthOf(path);
    if (std::fabs(length) <= tolerance || fixedSum - length > tolerance)
        return nullptr;
    double offset = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const AssemblySegment* segment = getSegment(i);
        // For a path of 10 with fixed segments of 2 and 3 and two segments at 0.5, each
        // proportional one gets 0.5 × (10 − 5) = 2.5.
        const double own =
            segment->isFixedLength() ? segment->getFixedLength() : segment->getProportion() * (length - fixedSum);
        if (segment->getLink() == link) {
            path.extend(offset, false);
            // This extend uses own minus the current length, so the piece ends at length own
            // whatever the first step left.
            path.extend(own - lengthOf(path), true);
            return std::make_unique<PolyEdge>(path);
        }
        offset += own;
    }
    return nullptr;
}

}  // namespace orvanta
