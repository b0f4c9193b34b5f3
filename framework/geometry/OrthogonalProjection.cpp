/*
 * Wraps the host's axonometric projection record as a Projection: the raw block is copied in, read
 * and rewritten as matrices at two fixed offsets, and copied back out by toHostProjection. The
 * view direction and the up vector both come from the inverse view transformation. setViewVector
 * writes both transformations together so they stay consistent. The camera has no stored position;
 * it is computed from model bounds supplied by one function-local source, which every instance
 * shares and setBoundsSource installs.
 */
#include "geometry/OrthogonalProjection.h"

#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/YRotater.h"
#include "geometry/ZRotater.h"

#include <cstring>
#include <utility>

namespace orvanta {

namespace {

// Offsets of the view transformation and of its inverse within the block.
constexpr std::size_t viewOffset = 56;
constexpr std::size_t inverseOffset = 152;

// A function-local static, so the source is created on first use and shared by all projections;
// until one is installed it is an empty function and gives no bounds.
OrthogonalProjection::BoundsSource& boundsSource()
{
    static OrthogonalProjection::BoundsSource source;
    return source;
}

}  // namespace

OrthogonalProjection::OrthogonalProjection() : block{} {}

OrthogonalProjection::OrthogonalProjection(const API_3DProjectionInfo& record) : block{}
{
    std::memcpy(block, record.u.axono, sizeof block);
}

void OrthogonalProjection::setBoundsSource(BoundsSource source)
{
    boundsSource() = std::move(source);
}

Matrix4x4 OrthogonalProjection::readTransformation(std::size_t offset) const
{
    API_Tranmat tranmat;
    std::memcpy(tranmat.tmx, block + offset, sizeof tranmat.tmx);
    return Matrix4x4(tranmat);
}

void OrthogonalProjection::writeTransformation(std::size_t offset, const Matrix4x4& matrix)
{
    const API_Tranmat tranmat = matrix.toTranmat();
    std::memcpy(block + offset, tranmat.tmx, sizeof tranmat.tmx);
}

CadPoint OrthogonalProjection::getCamera() const
{
    const BoundsSource& source = boundsSource();
    // The source is called on every query; an empty source or a null answer gives the origin.
    // Example: bounds (0,0,0) to (6,8,0) have diagonal 10, so the camera sits 5 units from the
    // centre (3,4,0), opposite the view direction.
    const std::unique_ptr<Cube> bounds = source ? source() : nullptr;
    if (!bounds)
        return CadPoint();
    const Vector3 view = getViewVector();
    CadPoint camera = bounds->getCentre();
    camera.movePolar(-0.5 * bounds->getMax().distance(bounds->getMin()), view.getPlanAngle(), view.getElevationAngle());
    return camera;
}

Vector3 OrthogonalProjection::getViewVector() const
{
    const Matrix4x4 inverse = readTransformation(inverseOffset);
    // The difference of two transformed points cancels the translation.
    return Vector3(CadPoint(0.0, 0.0, -1.0) * inverse - CadPoint() * inverse);
}

Vector3 OrthogonalProjection::getUpVector() const
{
    const Vector3 view = getViewVector();
    CadPoint up(0.0, 0.0, 1.0);
    YRotater(-view.getElevationAngle(), geometryTolerance).rotate(up);
    ZRotater(view.getPlanAngle(), geometryTolerance).rotate(up);
    return Vector3(up);
}

void OrthogonalProjection::setCamera(const CadPoint&) {}

void OrthogonalProjection::setViewVector(const Vector3& vector, bool)
{
    const Matrix4x4 view = Matrix4x4::rotationX(vector.getElevationAngle() + halfPi) *
                           Matrix4x4::rotationZ(halfPi - vector.getPlanAngle());
    // The inverse must be written too: getViewVector, and through it getUpVector and getCamera,
    // read only the inverse, so writing the view alone would leave the reported direction
    // unchanged.
    writeTransformation(viewOffset, view);
    writeTransformation(inverseOffset, view.inverse());
}

void OrthogonalProjection::setUpVector(const Vector3&) {}

void OrthogonalProjection::toHostProjection(API_3DProjectionInfo& record) const
{
    // The whole record, including the perspective member of the union, is zeroed before the flag
    // and the block are set.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.isPersp = false;
    std::memcpy(record.u.axono, block, sizeof block);
}

}  // namespace orvanta
