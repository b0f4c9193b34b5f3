/*
 * Keeps an element's gables in an owned list that is loaded from and stored to the host memo's
 * gables field. Every accessor except clearGables first ensures the part is loaded, and each gable
 * passed in becomes owned by the list.
 */
#include "elements/GableMemo.h"

#include "elements/MemoStore.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"

namespace orvanta {

GableMemo::GableMemo() : gables(std::make_unique<GableList>()) {}

// Cloning gives the copy its own gables, so edits to one memo never reach the other.
GableMemo::GableMemo(const GableMemo& other) : Memo(other), gables(other.gables->clone()) {}

GableMemo& GableMemo::operator=(const GableMemo& other)
{
    if (this != &other) {
        Memo::operator=(other);
        gables.reset(other.gables->clone());
    }
    return *this;
}

GableMemo::~GableMemo() = default;

void GableMemo::applyChanges(const Memo&, const Memo&) {}

bool GableMemo::isPartValid() const
{
    return true;
}

std::uint64_t GableMemo::getMemoMask() const
{
    return MemoMask;
}

bool GableMemo::storeTo(MemoStore& store) const
{
    // Storing may trigger loading, which needs the writable part, hence the cast.
    auto* self = const_cast<GableMemo*>(this);
    if (self->ensureLoaded(getMemoMask()) && !gables->empty()) {
        GSHandle* slot = store.gablesSlot();
        // Any handle already in the slot is disposed before the new one replaces it.
        disposeHandle(*slot);
        *slot = gables->toHandle();
    }
    return gables->empty() || store.gables() != nullptr;
}

bool GableMemo::loadFrom(MemoStore& store)
{
    // The part is marked unloaded while the list is rebuilt, and loaded once it is done.
    setLoaded(false);
    gables->fromHandle(store.gables());
    setLoaded(true);
    return true;
}

Gable* GableMemo::getGable(std::uint32_t index)
{
    if (!ensureLoaded(getMemoMask()))
        return nullptr;
    if (index >= gables->size())
        throw TracedException("out_of_range", "GableMemo::getGable");
    return (*gables)[index];
}

std::uint32_t GableMemo::getGableCount()
{
    if (!ensureLoaded(getMemoMask()))
        return 0;
    return static_cast<std::uint32_t>(gables->size());
}

void GableMemo::deleteGable(std::uint32_t index)
{
    if (!ensureLoaded(getMemoMask()))
        return;
    // An index equal to the count is tolerated and deletes nothing; only larger indexes throw.
    if (index > gables->size())
        throw TracedException("out_of_range", "GableMemo::deleteGable");
    if (index < gables->size())
        gables->eraseAt(index);
}

void GableMemo::setGable(Gable* gable, std::uint32_t index)
{
    // Taking ownership first means the gable is deleted when loading fails.
    std::unique_ptr<Gable> owned(gable);
    if (!ensureLoaded(getMemoMask()))
        return;
    if (index < gables->size()) {
        delete (*gables)[index];
        (*gables)[index] = owned.release();
    } else {
        // Releasing only after push_back means a push_back that throws still deletes the gable.
        gables->push_back(owned.get());
        owned.release();
    }
}

void GableMemo::insertGable(Gable* gable, std::uint32_t index)
{
    std::unique_ptr<Gable> owned(gable);
    if (!ensureLoaded(getMemoMask()))
        return;
    if (index < gables->size())
        gables->insert(gables->begin() + index, owned.get());
    else
        gables->push_back(owned.get());
    owned.release();
}

void GableMemo::addGable(Gable* gable)
{
    std::unique_ptr<Gable> owned(gable);
    if (!ensureLoaded(getMemoMask()))
        return;
    gables->push_back(owned.get());
    owned.release();
}

void GableMemo::clearGables()
{
    gables->clearItems();
}

}  // namespace orvanta
