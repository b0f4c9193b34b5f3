/*
 * Wraps the host's list-cell notification as an 'LCUE' event. A pointer to the record serves both
 * as the event's data and as the source for the row, column and drawing-context getters.
 */
#include "interface/ListCellUpdateEvent.h"

#include "host/dg/DialogTypes.h"

namespace orvanta {

// The const_cast only lets the record pass as the event's untyped data; this class reads it only
// through the const pointer.
ListCellUpdateEvent::ListCellUpdateEvent(const ControlLink& link, void* source, std::int32_t methodCode,
                                         const DG::ListCellUpdateEvent& update)
    : InterfaceEvent('LCUE', methodCode, link, source, const_cast<DG::ListCellUpdateEvent*>(&update)), update(&update)
{
}

ListCellUpdateEvent::~ListCellUpdateEvent() = default;

// The host counts rows and columns from 1, the framework from 0.
std::int16_t ListCellUpdateEvent::getRow() const
{
    // Example: host row 1 is row 0, and host row 0 would give -1.
    return static_cast<std::int16_t>(update->row - 1);
}

std::int16_t ListCellUpdateEvent::getColumn() const
{
    return static_cast<std::int16_t>(update->column - 1);
}

DG::DrawContext* ListCellUpdateEvent::getDrawContext() const
{
    return update->context;
}

}  // namespace orvanta
