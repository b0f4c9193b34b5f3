#pragma once

// The decomposer the host calls once per plane of a multi-plane roof: each
// part that is a roof becomes a single-plane Roof in the list it fills.

#include "host/api/ElementRecords.h"
#include "foundation/Containers.h"

namespace orvanta {

class Drawing;
class Roof;

/// Collects the planes of a decomposed multi-plane roof.
class PolyRoofConverter final : public API::ElementDecomposer {
public:
    /// Fills roofs (not owned) with planes read in drawing (may be null).
    PolyRoofConverter(Vector<Roof>& roofs, Drawing* drawing);

    /// Appends a Roof made of a roof part's record and memo; other parts are
    /// passed over. Answers no error.
    API::ErrorCode generatePartElement(const API::ElementHeader& parent, const API::PartIdentifier& part,
                                       const API::Element& record, const API::ElementMemo& memo) override;

private:
    Vector<Roof>& roofs;
    Drawing* drawing;
};

}  // namespace orvanta
