#pragma once

// Expectations shared by the geometry tests.

#include "foundation/TracedException.h"
#include "geometry/CadPoint.h"
#include "geometry/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace geometrytest {

/// The point lies at (x, y, z) within the tolerance.
inline ::testing::AssertionResult isAt(const orvanta::CadPoint& point, double x, double y, double z,
                                       double tolerance = 1e-9)
{
    if (std::fabs(point.getX() - x) <= tolerance && std::fabs(point.getY() - y) <= tolerance &&
        std::fabs(point.getZ() - z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << point.getX() << ", " << point.getY() << ", " << point.getZ()
                                         << ") is not (" << x << ", " << y << ", " << z << ")";
}

/// The vector is (x, y, z) within the tolerance.
inline ::testing::AssertionResult isVector(const orvanta::Vector3& vector, double x, double y, double z,
                                           double tolerance = 1e-9)
{
    return isAt(vector.toPoint(), x, y, z, tolerance);
}

/// The call throws a TracedException of the given type and message.
inline ::testing::AssertionResult throwsTraced(const std::function<void()>& call, const char* type, const char* message)
{
    try {
        call();
    } catch (const orvanta::TracedException& exception) {
        if (exception.getType() == type && exception.getMessage() == message)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "threw (" << exception.getType().cStr() << ", " << exception.getMessage().cStr() << ")";
    }
    return ::testing::AssertionFailure() << "did not throw";
}

}  // namespace geometrytest
