#pragma once

// What every control class answers alike: a copy of its own class and its
// kind code.

#include "interface/DialogControl.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A control of class Self (kind Self::Kind) extending Base.
template <class Self, class Base = DialogControl>
class TypedControl : public Base {
public:
    /// A copy of the same class sharing the host item.
    std::unique_ptr<DialogControl> clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    /// Answers Self::Kind.
    std::uint32_t getKind() const override { return Self::Kind; }

protected:
    using Base::Base;
};

}  // namespace orvanta
