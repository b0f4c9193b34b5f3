/*
 * Creates a default setting for each known kind code. An unknown code or an allocation failure
 * yields null, so callers must check the result. The time kind is the only case that needs work
 * after construction.
 */
#include "parameters/MakeSetting.h"

#include <new>

#include "parameters/AngleSetting.h"
#include "parameters/AreaSetting.h"
#include "parameters/BooleanSetting.h"
#include "parameters/IDSetting.h"
#include "parameters/Int32Setting.h"
#include "parameters/Int64Setting.h"
#include "parameters/LengthSetting.h"
#include "parameters/RealSetting.h"
#include "parameters/StringSetting.h"
#include "parameters/TimeSetting.h"
#include "parameters/VolumeSetting.h"

namespace orvanta {

namespace {

std::unique_ptr<Setting> makeKind(std::int32_t kind)
{
    switch (kind) {
    case Setting::AngleKind:
        return std::make_unique<AngleSetting>();
    case Setting::AreaKind:
        return std::make_unique<AreaSetting>();
    case Setting::BooleanKind:
        return std::make_unique<BooleanSetting>();
    case Setting::TimeKind: {
        // The clock is read when the setting is made, so two calls give different default times.
        auto time = std::make_unique<TimeSetting>();
        // The current time, yet still a default value.
        time->setDateTime(DateTime(true));
        // setState comes after setDateTime, so DefaultState is what remains whatever state
        // setDateTime leaves. Swapping the two lines would lose that.
        time->setState(Setting::DefaultState);
        return time;
    }
    case Setting::IDKind:
        return std::make_unique<IDSetting>();
    case Setting::Int32Kind:
        return std::make_unique<Int32Setting>();
    case Setting::Int64Kind:
        return std::make_unique<Int64Setting>();
    case Setting::LengthKind:
        return std::make_unique<LengthSetting>();
    case Setting::RealKind:
        return std::make_unique<RealSetting>();
    case Setting::StringKind:
        return std::make_unique<StringSetting>();
    case Setting::VolumeKind:
        return std::make_unique<VolumeSetting>();
    default:
        // An unknown code gives the same null result as running out of memory.
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<Setting> MakeSetting::make(std::int32_t kind) const
{
    // The catch turns a bad_alloc from any constructor in makeKind into null, so make never lets
    // it escape.
    try {
        return makeKind(kind);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace orvanta
