#pragma once

#include "interface/DialogControl.h"

namespace orvanta {

/// The base of the controls whose value is the text of their one item.
class SingleText : public DialogControl {
public:
    /// A control of link with the counts (see DialogControl).
    SingleText(const ControlLink& link, std::int16_t itemCount, std::int16_t valueCount);
    SingleText(const SingleText& other) = default;
    ~SingleText() override;

    /// For valid indices a new StringSetting of getItemText, else null.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// For valid indices, setItemText with the setting's text.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Answers the host text of the first item.
    virtual String getItemText() const;
    /// Sets the host text of the first item.
    virtual void setItemText(const String& text);
};

}  // namespace orvanta
