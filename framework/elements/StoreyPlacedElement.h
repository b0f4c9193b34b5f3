#pragma once

// What beams, columns and walls share in placing themselves: a plan point
// of their record part (a reference line's start, a column's origin) and a
// bottom offset above the home storey.

#include "attributes/Storey.h"
#include "geometry/CadPoint.h"

namespace orvanta {

/// An element class extending Base (a RecordElement) placed by the point
/// field point and the bottomOffset of its record part part.
template <class Base, auto part, auto point>
class StoreyPlacedElement : public Base {
public:
    /// Answers the point at the absolute bottom elevation.
    CadPoint getLocation() const override
    {
        const auto& placed = this->record.*part.*point;
        return CadPoint(placed.x, placed.y, this->getBottomElevation(true));
    }
    /// The bottom above the home storey; with absolute, plus the storey's level.
    double getBottomElevation(bool absolute) const override
    {
        const Storey* home = absolute ? this->getStorey() : nullptr;
        return (this->record.*part).bottomOffset + (home != nullptr ? home->getLevel() : 0.0);
    }
    /// Moves the point to location's plan point and the bottom to its z (absolute).
    void setLocation(const CadPoint& location) override
    {
        auto& placed = this->record.*part.*point;
        placed.x = location.getX();
        placed.y = location.getY();
        this->setBottomElevation(location.getZ(), true);
    }
    /// Stores elevation, relative to the home storey when absolute.
    void setBottomElevation(double elevation, bool absolute) override
    {
        const Storey* home = absolute ? this->getStorey() : nullptr;
        (this->record.*part).bottomOffset = elevation - (home != nullptr ? home->getLevel() : 0.0);
    }

protected:
    using Base::Base;
};

}  // namespace orvanta
