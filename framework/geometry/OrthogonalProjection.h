#pragma once

#include "geometry/Matrix4x4.h"
#include "geometry/Projection.h"

#include <functional>
#include <memory>

namespace orvanta {

class Cube;

/// An axonometric view given by a view transformation and its inverse.
class OrthogonalProjection : public Projection {
public:
    /// Answers the bounds of the project's 3D model, or null without one.
    using BoundsSource = std::function<std::unique_ptr<Cube>()>;

    /// All fields zero.
    OrthogonalProjection();
    /// The axonometric block of the host record.
    explicit OrthogonalProjection(const API_3DProjectionInfo& record);

    /// The model's centre moved back along the view by half its diagonal;
    /// the origin without model bounds.
    CadPoint getCamera() const override;
    /// The view direction of the inverse view transformation.
    Vector3 getViewVector() const override;
    /// +Z turned by the view's elevation and plan angle.
    Vector3 getUpVector() const override;
    /// Does nothing.
    void setCamera(const CadPoint& point) override;
    /// Sets the view transformation and its inverse for the direction.
    void setViewVector(const Vector3& vector, bool setDistance) override;
    /// Does nothing.
    void setUpVector(const Vector3& vector) override;
    /// Clears the record and writes the axonometric block.
    void toHostProjection(API_3DProjectionInfo& record) const override;

    /// Installs where the model's bounds come from (the project model does
    /// this); an empty source gives no bounds.
    static void setBoundsSource(BoundsSource source);

private:
    Matrix4x4 readTransformation(std::size_t offset) const;
    void writeTransformation(std::size_t offset, const Matrix4x4& matrix);

    unsigned char block[API_AxonometricBlockSize];
};

}  // namespace orvanta
