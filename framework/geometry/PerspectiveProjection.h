#pragma once

#include "geometry/Projection.h"

namespace orvanta {

/// A camera at a position looking at a target, with a roll about the view.
class PerspectiveProjection : public Projection {
public:
    /// All fields zero.
    PerspectiveProjection();
    /// The perspective block of the host record.
    explicit PerspectiveProjection(const API_3DProjectionInfo& record);

    /// The camera's position in the perspective block.
    CadPoint getCamera() const override;
    /// Target minus camera.
    Vector3 getViewVector() const override;
    /// +Z turned by the roll, then by the view's elevation and plan angle.
    Vector3 getUpVector() const override;
    /// Moves the camera; the target moves with it.
    void setCamera(const CadPoint& point) override;
    /// Places the target along the vector, at |vector| with setDistance.
    void setViewVector(const Vector3& vector, bool setDistance) override;
    /// Sets the roll from an up vector.
    void setUpVector(const Vector3& vector) override;
    /// Clears the record and writes the perspective block.
    void toHostProjection(API_3DProjectionInfo& record) const override;

    /// Answers the camera's roll angle.
    double getRollAngle() const;
    /// Answers the distance from the camera to the target.
    double getDistance() const;
    /// Answers the point the camera looks at.
    CadPoint getTarget() const;

private:
    double readDouble(std::size_t offset) const;
    void writeDouble(std::size_t offset, double value);

    unsigned char block[API_PerspectiveBlockSize];
};

}  // namespace orvanta
