/*
 * Gives the valueless setting fixed answers: empty text, never equal or less, always empty, and
 * setters that change nothing.
 */
#include "parameters/VoidSetting.h"

namespace orvanta {

String& VoidSetting::getText(String& value) const
{
    value.clear();
    return value;
}

bool VoidSetting::isEqual(const Setting&) const
{
    return false;
}

bool VoidSetting::isLess(const Setting&) const
{
    return false;
}

bool VoidSetting::isEmpty() const
{
    return true;
}

void VoidSetting::clear() {}

void VoidSetting::setText(const String&) {}

const VoidSetting& VoidSetting::empty()
{
    // One instance, built on first use and shared by every caller.
    static const VoidSetting shared;
    return shared;
}

}  // namespace orvanta
