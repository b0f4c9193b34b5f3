#pragma once

// A splitter item (kind 'SPLT'): its clicks and drags become events of its
// panel; it has no value, text or selection.

#include "interface/HostItemControl.h"
#include "interface/ValuelessControl.h"

#include <memory>

namespace DG {
class Splitter;
}

namespace orvanta {

class Splitter;
extern template class HostItemControl<Splitter, DG::Splitter, ValuelessControl>;

/// A splitter control.
class Splitter : public HostItemControl<Splitter, DG::Splitter, ValuelessControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'SPLT';

    /// A splitter of link (one item, one value).
    explicit Splitter(const ControlLink& link);
    /// A copy sharing the host splitter.
    Splitter(const Splitter& other);
    ~Splitter() override;

    /// A new Splitter::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Answers whether the control holds a host splitter.
    bool isAttached() const { return hostItem != nullptr; }

    class Observer;
};

}  // namespace orvanta
