#pragma once

// What every setting class of one kind writes the same way: its copy and
// its kind.

#include "parameters/Setting.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A setting of class Self and kind kind.
template <typename Self, std::int32_t kind>
class KindedSetting : public virtual Setting {
public:
    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override { return copyOf(static_cast<const Self&>(*this)); }
    /// Answers kind.
    std::int32_t getKind() const override { return kind; }

protected:
    KindedSetting() = default;
    KindedSetting(const KindedSetting&) = default;
    ~KindedSetting() override = default;
};

}  // namespace orvanta
