#pragma once

#include <memory>
#include <vector>

#include "foundation/Guid.h"

namespace orvanta {

/// Names a property definition by its Guid.
class PropertyLink : public Guid {
public:
    /// A link with the null Guid.
    PropertyLink() = default;
    /// A link to the definition with guid.
    explicit PropertyLink(const Guid& guid) : Guid(guid) {}
    virtual ~PropertyLink() = default;
    PropertyLink(const PropertyLink&) = default;
    PropertyLink& operator=(const PropertyLink&) = default;

    /// Answers a new link with the same Guid, owned by the caller.
    virtual std::unique_ptr<PropertyLink> clone() const { return std::make_unique<PropertyLink>(*this); }
};

/// A list of definition links, compared by Guid.
using PropertyLinkList = std::vector<PropertyLink>;

}  // namespace orvanta
