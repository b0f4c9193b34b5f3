#pragma once

#include "persistence/XMLContainerProxy.h"
#include "persistence/XMLMap.h"

namespace orvanta {

/// A child element that ships another XMLMap without owning it; the entries read go into the
/// target.
class XMLMapProxy : public XMLContainerProxy<XMLMap> {
public:
    using XMLContainerProxy<XMLMap>::XMLContainerProxy;

    /// Answers true: a list.
    bool isArray() const override;
    /// Answers null.
    ShippingPtr makeItem() override;
    /// Forwarded to the target.
    bool insert(Shipping& child) override;
};

}  // namespace orvanta
