#pragma once

// Tolerances and angle helpers shared by the geometry classes.

#include <algorithm>
#include <cmath>

namespace orvanta {

/// The default tolerance in model units, or radians for angles.
inline constexpr double geometryTolerance = 1e-5;
/// The tolerance with which 4x4 matrices compare.
inline constexpr double matrixTolerance = 1e-6;
/// The largest distance between an arc and the chords that replace it.
inline constexpr double chordTolerance = 0.002;

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double twoPi = 2.0 * pi;
inline constexpr double halfPi = 0.5 * pi;

/// acos with its argument clamped to [-1, 1], so that rounding never gives NaN.
inline double clampedAcos(double value)
{
    return std::acos(std::clamp(value, -1.0, 1.0));
}

/// The angle between two vectors given their dot product and lengths; 0 when
/// either length is within geometryTolerance of 0.
inline double angleBetween(double dot, double length, double otherLength)
{
    if (std::fabs(length) <= geometryTolerance || std::fabs(otherLength) <= geometryTolerance)
        return 0.0;
    return clampedAcos(dot / (length * otherLength));
}

/// asin with its argument clamped to [-1, 1].
inline double clampedAsin(double value)
{
    return std::asin(std::clamp(value, -1.0, 1.0));
}

/// The angle reduced into [0, 2 pi).
inline double reduceAngle(double angle)
{
    double reduced = std::fmod(angle, twoPi);
    if (reduced < 0.0)
        reduced += twoPi;
    return reduced >= twoPi ? 0.0 : reduced;
}

}  // namespace orvanta
