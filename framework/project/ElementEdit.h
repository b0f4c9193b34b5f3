#pragma once

// A pending edit of a placed element (drag, rotate, mirror, elevate) as the
// host takes it: the item an element's transform list holds until a drawing
// applies it.

#include "host/api/EditRecords.h"
#include "geometry/Transformation.h"

namespace orvanta {

class CadPoint;

/// A transformation that the host carries out with its element edit request.
class ElementEdit : public Transformation {
public:
    /// An edit of the host's edit record.
    explicit ElementEdit(const API::EditRecord& record);

    /// A move by offset (its z ignored).
    static ElementEdit drag(const CadPoint& offset);
    /// A turn by angle (radians, counter-clockwise) about origin.
    static ElementEdit rotate(const CadPoint& origin, double angle);
    /// A mirror about the line through first and second.
    static ElementEdit mirror(const CadPoint& first, const CadPoint& second);
    /// A lift by height.
    static ElementEdit elevate(double height);

    /// Answers a new copy, owned by the caller.
    ElementEdit* clone() const override;
    /// Answers the host's edit record.
    const API::EditRecord& getRecord() const { return record; }

private:
    API::EditRecord record;
};

}  // namespace orvanta
