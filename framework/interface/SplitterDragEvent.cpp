/*
 * Splitter drag events of kind 'SDEV' point at a host drag record they neither own nor copy. They
 * read phase and position from it, or give 2 and 0 when there is no record.
 */
#include "interface/SplitterDragEvent.h"

#include "host/dg/EventArgs.h"

namespace orvanta {

SplitterDragEvent::SplitterDragEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('SDEV', DefaultMethod, link, receiver), record(nullptr)
{
}

SplitterDragEvent::SplitterDragEvent(std::int32_t methodCode, const ControlLink& link,
                                     const DG::SplitterDragEventArg* record, void* receiver)
    : InterfaceEvent('SDEV', methodCode, link, receiver, const_cast<DG::SplitterDragEventArg*>(record)), record(record)
{
}

SplitterDragEvent::~SplitterDragEvent() = default;

std::int16_t SplitterDragEvent::getPosition() const
{
    return record != nullptr ? record->position : static_cast<std::int16_t>(0);
}

std::int16_t SplitterDragEvent::getPhase() const
{
    // Without a record the phase reads as 2, the value sendDrag gives a drag end.
    return record != nullptr ? record->phase : static_cast<std::int16_t>(2);
}

}  // namespace orvanta
