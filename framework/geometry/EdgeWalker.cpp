#include "geometry/EdgeWalker.h"

#include "geometry/GeometryConstants.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {

EdgeWalker::EdgeWalker(const CadPoint& start, const PolyPoint& end, bool includeStart, bool includeEnd,
                       double tolerance)
    : byLength(false), edge(), step(0.0), arc(start, end), angleStep(0.0), index(0), first(0), last(0)
{
    if (arc.isValid(geometryTolerance) == 0.0)
        return;
    const double r = arc.getRadius();
    if (std::fabs(r - 2.0 * tolerance) <= geometryTolerance || 2.0 * tolerance - r > geometryTolerance)
        return;

    angleStep = 2.0 * clampedAcos(r / (r + tolerance));
    // Whole divisions of the circle, so every arc of one radius shares its step points.
    if (std::fabs(std::fmod(twoPi, angleStep)) > geometryTolerance)
        angleStep = twoPi / (std::floor(twoPi / angleStep) + 1.0);

    const bool counterClockwise = arc.getSweepAngle() >= 0.0;
    double lower = counterClockwise ? arc.getStartAngle() : arc.getEndAngle();
    double upper = counterClockwise ? arc.getEndAngle() : arc.getStartAngle();
    if (upper < lower)
        upper += twoPi;
    const bool includeLower = counterClockwise ? includeStart : includeEnd;
    const bool includeUpper = counterClockwise ? includeEnd : includeStart;

    // A start angle rounded to just below 2 pi is angle 0.
    if (lower >= twoPi - geometryTolerance) {
        lower -= twoPi;
        upper -= twoPi;
    }
    // floor, not truncation: a clockwise arc may reach below angle 0. A lower
    // end just below a step point counts as that point, so that it is neither
    // repeated nor, when excluded, yielded.
    first = static_cast<std::int32_t>(std::floor((lower + geometryTolerance) / angleStep));
    if (!includeLower) {
        first += 1;
        lower = first * angleStep;
    }
    last = static_cast<std::int32_t>(std::floor(upper / angleStep));
    const double rest = std::fabs(std::fmod(upper, angleStep));
    if (!includeUpper) {
        if (rest <= geometryTolerance)
            last -= 1;
        upper = last * angleStep;
    } else if (rest > geometryTolerance) {
        last += 1;
    }
    if (lower > upper)
        lower = upper;
    if (last < first)
        last = first;
    if (!counterClockwise) {
        std::swap(first, last);
        std::swap(lower, upper);
    }
    arc.setStartAngle(lower);
    arc.setSweepAngle(upper - lower);
}

EdgeWalker::EdgeWalker(const CadPoint& start, const PolyPoint& end, double step)
    : byLength(true), edge(start, end), step(std::fabs(step)), arc(), angleStep(0.0), index(0), first(0), last(0)
{
    if (this->step > geometryTolerance)
        last = static_cast<std::int32_t>(std::floor(edge.getLength() / this->step)) + 1;
}

EdgeWalker& EdgeWalker::operator++()
{
    if (index != last - first)
        index += last >= first ? 1 : -1;
    return *this;
}

EdgeWalker EdgeWalker::operator++(int)
{
    EdgeWalker before(*this);
    ++*this;
    return before;
}

CadPoint EdgeWalker::operator*() const
{
    if (byLength) {
        // The last step stops at the edge's end instead of passing it.
        const double distance = std::min(index * step, edge.getLength());
        PolyEdge walked(edge);
        walked.reverse();
        walked.extend(-distance, true);
        walked.reverse();
        return walked.getStart();
    }
    double angle = 0.0;
    if (index == last - first)
        angle = arc.getEndAngle();
    else if (index == 0)
        angle = arc.getStartAngle();
    else
        angle = (first + index) * angleStep;
    CadPoint point(arc.getCentre());
    point.movePolar2D(arc.getRadius(), angle);
    return point;
}

}  // namespace orvanta
