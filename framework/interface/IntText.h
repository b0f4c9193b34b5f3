#pragma once

#include "interface/SingleText.h"
#include "interface/HostItemControl.h"

namespace DG {
class IntEdit;
}

namespace orvanta {

class IntText;
extern template class HostItemControl<IntText, DG::IntEdit, SingleText>;

/// An integer edit, kind 'INTT'. A change by the user is an ItemEvent (method 6).
class IntText : public HostItemControl<IntText, DG::IntEdit, SingleText> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'INTT';

    /// An edit of link (one item, one value).
    explicit IntText(const ControlLink& link);
    IntText(const IntText& other);
    ~IntText() override;

    /// A new Int32Setting of getIntValue.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// setIntValue with the setting's 32-bit integer.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// The integer's text.
    String getItemText() const override;
    /// The integer read from text.
    void setItemText(const String& text) override;
    /// A new IntText::Observer.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Answers the host item's integer.
    virtual std::int32_t getIntValue() const;
    /// Sets the host item's integer.
    virtual void setIntValue(std::int32_t value);

    class Observer;
};

}  // namespace orvanta
