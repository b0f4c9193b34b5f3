#pragma once

#include <cstdint>
#include <memory>

#include "foundation/String.h"
#include "parameters/Setting.h"

namespace orvanta {

/// A property value setting of any value kind (0 none, 1 angle, 2 area,
/// 3 boolean, 5 identifier, 6 and 7 integers, 8 length, 9 real, 10 text,
/// 11 volume), held as text and, for the numeric kinds, as a number.
class PropertySetting : public Setting {
public:
    /// A setting of kind made from text (numbers and booleans parsed from it).
    PropertySetting(std::int32_t kind, const String& text);
    /// A numeric setting of kind holding number.
    PropertySetting(std::int32_t kind, double number);
    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Writes the value rounded to a 64-bit number.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the empty date.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the value rounded to a 32-bit number.
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes the value as a double.
    double& getReal(double& value) const override;
    /// Writes the value as text.
    String& getText(String& value) const override;
    /// Answers sameSetting.
    bool isEqual(const Setting& other) const override;
    /// Answers false.
    bool isLess(const Setting& other) const override;
    /// Answers whether the text is empty.
    bool isEmpty() const override;
    /// Answers the kind.
    std::int32_t getKind() const override { return kind_; }
    /// The empty value of the kind.
    void clear() override;
    /// The value of the number's text.
    void setInt64(std::int64_t value) override;
    /// Does nothing.
    void setDateTime(const DateTime& value) override;
    /// The value of the number's text.
    void setInt32(std::int32_t value) override;
    /// The value of the number.
    void setReal(double value) override;
    /// The value of the text.
    void setText(const String& value) override;
    /// Answers whether the kind holds a number (booleans included).
    static bool isNumericKind(std::int32_t kind);

private:
    std::int32_t kind_;
    String text_;
    double number_ = 0.0;
};

/// Answers a new setting of kind converted from text; kind 0 gives an empty
/// setting of kind 0.
std::unique_ptr<Setting> makePropertySetting(std::int32_t kind, const String& text);

/// Answers whether two settings hold the same kind and value.
bool sameSetting(const Setting& first, const Setting& second);

}  // namespace orvanta
