#pragma once

// An elevation marker (host element type 33) in the floor plan.

#include "elements/CutPlaneReference.h"

namespace orvanta {

/// An elevation marker.
class ElevationReference : public CutPlaneReference {
public:
    /// The factory: elevation markers only.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new elevation marker with the host's default settings.
    ElevationReference();
    /// A elevation marker of link holding a copy of record.
    ElevationReference(const API::Element& record, const ElementLink& link);
    ElevationReference(const ElevationReference& other) = default;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes the marker part of the host's default settings and sets the
    /// header's display flag.
    virtual void reloadDefaults();
};

}  // namespace orvanta
