/*
 * Holds the shared fallbacks: copying through text, bool over the 32-bit integer form, and state
 * access.
 */
#include "parameters/Setting.h"

namespace orvanta {

void Setting::assign(const Setting& other)
{
    if (&other == this)
        return;
    String text;
    // The text round trip works between any two kinds, and the state is then copied from other
    // whatever setText did to it.
    setText(other.getText(text));
    state = other.getState();
}

bool& Setting::getBool(bool& value) const
{
    std::int32_t number = 0;
    value = getInt32(number) != 0;
    return value;
}

std::int32_t Setting::getState() const
{
    return state;
}

void Setting::setBool(bool value)
{
    setInt32(value ? 1 : 0);
    markModified();
}

}  // namespace orvanta
