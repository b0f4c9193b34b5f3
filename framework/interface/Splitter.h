#pragma once

// A splitter item (kind 'SPLT'): its clicks and drags become events of its
// panel; it has no value, text or selection.

#include "interface/TypedControl.h"

#include <memory>

namespace DG {
class Splitter;
}

namespace orvanta {

/// A splitter control.
class Splitter : public TypedControl<Splitter> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'SPLT';

    /// A splitter of link (one item, one value).
    explicit Splitter(const ControlLink& link);
    /// A copy sharing the host splitter.
    Splitter(const Splitter& other);
    ~Splitter() override;

    /// Null: no value.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Nothing.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new Splitter::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes the host splitter.
    void attach(DG::Panel& panel) override;
    /// Drops the host splitter.
    void detach() override;
    /// Answers whether the control holds a host splitter.
    bool isAttached() const { return hostSplitter != nullptr; }

    class Observer;

private:
    std::shared_ptr<DG::Splitter> hostSplitter;
};

}  // namespace orvanta
