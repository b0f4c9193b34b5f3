#pragma once

#include "attributes/Storey.h"
#include "foundation/Containers.h"

namespace orvanta {

/// The floor plan's storeys in the host's order; owns them.
class StoreyList : public List<Storey> {
public:
    StoreyList() = default;
    /// Deletes every storey.
    ~StoreyList() override;

    /// Answers a new list holding a clone of each storey (caller owns).
    virtual StoreyList* clone() const;
};

}  // namespace orvanta
