#pragma once

// An arc or full circle in a native context's pixel space, drawn with
// NativeContext::ArcTo.

#include "host/graphix/NativeContext.h"

namespace NewDisplay {

/// A circular arc: centre, radius, start angle and sweep (radians), or a full circle.
class DisplayArc {
public:
    /// The arc about centre of radius from startAngle over sweep.
    static DisplayArc CreateCircularArc(const Point& centre, double radius, double startAngle, double sweep);
    /// The full circle about centre of radius.
    static DisplayArc CreateFullCircle(const Point& centre, double radius);

    /// Answers the centre.
    const Point& GetCentre() const { return centre; }
    /// Answers the radius.
    double GetRadius() const { return radius; }
    /// Answers the start angle.
    double GetStartAngle() const { return startAngle; }
    /// Answers the sweep.
    double GetSweep() const { return sweep; }
    /// Answers whether it is a full circle.
    bool IsFullCircle() const { return fullCircle; }

private:
    Point centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;
    bool fullCircle = false;
};

}  // namespace NewDisplay
