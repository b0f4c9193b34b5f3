#pragma once

#include "interface/InterfaceEvent.h"

namespace DG {
struct SplitterDragEventArg;
}

namespace orvanta {

/// A splitter is being dragged, kind 'SDEV', method 27.
class SplitterDragEvent : public InterfaceEvent {
public:
    /// The method code of the kind.
    static constexpr std::int32_t DefaultMethod = 27;

    /// An event of link without a record; receiver is the answer slot.
    SplitterDragEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and a host record (may be null),
    /// which lives as long as the event.
    SplitterDragEvent(std::int32_t methodCode, const ControlLink& link, const DG::SplitterDragEventArg* record,
                      void* receiver);
    ~SplitterDragEvent() override;

    /// Answers the splitter position; 0 without a record.
    std::int16_t getPosition() const;
    /// Answers the phase; 2 without a record.
    std::int16_t getPhase() const;
    /// Answers the record, or null.
    const DG::SplitterDragEventArg* getRecord() const { return record; }

private:
    const DG::SplitterDragEventArg* record;
};

}  // namespace orvanta
