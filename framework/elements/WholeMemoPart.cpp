#include "elements/WholeMemoPart.h"

#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/Memo.h"
#include "project/Drawing.h"

namespace orvanta {

void loadWholeMemoPart(Memo& part, std::uint64_t partMask, const Element& owner, std::uint64_t mask,
                       ElementMemoStore*& store)
{
    if (!Element::isBulkLoading() && !(part.isLoaded() && part.isPartValid()))
        mask |= partMask;
    const ElementLink& link = owner.getLink();
    if (store == nullptr && link.getDatabaseLink().isDefined()) {
        if (Drawing* database = owner.getDatabase())
            store = new ElementMemoStore(database->getMemo(link, mask));
    }
    if (store == nullptr) {
        part.setLoaded(true);
        return;
    }
    if ((mask & partMask) != 0)
        part.loadFrom(*store);
}

}  // namespace orvanta
