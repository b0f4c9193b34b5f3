#pragma once

#include "parameters/RealSetting.h"

namespace orvanta {

/// An area setting (kind 2): a real whose text is the host's real number format (code 3)
/// both ways; reading a text stores through setReal (state 2). Made in state 2.
class AreaSetting : public RealSetting {
public:
    /// 0.0, state 2.
    AreaSetting();
    /// value, state 2.
    explicit AreaSetting(double value);
    AreaSetting(const AreaSetting&) = default;
    ~AreaSetting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Writes the value in the host's format.
    String& getText(String& value) const override;
    /// Answers 2.
    std::int32_t getKind() const override;
    /// setReal with the number the host reads in its format (0 when none).
    void setText(const String& value) override;
};

}  // namespace orvanta
