#pragma once

#include "parameters/Setting.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The value of a pop-up menu or a radio group: the chosen index and its
/// text over one state. Its kind is 6, that of Int32Setting, and settings of
/// kind 6 are read by their index.
class MenuSetting : public Setting {
public:
    /// Index 0, an empty text, the default state.
    MenuSetting();
    /// index and text, modified.
    MenuSetting(std::int32_t index, const String& text);
    ~MenuSetting() override;

    /// A copy with the same index, text and state.
    std::unique_ptr<Setting> clone() const override;
    /// Writes the index.
    void getInt32(std::int32_t& value) const override;
    /// Writes the index.
    void getReal(double& value) const override;
    /// Writes the text.
    void getText(String& value) const override;
    /// Answers 6.
    std::int32_t getKind() const override;

    /// Answers index != 0.
    bool getBool() const { return index != 0; }
    /// Answers whether the text is empty.
    bool isEmpty() const { return text.isEmpty(); }
    /// Answers whether other is a text (kind 10) or a MenuSetting with an equal text.
    bool isEqual(const Setting& other) const;
    /// Sets the index; modified.
    void setInt32(std::int32_t value);
    /// Sets the index to 0 or 1.
    void setBool(bool value) { setInt32(value ? 1 : 0); }
    /// Sets the index to value truncated toward zero.
    void setReal(double value) { setInt32(static_cast<std::int32_t>(value)); }
    /// Sets the text; modified.
    void setText(const String& value);
    /// An empty text and index 0.
    void clear();
    /// Takes other's integer when it is of kind 6, else its text; then the
    /// text from other's text form and other's state.
    void assign(const Setting& other);

private:
    void markModified();

    std::int32_t index = 0;
    String text;
};

}  // namespace orvanta
