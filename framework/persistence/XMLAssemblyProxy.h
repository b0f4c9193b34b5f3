#pragma once

#include "persistence/XMLAssembly.h"
#include "persistence/XMLContainerProxy.h"

namespace orvanta {

/// A child element that ships another XMLAssembly without owning it, so that a container can
/// hand out an embedded record as a child.
class XMLAssemblyProxy : public XMLContainerProxy<XMLAssembly> {
public:
    using XMLContainerProxy<XMLAssembly>::XMLContainerProxy;

    /// Answers false: a record.
    bool isArray() const override;
};

}  // namespace orvanta
