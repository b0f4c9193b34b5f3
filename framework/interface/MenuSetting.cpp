/*
 * Joins a label (StringSetting) and an index (Int32Setting) in one setting. Numeric getters and
 * setters use the index, while text, date, comparisons and emptiness use the label, yet the kind
 * reported is Int32Kind. Wider numbers narrow to int32 on the way in. assign copies an index from
 * any Int32Setting before deferring to Setting::assign, and clear resets both parts.
 */
#include "interface/MenuSetting.h"

#include "foundation/Narrowing.h"

namespace orvanta {

MenuSetting::MenuSetting(std::int32_t index, const String& label) : StringSetting(label), Int32Setting(index) {}

MenuSetting::~MenuSetting() = default;

std::unique_ptr<Setting> MenuSetting::clone() const
{
    return copyOf(*this);
}

void MenuSetting::assign(const Setting& other)
{
    if (&other == this)
        return;
    // Only an Int32Setting source supplies an index; for other kinds the index is kept.
    if (const auto* integer = dynamic_cast<const Int32Setting*>(&other)) {
        // getInt32 fills this local and returns a reference to it, which setInt32 then stores.
        std::int32_t index = 0;
        setInt32(integer->getInt32(index));
    }
    Setting::assign(other);
}

std::int64_t& MenuSetting::getInt64(std::int64_t& value) const
{
    return Int32Setting::getInt64(value);
}

DateTime& MenuSetting::getDateTime(DateTime& value) const
{
    return StringSetting::getDateTime(value);
}

std::int32_t& MenuSetting::getInt32(std::int32_t& value) const
{
    return Int32Setting::getInt32(value);
}

double& MenuSetting::getReal(double& value) const
{
    return Int32Setting::getReal(value);
}

String& MenuSetting::getText(String& value) const
{
    return StringSetting::getText(value);
}

bool MenuSetting::isEqual(const Setting& other) const
{
    // Equality and order go by the label side alone; the index takes no part.
    return StringSetting::isEqual(other);
}

bool MenuSetting::isLess(const Setting& other) const
{
    return StringSetting::isLess(other);
}

bool MenuSetting::isEmpty() const
{
    return StringSetting::isEmpty();
}

std::int32_t MenuSetting::getKind() const
{
    return Int32Kind;
}

void MenuSetting::clear()
{
    StringSetting::setText(String());
    // Both bases are reset, so a cleared setting has an empty label and index 0.
    Int32Setting::setInt32(0);
}

void MenuSetting::setInt64(std::int64_t value)
{
    // The static_cast keeps the low 32 bits, for example 4294967301 becomes 5.
    setInt32(static_cast<std::int32_t>(value));
}

void MenuSetting::setDateTime(const DateTime& value)
{
    StringSetting::setDateTime(value);
}

void MenuSetting::setInt32(std::int32_t value)
{
    Int32Setting::setInt32(value);
}

void MenuSetting::setReal(double value)
{
    setInt32(truncateToInt32(value));
}

void MenuSetting::setText(const String& value)
{
    StringSetting::setText(value);
}

}  // namespace orvanta
