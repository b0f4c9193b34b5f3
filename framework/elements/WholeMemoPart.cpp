/*
 * Decides whether an element's memo parts need loading, fetches the owner's host memo through its
 * drawing port into a store slot the caller holds, and lets each part read itself from that store.
 * fetchOwnerMemo and fetchMemoParts fill the slot, and loadWholeMemoPart and loadMemoParts build
 * on them. Outside a bulk load, a part that is not both loaded and valid adds its bits to the mask
 * before the fetch, so the request includes it.
 */
#include "elements/WholeMemoPart.h"
#include "elements/DrawingPort.h"

#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/Memo.h"

namespace orvanta {

bool fetchOwnerMemo(const Element& owner, std::uint64_t mask, ElementMemoStore*& store)
{
    const ElementLink& link = owner.getLink();
    // Only an empty slot leads to a fetch, and only for an owner with a defined database link; a
    // slot filled earlier is reused as it is.
    if (store == nullptr && link.getDatabaseLink().isDefined()) {
        if (DrawingPort* database = owner.getDrawingPort())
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
        // The part is marked loaded even though nothing was read from the host.
        part.setLoaded(true);
        return;
    }
    // During a bulk load the mask may lack partMask, and then the part reads nothing.
    if ((mask & partMask) != 0)
        part.loadFrom(*store);
}

bool fetchMemoParts(const Element& owner, std::initializer_list<MemoPartBits> parts, std::uint64_t& mask,
                    ElementMemoStore*& store)
{
    if (!Element::isBulkLoading()) {
        for (const MemoPartBits& entry : parts)
            if (!entry.part->isLoaded() || !entry.part->isPartValid())
                mask |= entry.bits;
    }
    if (store == nullptr) {
        DrawingPort* database = owner.getDrawingPort();
        // Unlike fetchOwnerMemo, there is no database-link check; a null memo from the port counts
        // as no memo.
        API::ElementMemo* memo = database != nullptr ? database->getMemo(owner.getLink(), mask) : nullptr;
        if (memo == nullptr) {
            for (const MemoPartBits& entry : parts)
                entry.part->setLoaded(true);
            return false;
        }
        store = new ElementMemoStore(memo);
    }
    return true;
}

void loadMemoParts(const Element& owner, std::initializer_list<MemoPartBits> parts, std::uint64_t mask,
                   ElementMemoStore*& store)
{
    if (!fetchMemoParts(owner, parts, mask, store))
        return;
    // With mask 0b0110, a part with bits 0b0010 reads itself and one with bits 0b1000 does not.
    for (const MemoPartBits& entry : parts)
        if ((mask & entry.bits) != 0)
            entry.part->loadFrom(*store);
}

}  // namespace orvanta
