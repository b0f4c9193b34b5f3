#pragma once

// An item observer that attaches itself to every item of a panel at once.

#include "host/dg/DialogItem.h"

namespace DG {

class Panel;

/// An observer of all the items of a panel.
class CompoundItemObserver : public virtual ItemObserver {
public:
    /// Attaches itself to every item panel has now.
    void AttachToAllItems(const Panel& panel);
    /// Detaches itself from every item of panel.
    void DetachFromAllItems(const Panel& panel);
};

}  // namespace DG
