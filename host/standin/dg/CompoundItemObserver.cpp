/*
 * Attaches this observer to every item of a panel, or detaches it from each. Item ids are walked
 * from 1 to the panel's item count, and ids that answer no item object are skipped.
 */
#include "host/dg/CompoundItemObserver.h"

#include "host/dg/Panel.h"

namespace DG {

void CompoundItemObserver::AttachToAllItems(const Panel& panel)
{
    const std::int16_t count = panel.GetItemCount();
    for (std::int16_t itemId = 1; itemId <= count; ++itemId)
        if (DialogItem* item = panel.GetItem(itemId))
            item->Attach(*this);
}

void CompoundItemObserver::DetachFromAllItems(const Panel& panel)
{
    const std::int16_t count = panel.GetItemCount();
    for (std::int16_t itemId = 1; itemId <= count; ++itemId)
        if (DialogItem* item = panel.GetItem(itemId))
            item->Detach(*this);
}

}  // namespace DG
