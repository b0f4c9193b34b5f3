/*
 * Wraps the host's perspective projection record as a Projection by keeping its raw block and
 * reading or writing single doubles at fixed byte offsets. Camera and target are each split into
 * an x,y pair, stored as two consecutive doubles, and a separate z; the stored distance and roll
 * sit beside them. The view vector is always derived as target minus camera, so setCamera and
 * setViewVector keep it by rewriting the target. The up vector is derived from the view's angles
 * plus the stored roll, and setUpVector reverses that chain to store a new roll.
 */
#include "geometry/PerspectiveProjection.h"

#include "geometry/GeometryConstants.h"
#include "geometry/XRotater.h"
#include "geometry/YRotater.h"
#include "geometry/ZRotater.h"

#include <cstring>

namespace orvanta {

namespace {

// Offsets of the fields within the perspective block.
constexpr std::size_t rollOffset = 56;
constexpr std::size_t distanceOffset = 64;
constexpr std::size_t cameraZOffset = 72;
constexpr std::size_t targetZOffset = 80;
constexpr std::size_t cameraXYOffset = 152;
constexpr std::size_t targetXYOffset = 168;

}  // namespace

PerspectiveProjection::PerspectiveProjection() : block{} {}

PerspectiveProjection::PerspectiveProjection(const API_3DProjectionInfo& record) : block{}
{
    std::memcpy(block, record.u.persp, sizeof block);
}

double PerspectiveProjection::readDouble(std::size_t offset) const
{
    double value = 0.0;
    // memcpy copies the bytes without treating the unsigned char buffer as a double, so the
    // alignment of the offset does not matter.
    std::memcpy(&value, block + offset, sizeof value);
    return value;
}

void PerspectiveProjection::writeDouble(std::size_t offset, double value)
{
    std::memcpy(block + offset, &value, sizeof value);
}

double PerspectiveProjection::getRollAngle() const
{
    return readDouble(rollOffset);
}

double PerspectiveProjection::getDistance() const
{
    return readDouble(distanceOffset);
}

CadPoint PerspectiveProjection::getCamera() const
{
    return CadPoint(readDouble(cameraXYOffset), readDouble(cameraXYOffset + 8), readDouble(cameraZOffset));
}

CadPoint PerspectiveProjection::getTarget() const
{
    return CadPoint(readDouble(targetXYOffset), readDouble(targetXYOffset + 8), readDouble(targetZOffset));
}

Vector3 PerspectiveProjection::getViewVector() const
{
    return Vector3(getTarget() - getCamera());
}

Vector3 PerspectiveProjection::getUpVector() const
{
    const Vector3 view = getViewVector();
    CadPoint up(0.0, 0.0, 1.0);
    XRotater(getRollAngle(), geometryTolerance).rotate(up);
    YRotater(-view.getElevationAngle(), geometryTolerance).rotate(up);
    ZRotater(view.getPlanAngle(), geometryTolerance).rotate(up);
    return Vector3(up);
}

void PerspectiveProjection::setCamera(const CadPoint& point)
{
    // The old view is captured before the camera moves and reapplied with setDistance true, so the
    // target keeps its offset: moving the camera from (0,0,0) to (1,0,0) with target (3,4,0) gives
    // target (4,4,0).
    const Vector3 view = getViewVector();
    writeDouble(cameraXYOffset, point.getX());
    writeDouble(cameraXYOffset + 8, point.getY());
    writeDouble(cameraZOffset, point.getZ());
    setViewVector(view, true);
}

void PerspectiveProjection::setViewVector(const Vector3& vector, bool setDistance)
{
    // Without setDistance only the vector's direction is used and the stored distance is kept.
    // Example: camera at the origin, vector (3,4,0): with setDistance the distance becomes 5 and
    // the target (3,4,0); without it, a stored distance of 10 gives target (6,8,0).
    if (setDistance)
        writeDouble(distanceOffset, vector.length());
    CadPoint target = getCamera();
    target.movePolar(getDistance(), vector.getPlanAngle(), vector.getElevationAngle());
    writeDouble(targetXYOffset, target.getX());
    writeDouble(targetXYOffset + 8, target.getY());
    writeDouble(targetZOffset, target.getZ());
}

void PerspectiveProjection::setUpVector(const Vector3& vector)
{
    const Vector3 view = getViewVector();
    CadPoint up = vector.toPoint();
    // The rotations of getUpVector are undone in reverse order, plan first and then elevation,
    // which brings the up vector into the view's frame; its x is then dropped before the roll is
    // measured.
    ZRotater(-view.getPlanAngle(), geometryTolerance).rotate(up);
    YRotater(view.getElevationAngle(), geometryTolerance).rotate(up);
    up.x() = 0.0;
    XRotater(-halfPi, geometryTolerance).rotate(up);
    // The roll is the elevation angle, seen from the origin, of what remains of the up vector.
    writeDouble(rollOffset, CadPoint().getElevationAngle(up));
}

void PerspectiveProjection::toHostProjection(API_3DProjectionInfo& record) const
{
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.isPersp = true;
    std::memcpy(record.u.persp, block, sizeof block);
}

}  // namespace orvanta
