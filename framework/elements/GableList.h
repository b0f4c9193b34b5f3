#pragma once

// The owning list of an element's gables, and its conversions to and from
// the host handle that holds gable records one after another.

#include "elements/Gable.h"
#include "foundation/Containers.h"
#include "host/gsroot/MemoryManager.h"

namespace orvanta {

/// An owning vector of gables; copies clone every gable in order.
class GableList : public Vector<Gable> {
public:
    GableList() = default;
    GableList(const GableList& other) = default;
    GableList& operator=(const GableList& other) = default;
    ~GableList() override;

    /// Answers a heap copy holding a clone of every gable, owned by the caller.
    GableList* clone() const;
    /// Answers a new host handle holding the records in order (an empty
    /// handle for an empty list), owned by the caller.
    GSHandle toHandle() const;
    /// Empties the list, then appends one gable per whole record of handle
    /// (a trailing partial record is ignored; null appends none). Answers true.
    bool fromHandle(GSHandle handle);
    /// Fills every gable's record with zeros.
    void clearRecords();
};

}  // namespace orvanta
