#pragma once

#include "persistence/XMLArray.h"
#include "persistence/XMLContainerProxy.h"

namespace orvanta {

/// A child element that ships another XMLArray without owning it.
class XMLArrayProxy : public XMLContainerProxy<XMLArray> {
public:
    using XMLContainerProxy<XMLArray>::XMLContainerProxy;

    /// Answers true: a list.
    bool isArray() const override;
    /// Answers null.
    ShippingPtr makeItem() override;
};

}  // namespace orvanta
