#pragma once

#include "parameters/BooleanSetting.h"

namespace orvanta {

/// The yes/no setting of property values (kind 3): a BooleanSetting whose
/// text is "True" or "False".
class BooleanPropertySetting : public BooleanSetting {
public:
    /// false, state 1.
    BooleanPropertySetting() = default;
    /// value, state 2.
    explicit BooleanPropertySetting(bool value);
    BooleanPropertySetting(const BooleanPropertySetting&) = default;
    ~BooleanPropertySetting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Writes "True" or "False".
    String& getText(String& value) const override;
};

}  // namespace orvanta
