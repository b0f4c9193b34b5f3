/*
 * Keeps one opaque drawing-data handle as a memo part. The class owns that handle: copies clone it
 * and the destructor disposes it. storeTo and loadFrom move clones between the part and a
 * MemoStore, and the loaded flag from Memo tracks whether the part reflects the store.
 */
#include "elements/DrawingDataMemo.h"

#include "elements/MemoStore.h"
#include "foundation/Memory.h"

namespace orvanta {

namespace {

GSHandle copyOf(GSHandle data)
{
    // Null stays null; any other handle is cloned, so no two owners share one block.
    return data != nullptr ? cloneHandle(data) : nullptr;
}

}  // namespace

DrawingDataMemo::DrawingDataMemo(const DrawingDataMemo& other) : Memo(other), data(copyOf(other.data)) {}

DrawingDataMemo& DrawingDataMemo::operator=(const DrawingDataMemo& other)
{
    if (this != &other) {
        // The clone is made before anything is disposed, so a throwing clone leaves this object
        // unchanged.
        GSHandle copy = copyOf(other.data);
        Memo::operator=(other);
        disposeHandle(data);
        data = copy;
    }
    return *this;
}

DrawingDataMemo::~DrawingDataMemo()
{
    disposeHandle(data);
}

bool DrawingDataMemo::isPartValid() const
{
    return true;
}

std::uint64_t DrawingDataMemo::getPartMask() const
{
    return MemoMask;
}

bool DrawingDataMemo::storeTo(MemoStore& store) const
{
    // ensureLoaded is not const, while storing is.
    auto* self = const_cast<DrawingDataMemo*>(this);
    try {
        if (self->ensureLoaded(getPartMask()) && data != nullptr) {
            GSHandle* slot = store.drawingDataSlot();
            GSHandle copy = cloneHandle(data);
            // The store's previous handle is freed before the clone replaces it, so the slot never
            // leaks.
            disposeHandle(*slot);
            *slot = copy;
        }
    } catch (...) {
        // Any exception while loading or cloning is reported as false.
        return false;
    }
    return true;
}

bool DrawingDataMemo::loadFrom(MemoStore& store)
{
    // The part is marked not loaded first, so a failed copy leaves it in that state.
    setLoaded(false);
    try {
        GSHandle copy = copyOf(store.drawingData());
        disposeHandle(data);
        data = copy;
    } catch (...) {
        return false;
    }
    setLoaded(true);
    return true;
}

GSHandle DrawingDataMemo::getDrawingData()
{
    ensureLoaded(getPartMask());
    return data;
}

void DrawingDataMemo::setDrawingData(GSHandle block)
{
    // Passing the held handle again must not free it.
    if (block != data)
        disposeHandle(data);
    data = block;
    setLoaded(true);
}

void DrawingDataMemo::clearDrawingData()
{
    disposeHandle(data);
}

}  // namespace orvanta
