#pragma once

#include "parameters/ValueSetting.h"
#include "parameters/WholeNumberSetting.h"

namespace orvanta {

/// A yes/no setting (kind 3). Every setter ends in setBool: numbers are true
/// above 1e-5 in magnitude (NaN too), dates when not the empty date, texts
/// as "true"/"false" in any case or as numbers (a text that is no number is
/// true, the empty text false). Its text is "1" or "0".
class BooleanSetting : public ValueSetting<BooleanSetting, bool, Setting::BooleanKind>, public WholeNumberSetting {
public:
    /// false, state 1.
    BooleanSetting() = default;
    /// value, state 2.
    explicit BooleanSetting(bool value);
    BooleanSetting(const BooleanSetting&) = default;
    ~BooleanSetting() override = default;

    /// Takes another boolean's value through setBool; else the base rule.
    void assign(const Setting& other) override;
    /// Writes 1 or 0.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes today's date at 00:00 when true, else the empty date.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the value.
    bool& getBool(bool& value) const override;
    /// Writes "1" or "0".
    String& getText(String& value) const override;
    /// false, state 2.
    void clear() override;
    /// Whether value is not 0.
    void setInt64(std::int64_t value) override;
    /// Whether the date is not the empty date.
    void setDateTime(const DateTime& value) override;
    /// Whether value is not 0.
    void setInt32(std::int32_t value) override;
    /// The value; state 2.
    void setBool(bool value) override;
    /// Whether the magnitude is above 1e-5 (NaN gives true).
    void setReal(double value) override;
    /// The text's value as described on the class.
    void setText(const String& value) override;

    /// Answers the value.
    bool getValue() const { return value; }
};

}  // namespace orvanta
