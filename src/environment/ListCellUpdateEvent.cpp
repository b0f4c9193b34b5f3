/*
 * Wraps a list cell update as an interface event whose row, column and draw context are read
 * through the host's update record.
 */
#include "environment/ListCellUpdateEvent.h"

#include "dg/DialogTypes.h"

namespace orvanta {

// Only a pointer is kept, so the update must outlive the event.
ListCellUpdateEvent::ListCellUpdateEvent(const ControlLink& link, void* source, std::int32_t methodCode,
                                         const DG::ListCellUpdateEvent& update)
    : InterfaceEvent('LCUE', methodCode, link, source, const_cast<DG::ListCellUpdateEvent*>(&update)),
      update(&update)
{
}

ListCellUpdateEvent::~ListCellUpdateEvent() = default;

std::int16_t ListCellUpdateEvent::getRow() const
{
    return update->row;
}

std::int16_t ListCellUpdateEvent::getColumn() const
{
    return update->column;
}

DG::DrawContext* ListCellUpdateEvent::getDrawContext() const
{
    return update->context;
}

}  // namespace orvanta
