#pragma once

#include "parameters/ValueSetting.h"

namespace orvanta {

/// A text setting (kind 10). As a number it is the decimal number its text
/// reads as (0 when none), as a date the day/month/year it reads as; numbers
/// are written as plain decimal texts (doubles with 6 significant digits).
class StringSetting : public ValueSetting<StringSetting, String, Setting::StringKind> {
public:
    /// The empty text, state 1.
    StringSetting() = default;
    /// value, state 2.
    explicit StringSetting(const String& value);
    StringSetting(const StringSetting&) = default;
    ~StringSetting() override = default;

    /// Writes the number the text reads as (0 when none).
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the date the text reads as day/month/year.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the number the text reads as (0 when none).
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes the number the text reads as (0 when none).
    double& getReal(double& value) const override;
    /// Writes the text.
    String& getText(String& value) const override;
    /// The empty text, state 2.
    void clear() override;
    /// The decimal digits; state 2.
    void setInt64(std::int64_t value) override;
    /// The date's day/month/year text; state 2.
    void setDateTime(const DateTime& value) override;
    /// The decimal digits; state 2.
    void setInt32(std::int32_t value) override;
    /// The value with 6 significant digits; state 2.
    void setReal(double value) override;
    /// A copy of value; state 2.
    void setText(const String& value) override;

    /// Answers a copy of the text.
    String getValue() const { return value; }
};

}  // namespace orvanta
