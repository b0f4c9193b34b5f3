#pragma once

#include "parameters/Int32Setting.h"
#include "parameters/StringSetting.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The value of a pop-up menu or a radio group (kind 6): a label (the text
/// part) and an index (the integer part) over one state. It reads as its
/// index as a number and as its label as text, a date or in comparisons;
/// it is empty when its label is.
class MenuSetting : public StringSetting, public Int32Setting {
public:
    /// Index 0, an empty label, state 1.
    MenuSetting() = default;
    /// index and label, state 2.
    MenuSetting(std::int32_t index, const String& label);
    MenuSetting(const MenuSetting&) = default;
    ~MenuSetting() override;

    /// A copy with the same index, label and state.
    std::unique_ptr<Setting> clone() const override;
    /// Takes other's integer when it is a 32-bit integer (or menu), then the
    /// base rule: other's text as label and other's state.
    void assign(const Setting& other) override;
    /// Writes the index.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the date the label reads as.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the index.
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes the index.
    double& getReal(double& value) const override;
    /// Writes the label.
    String& getText(String& value) const override;
    /// Answers whether other is a text (or menu) with an equal label.
    bool isEqual(const Setting& other) const override;
    /// Answers whether other is a text (or menu) that the label sorts before.
    bool isLess(const Setting& other) const override;
    /// Answers whether the label is empty.
    bool isEmpty() const override;
    /// Answers 6.
    std::int32_t getKind() const override;
    /// An empty label and index 0, state 2.
    void clear() override;
    /// setInt32 with the low 32 bits.
    void setInt64(std::int64_t value) override;
    /// The label becomes the date's day/month/year; state 2.
    void setDateTime(const DateTime& value) override;
    /// The index; state 2.
    void setInt32(std::int32_t value) override;
    /// setInt32 with the value truncated toward zero.
    void setReal(double value) override;
    /// The label; state 2.
    void setText(const String& value) override;
};

}  // namespace orvanta
