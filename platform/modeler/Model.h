#pragma once

#include "modeler/ModelerRecords.h"

namespace ModelerAPI {

/// The host's 3D model of the 3D window. The stand-in keeps only its bounds,
/// set by whoever fills the model.
class Model {
public:
    Model() = default;

    /// Fills the model's bounding box; an empty model leaves it unchanged.
    void GetBounds(Box3D* box) const;
    /// Sets the model's bounding box (the model is no longer empty).
    void SetBounds(const Box3D& box);
    /// Answers whether bounds were set.
    bool HasBounds() const { return hasBounds; }

private:
    Box3D bounds;
    bool hasBounds = false;
};

}  // namespace ModelerAPI
