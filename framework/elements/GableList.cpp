/*
 * Serializes a gable list to a host handle of back-to-back fixed-size records, and rebuilds a list
 * from such a handle.
 */
#include "elements/GableList.h"

#include "foundation/Memory.h"

namespace orvanta {

namespace {

constexpr std::int32_t recordSize = static_cast<std::int32_t>(sizeof(API::GableRecord));

}  // namespace

GableList::~GableList() = default;

GableList* GableList::clone() const
{
    return new GableList(*this);
}

GSHandle GableList::toHandle() const
{
    GSHandle handle = allocateHandle(static_cast<std::int32_t>(size()) * recordSize);
    std::int32_t offset = 0;
    for (const Gable* gable : *this) {
        // A null entry still takes a slot of zeros, so every gable keeps its position in the
        // handle.
        if (gable != nullptr)
            copyMemory(*handle + offset, &gable->getRecord(), recordSize);
        else
            clearMemory(*handle + offset, recordSize);
        offset += recordSize;
    }
    return handle;
}

bool GableList::fromHandle(GSHandle handle)
{
    // The list is emptied first, so a null handle leaves it empty.
    clearItems();
    if (handle == nullptr)
        return true;
    // Integer division drops a partial tail: a handle the size of 2.5 records yields two gables.
    const std::int32_t count = getHandleSize(handle) / recordSize;
    reserve(static_cast<size_type>(count));
    for (std::int32_t index = 0; index < count; ++index) {
        API::GableRecord record;
        copyMemory(&record, *handle + index * recordSize, recordSize);
        push_back(new Gable(record));
    }
    return true;
}

void GableList::clearRecords()
{
    for (Gable* gable : *this) {
        if (gable != nullptr)
            gable->clearRecord();
    }
}

}  // namespace orvanta
