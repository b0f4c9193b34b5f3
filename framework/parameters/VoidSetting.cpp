#include "parameters/VoidSetting.h"

namespace orvanta {

std::unique_ptr<Setting> VoidSetting::clone() const
{
    return copyOf(*this);
}

std::int64_t& VoidSetting::getInt64(std::int64_t& value) const
{
    value = 0;
    return value;
}

DateTime& VoidSetting::getDateTime(DateTime& value) const
{
    value = DateTime();
    return value;
}

std::int32_t& VoidSetting::getInt32(std::int32_t& value) const
{
    value = 0;
    return value;
}

double& VoidSetting::getReal(double& value) const
{
    value = 0.0;
    return value;
}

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

std::int32_t VoidSetting::getKind() const
{
    return VoidKind;
}

void VoidSetting::clear() {}

void VoidSetting::setInt64(std::int64_t) {}

void VoidSetting::setDateTime(const DateTime&) {}

void VoidSetting::setInt32(std::int32_t) {}

void VoidSetting::setReal(double) {}

void VoidSetting::setText(const String&) {}

const VoidSetting& VoidSetting::empty()
{
    static const VoidSetting shared;
    return shared;
}

}  // namespace orvanta
