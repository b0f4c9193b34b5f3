#pragma once

#include "interface/HostItemControl.h"

namespace DG {
class UserControl;
}

namespace orvanta {

class CustomControl;
extern template class HostItemControl<CustomControl, DG::UserControl>;

/// A host user control with an integer value, kind 'CSTM'; a change by the
/// user is an ItemEvent (method 6).
class CustomControl : public HostItemControl<CustomControl, DG::UserControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'CSTM';

    /// A control of link (one item, one value).
    explicit CustomControl(const ControlLink& link);
    CustomControl(const CustomControl& other);
    ~CustomControl() override;

    /// A new Int32Setting of getInt.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// setInt with the setting's 32-bit integer.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// A new CustomControl::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    /// Answers the value (the host item's integer, as the kind reads it).
    virtual std::int32_t getInt() const;
    /// Answers the value's decimal text.
    virtual String getSettingText() const;
    /// Sets the value (written to the host item as the kind writes it).
    virtual void setInt(std::int32_t value);
    /// Sets the value read from a decimal text.
    virtual void setSettingText(const String& text);

    class Observer;

protected:
    /// Answers the host item's integer.
    std::int32_t readItemValue() const;
    /// Sets the host item's integer.
    void writeItemValue(std::int32_t value);
};

}  // namespace orvanta
