#pragma once

#include "interface/DialogControl.h"

namespace orvanta {

/// The base of the controls that have no value (buttons, icons, tabs, trees,
/// splitters, owner-drawn items): getSetting answers null and setSetting
/// does nothing.
class ValuelessControl : public DialogControl {
public:
    /// A control of link with the counts (see DialogControl).
    ValuelessControl(const ControlLink& link, std::int16_t itemCount, std::int16_t valueCount);
    ValuelessControl(const ValuelessControl& other) = default;
    ~ValuelessControl() override;

    /// Null: the control has no value.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Nothing.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
};

}  // namespace orvanta
