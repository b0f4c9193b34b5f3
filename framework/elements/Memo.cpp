#include "elements/Memo.h"

#include "elements/ElementMemoStore.h"

namespace orvanta {

void Memo::applyChanges(const Memo&, const Memo&) {}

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
