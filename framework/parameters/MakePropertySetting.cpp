/*
 * Builds settings for property values. A kind code goes to the base factory, except the boolean
 * kind, which becomes a BooleanPropertySetting. A host variant is mapped by its type tag to a
 * setting of the matching kind, and its reals are typed by the measure type given at construction.
 * Running out of memory yields null instead of an exception.
 */
#include "parameters/MakePropertySetting.h"

#include <new>

#include "host/api/PropertyRecords.h"
#include "runtime/Host.h"
#include "parameters/AngleSetting.h"
#include "parameters/AreaSetting.h"
#include "parameters/BooleanPropertySetting.h"
#include "parameters/IDSetting.h"
#include "parameters/Int32Setting.h"
#include "parameters/LengthSetting.h"
#include "parameters/RealSetting.h"
#include "parameters/StringSetting.h"
#include "parameters/VoidSetting.h"
#include "parameters/VolumeSetting.h"

namespace orvanta {

namespace {

// Picks the setting class for a real by measure type. For example, MeasureArea with 12.5 gives an
// AreaSetting holding 12.5, and any unlisted measure type falls back to a plain RealSetting.
std::unique_ptr<Setting> makeReal(std::int32_t measureType, double value)
{
    switch (measureType) {
    case API::MeasureLength:
        return std::make_unique<LengthSetting>(value);
    case API::MeasureArea:
        return std::make_unique<AreaSetting>(value);
    case API::MeasureVolume:
        return std::make_unique<VolumeSetting>(value);
    case API::MeasureAngle:
        return std::make_unique<AngleSetting>(value);
    default:
        return std::make_unique<RealSetting>(value);
    }
}

}  // namespace

MakePropertySetting::MakePropertySetting(std::int32_t measureType) : measureType(measureType) {}

std::unique_ptr<Setting> MakePropertySetting::make(std::int32_t kind) const
{
    // Only the boolean kind differs from the base factory, which already turns allocation failure
    // into null.
    if (kind != Setting::BooleanKind)
        return MakeSetting::make(kind);
    try {
        return std::make_unique<BooleanPropertySetting>(false);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<Setting> MakePropertySetting::make(const API::Variant& variant) const
{
    try {
        // Wrapping makeFrom means a bad_alloc from any branch becomes null rather than escaping.
        return makeFrom(variant);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<Setting> MakePropertySetting::makeFrom(const API::Variant& variant) const
{
    switch (variant.type) {
    case API::VariantInteger:
        // The variant's integer is cast to a signed 32-bit value for the Int32Setting.
        return std::make_unique<Int32Setting>(static_cast<std::int32_t>(variant.intValue));
    case API::VariantReal:
        return makeReal(measureType, variant.doubleValue);
    case API::VariantString:
        // The text is rebuilt from the variant's C string, so it ends at the first NUL.
        return std::make_unique<StringSetting>(String(variant.text.c_str()));
    case API::VariantBoolean:
        return std::make_unique<BooleanPropertySetting>(variant.boolValue);
    case API::VariantGuid:
        // The host GUID is converted to the framework's form, and false requests the non-compact
        // setting.
        return std::make_unique<IDSetting>(Host::toGuid(variant.guidValue), false);
    default:
        // An unknown variant type yields an empty VoidSetting, not null.
        return std::make_unique<VoidSetting>();
    }
}

}  // namespace orvanta
