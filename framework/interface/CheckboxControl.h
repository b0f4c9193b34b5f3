#pragma once

#include "interface/SingleText.h"
#include "interface/HostItemControl.h"

namespace DG {
class CheckBox;
}

namespace orvanta {

class CheckboxControl;
extern template class HostItemControl<CheckboxControl, DG::CheckBox, SingleText>;

/// A check box, kind 'CHKB': its value is a boolean (the item value not 0);
/// a toggle by the user is an ItemEvent (method 6).
class CheckboxControl : public HostItemControl<CheckboxControl, DG::CheckBox, SingleText> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'CHKB';

    /// A check box of link (one item, one value).
    explicit CheckboxControl(const ControlLink& link);
    CheckboxControl(const CheckboxControl& other);
    ~CheckboxControl() override;

    /// For a valid index whether it is checked; else false.
    bool isSelected(std::int16_t index) const override;
    /// For valid indices a new BooleanSetting of the check; else null.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// For valid indices checks it when the setting's integer is not 0.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new CheckboxControl::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// For a valid index sets the item value 1 (checked) or 0.
    virtual void setChecked(bool checked, std::int16_t index = 0);

    class Observer;
};

}  // namespace orvanta
