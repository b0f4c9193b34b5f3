#include "elements/Memo.h"

#include "elements/Element.h"
#include "elements/ElementMemoStore.h"

namespace orvanta {

void Memo::applyChanges(const Memo&, const Memo&) {}

void Memo::loadPart(std::uint64_t mask, ElementMemoStore*& store)
{
    // Element classes mix their parts in beside Element, so the part finds
    // its element in the object it is part of.
    if (Element* owner = dynamic_cast<Element*>(this))
        owner->loadMemo(mask, store);
}

bool Memo::ensureLoaded(std::uint64_t mask)
{
    if (!loaded || !isPartValid()) {
        ElementMemoStore* store = nullptr;
        try {
            loadPart(mask, store);
        } catch (...) {
            delete store;
            throw;
        }
        delete store;
    }
    return loaded && isPartValid();
}

}  // namespace orvanta
