#pragma once

#include "parameters/RealSetting.h"

namespace orvanta {

/// A length setting (kind 8): a real whose text is the host's length format (code 6)
/// both ways; reading a text stores through setReal (state 2). Made in state 2.
class LengthSetting : public RealSetting {
public:
    /// 0.0, state 2.
    LengthSetting();
    /// value, state 2.
    explicit LengthSetting(double value);
    LengthSetting(const LengthSetting&) = default;
    ~LengthSetting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Writes the value in the host's format.
    String& getText(String& value) const override;
    /// Answers 8.
    std::int32_t getKind() const override;
    /// setReal with the number the host reads in its format (0 when none).
    void setText(const String& value) override;
};

}  // namespace orvanta
