#pragma once

#include "interface/InterfaceEvent.h"

#include <cstdint>

namespace DG {
struct DrawContext;
struct ListCellUpdateEvent;
}  // namespace DG

namespace orvanta {

/// A cell of a list item must be drawn, kind 'LCUE'. Its data is the host's
/// notification record, which lives as long as the event.
class ListCellUpdateEvent : public InterfaceEvent {
public:
    /// The event of the host's notification about a cell of link's list.
    ListCellUpdateEvent(const ControlLink& link, void* source, std::int32_t methodCode,
                        const DG::ListCellUpdateEvent& update);
    ~ListCellUpdateEvent() override;

    /// Answers the cell's row, from 0.
    std::int16_t getRow() const;
    /// Answers the cell's column, from 0.
    std::int16_t getColumn() const;
    /// Answers the host drawing context of the cell.
    DG::DrawContext* getDrawContext() const;

private:
    const DG::ListCellUpdateEvent* update;
};

}  // namespace orvanta
