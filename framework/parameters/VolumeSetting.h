#pragma once

#include "parameters/RealSetting.h"

namespace orvanta {

/// A volume setting (kind 11): a real whose text is the host's real number format (code 3)
/// both ways; reading a text stores through setReal (state 2). Made in state 2.
class VolumeSetting : public RealSetting {
public:
    /// 0.0, state 2.
    VolumeSetting();
    /// value, state 2.
    explicit VolumeSetting(double value);
    VolumeSetting(const VolumeSetting&) = default;
    ~VolumeSetting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Writes the value in the host's format.
    String& getText(String& value) const override;
    /// Answers 11.
    std::int32_t getKind() const override;
    /// setReal with the number the host reads in its format (0 when none).
    void setText(const String& value) override;
};

}  // namespace orvanta
