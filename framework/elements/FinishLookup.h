#pragma once

#include "geometry/MaterialSource.h"

#include <cstdint>

namespace orvanta {

class Finish;
class ModelProxy;
class Project;

/// Turns a 3D material index into a surface. A body holds one and hands it to
/// its faces, which ask it through MaterialSource.
class FinishLookup : public MaterialSource {
public:
    /// The lookup of proxy's 3D window, or null for null or none. The
    /// project's ModelProxy answers it, as only it knows its model is one.
    static const FinishLookup* of(const ModelProxy* proxy);
    /// The lookup of project's 3D window, or null for null or none. The
    /// project answers it, as only it knows its model is one.
    static const FinishLookup* of(const Project* project);

    /// Answers the surface of a 3D material index (a default surface when it
    /// cannot be read).
    virtual Finish findFinish(std::int16_t index) const = 0;
    /// Fills out, when it is a Finish, with findFinish of the low 16 bits of
    /// material; any other attribute is left as it is.
    void lookupMaterial(Attribute& out, std::uint32_t material) const override;
};

}  // namespace orvanta
