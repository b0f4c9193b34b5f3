// The settings of property values made from kind codes and host variants.

#include "host/api/PropertyRecords.h"
#include "runtime/Host.h"
#include "parameters/BooleanPropertySetting.h"
#include "parameters/IDSetting.h"
#include "parameters/MakePropertySetting.h"

#include <gtest/gtest.h>

#include <memory>

namespace parametertest {

namespace {

using namespace orvanta;

// Checks the factory that turns a host variant, read under a measure, or a bare kind code into a
// setting. variantOf fills every value field of one variant with a distinct value, so only its
// type decides which field the factory reads. The table test then checks kind, text and state for
// each variant type, and the kind-code test checks which codes yield an object at all.
API::Variant variantOf(std::int32_t type)
{
    API::Variant variant;
    variant.type = type;
    variant.intValue = 42;
    variant.doubleValue = 2.5;
    variant.boolValue = true;
    variant.text = "text";
    variant.guidValue = Host::toGuidRecord(Guid(String("12345678-1234-1234-1234-123456789ABC")));
    return variant;
}

TEST(MakePropertySetting, FromVariants)
{
    // Measure is zero for every row except the reals, where it picks length, area, volume, angle
    // or plain real. The angle row expects 2.5 read as radians and shown in degrees: 2.5 × 180 / π
    // ≈ 143.24.
    struct Row {
        std::int32_t type;
        std::int32_t measure;
        std::int32_t kind;
        const char* text;
        std::int32_t state;
    };
    // clang-format off
    const Row rows[] = {
        {API::VariantInteger,   0,                  Setting::Int32Kind,   "42",    2},
        {API::VariantReal,      API::MeasureLength, Setting::LengthKind,  "2.5",   2},
        {API::VariantReal,      API::MeasureArea,   Setting::AreaKind,    "2.5",   2},
        {API::VariantReal,      API::MeasureVolume, Setting::VolumeKind,  "2.5",   2},
        {API::VariantReal,      API::MeasureAngle,  Setting::AngleKind,   "143.24",2},
        {API::VariantReal,      API::MeasureDefault,Setting::RealKind,    "2.5",   2},
        {API::VariantString,    0,                  Setting::StringKind,  "text",  2},
        {API::VariantBoolean,   0,                  Setting::BooleanKind, "True",  2},
        {API::VariantGuid,      0,                  Setting::IDKind,      "12345678-1234-1234-1234-123456789ABC", 2},
        {API::VariantUndefined, 0,                  Setting::VoidKind,    "",      1},
        {9,                     0,                  Setting::VoidKind,    "",      1},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The trace key folds type and measure into one number, so each row is told apart. For
        // example, type 9 with measure 0 traces as 900.
        SCOPED_TRACE(row.type * 100 + row.measure);
        // A fresh factory is built for each row with that row's measure. Because the variant
        // carries every value at once, reading the wrong field would show up as the wrong text.
        std::unique_ptr<Setting> setting = MakePropertySetting(row.measure).make(variantOf(row.type));
        ASSERT_NE(setting, nullptr);
        String text;
        EXPECT_EQ(setting->getKind(), row.kind);
        EXPECT_STREQ(setting->getText(text).cStr(), row.text);
        EXPECT_EQ(setting->getState(), row.state);
    }
    // The default-built factory makes an IDSetting from a GUID. The reference cast throws
    // std::bad_cast for any other type, and the ID is expected in its non-compact form.
    auto identifier = MakePropertySetting().make(variantOf(API::VariantGuid));
    EXPECT_FALSE(dynamic_cast<IDSetting&>(*identifier).isCompact());
}

TEST(MakePropertySetting, FromKindCodes)
{
    const MakePropertySetting factory(API::MeasureLength);
    // Given a kind code, the factory builds an empty setting instead of reading a value. For
    // booleans it builds the property variant, which starts in the modified state.
    std::unique_ptr<Setting> boolean = factory.make(Setting::BooleanKind);
    ASSERT_NE(dynamic_cast<BooleanPropertySetting*>(boolean.get()), nullptr);
    EXPECT_EQ(boolean->getState(), Setting::ModifiedState);
    EXPECT_TRUE(boolean->isEmpty());
    EXPECT_EQ(factory.make(Setting::RealKind)->getKind(), Setting::RealKind);
    // For the codes 0 and 12 no setting is made, so the answer is null rather than a void setting.
    EXPECT_EQ(factory.make(0), nullptr);
    EXPECT_EQ(factory.make(12), nullptr);
}

}  // namespace

}  // namespace parametertest
