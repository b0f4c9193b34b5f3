#include "interface/MenuSetting.h"

namespace orvanta {

namespace {

constexpr std::int32_t Int32Kind = 6;
constexpr std::int32_t TextKind = 10;

}  // namespace

MenuSetting::MenuSetting() : Setting(DefaultState) {}

MenuSetting::MenuSetting(std::int32_t index, const String& text) : Setting(ModifiedState), index(index), text(text) {}

MenuSetting::~MenuSetting() = default;

std::unique_ptr<Setting> MenuSetting::clone() const
{
    return std::make_unique<MenuSetting>(*this);
}

void MenuSetting::getInt32(std::int32_t& value) const
{
    value = index;
}

void MenuSetting::getReal(double& value) const
{
    value = index;
}

void MenuSetting::getText(String& value) const
{
    value = text;
}

std::int32_t MenuSetting::getKind() const
{
    return Int32Kind;
}

bool MenuSetting::isEqual(const Setting& other) const
{
    if (other.getKind() != TextKind && dynamic_cast<const MenuSetting*>(&other) == nullptr)
        return false;
    String otherText;
    other.getText(otherText);
    return text == otherText;
}

void MenuSetting::setInt32(std::int32_t value)
{
    index = value;
    markModified();
}

void MenuSetting::setText(const String& value)
{
    text = value;
    markModified();
}

void MenuSetting::clear()
{
    setText(String());
    setInt32(0);
}

void MenuSetting::assign(const Setting& other)
{
    if (other.getKind() == Int32Kind) {
        std::int32_t value = 0;
        other.getInt32(value);
        setInt32(value);
    }
    String otherText;
    other.getText(otherText);
    text = otherText;
    Setting::operator=(other);
}

void MenuSetting::markModified()
{
    // The base keeps the state private: take it from a modified setting.
    Setting::operator=(MenuSetting(0, String()));
}

}  // namespace orvanta
