#pragma once

// What the drawings whose elements the floor plan shows through proxies
// (sections, elevations, interior elevations and 3D documents) answer alike.

#include "attributes/ElementLink.h"
#include "project/ViewLinks.h"

namespace orvanta {

/// A drawing extending Base (Drawing or CutPlane) shown through proxies.
template <class Base>
class ProxiedView : public Base {
public:
    /// Makes link name the proxy element the floor plan shows (type 29);
    /// false, link unchanged, when it already does.
    virtual bool toProxyLink(ElementLink& link) const { return makeProxyLink(link); }
    /// Answers a copy of link, turned into its view element in this drawing
    /// when link was read through this drawing's view of it.
    virtual ElementLink toViewElementLink(const ElementLink& link) const { return makeViewElementLink(*this, link); }

protected:
    using Base::Base;
};

}  // namespace orvanta
