#pragma once

#include "interface/InterfaceEvent.h"

namespace DG {
struct ListBoxHeaderEventArg;
}

namespace orvanta {

/// A list header item was clicked, kind 'LHCE', method 23.
class ListHeaderClickEvent : public InterfaceEvent {
public:
    /// The method code of the kind.
    static constexpr std::int32_t DefaultMethod = 23;

    /// An event of link without a record; receiver is the answer slot.
    ListHeaderClickEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and a host record (may be null),
    /// which lives as long as the event.
    ListHeaderClickEvent(std::int32_t methodCode, const ControlLink& link, const DG::ListBoxHeaderEventArg* record,
                         void* receiver);
    ~ListHeaderClickEvent() override;

    /// Answers the header item from 0; 0 without a record.
    std::int16_t getHeaderItem() const;
    /// Answers the record, or null.
    const DG::ListBoxHeaderEventArg* getRecord() const { return record; }

private:
    const DG::ListBoxHeaderEventArg* record;
};

}  // namespace orvanta
