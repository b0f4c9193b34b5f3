#pragma once

// An owned list of attribute links, the form in which a selection of
// attributes hands its members out.

#include "attributes/AttributeLink.h"
#include "foundation/Containers.h"

namespace orvanta {

/// An owning vector of attribute links.
class AttrRefList : public Vector<AttributeLink> {
public:
    /// Answers a new list with a clone of each link (null entries stay
    /// null), owned by the caller.
    AttrRefList* clone() const;
};

}  // namespace orvanta
