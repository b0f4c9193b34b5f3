#pragma once

#include "parameters/RealSetting.h"

namespace orvanta {

/// An angle setting (kind 1) in radians whose text is in degrees, in the
/// host's angle format (getTextFormat); reading a text stores through setReal
/// (state 2). Made in state 2.
class AngleSetting : public RealSetting {
public:
    /// 0.0, state 2.
    AngleSetting();
    /// value in radians, state 2.
    explicit AngleSetting(double value);
    AngleSetting(const AngleSetting&) = default;
    ~AngleSetting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Writes the value in degrees in the host's angle format.
    String& getText(String& value) const override;
    /// Answers 1.
    std::int32_t getKind() const override;
    /// setReal with the degrees the host reads, in radians (0 when none).
    void setText(const String& value) override;

    /// Answers the host's number format code of the text (4, degrees).
    virtual std::int16_t getTextFormat() const;
};

}  // namespace orvanta
