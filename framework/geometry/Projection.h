#pragma once

#include "geometry/CadPoint.h"
#include "geometry/Vector3.h"

namespace orvanta {

/// The view of the host's 3D window.
class Projection {
public:
    /// Destroys the Projection.
    virtual ~Projection() = default;

    /// The camera position.
    virtual CadPoint getCamera() const = 0;
    /// The direction of view.
    virtual Vector3 getViewVector() const = 0;
    /// The view's up direction.
    virtual Vector3 getUpVector() const = 0;
    /// Sets the camera position.
    virtual void setCamera(const CadPoint& point) = 0;
    /// Sets the direction of view (and with setDistance its length).
    virtual void setViewVector(const Vector3& vector, bool setDistance) = 0;
    /// Sets the direction that is up in the picture.
    virtual void setUpVector(const Vector3& vector) = 0;
    /// Writes the projection into the host's record (all 352 bytes).
    virtual void toHostProjection(API_3DProjectionInfo& record) const = 0;

protected:
    Projection() = default;
    /// A copy of other.
    Projection(const Projection& other) = default;
    /// Takes other's value; answers this one.
    Projection& operator=(const Projection& other) = default;
};

}  // namespace orvanta
