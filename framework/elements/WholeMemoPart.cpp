#include "elements/WholeMemoPart.h"

#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/Memo.h"
#include "project/Drawing.h"

namespace orvanta {

bool fetchOwnerMemo(const Element& owner, std::uint64_t mask, ElementMemoStore*& store)
{
    const ElementLink& link = owner.getLink();
    if (store == nullptr && link.getDatabaseLink().isDefined()) {
        if (Drawing* database = owner.getDatabase())
            store = new ElementMemoStore(database->getMemo(link, mask));
    }
    return store != nullptr;
}

void loadWholeMemoPart(Memo& part, std::uint64_t partMask, const Element& owner, std::uint64_t mask,
                       ElementMemoStore*& store)
{
    if (!Element::isBulkLoading() && !(part.isLoaded() && part.isPartValid()))
        mask |= partMask;
    if (!fetchOwnerMemo(owner, mask, store)) {
        part.setLoaded(true);
        return;
    }
    if ((mask & partMask) != 0)
        part.loadFrom(*store);
}

}  // namespace orvanta
