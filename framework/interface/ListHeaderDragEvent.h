#pragma once

#include "interface/InterfaceEvent.h"

namespace DG {
struct ListBoxHeaderEventArg;
}

namespace orvanta {

/// A list header item was dragged, kind 'LHDE', method 24.
class ListHeaderDragEvent : public InterfaceEvent {
public:
    /// The method code of the kind.
    static constexpr std::int32_t DefaultMethod = 24;

    /// An event of link without a record; receiver is the answer slot.
    ListHeaderDragEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and a host record (may be null),
    /// which lives as long as the event.
    ListHeaderDragEvent(std::int32_t methodCode, const ControlLink& link, const DG::ListBoxHeaderEventArg* record,
                        void* receiver);
    ~ListHeaderDragEvent() override;

    /// Answers the dragged item's old position from 0; 0 without a record.
    std::int16_t getOldPosition() const;
    /// Answers its new position from 0; 0 without a record.
    std::int16_t getNewPosition() const;
    /// Answers the record, or null.
    const DG::ListBoxHeaderEventArg* getRecord() const { return record; }

private:
    const DG::ListBoxHeaderEventArg* record;
};

}  // namespace orvanta
