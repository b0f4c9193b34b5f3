#pragma once

#include "interface/InterfaceEvent.h"
#include "foundation/ScreenPoint.h"

namespace DG {
struct ListBoxHeaderEventArg;
}

namespace orvanta {

/// A list header item is being resized, kind 'LHRE', method 25.
class ListHeaderResizeEvent : public InterfaceEvent {
public:
    /// The method code of the kind.
    static constexpr std::int32_t DefaultMethod = 25;

    /// An event of link without a record; receiver is the answer slot.
    ListHeaderResizeEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and a host record (may be null),
    /// which lives as long as the event.
    ListHeaderResizeEvent(std::int32_t methodCode, const ControlLink& link, const DG::ListBoxHeaderEventArg* record,
                          void* receiver);
    ~ListHeaderResizeEvent() override;

    /// Answers the header item from 0; 0 without a record.
    std::int16_t getHeaderItem() const;
    /// Answers (size change, 0); (0, 0) without a record.
    ScreenPoint getChange() const;
    /// Answers the phase; 2 without a record and for phase 0.
    std::int16_t getPhase() const;
    /// Answers the record, or null.
    const DG::ListBoxHeaderEventArg* getRecord() const { return record; }

private:
    const DG::ListBoxHeaderEventArg* record;
};

}  // namespace orvanta
