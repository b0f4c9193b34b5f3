#pragma once

#include <cstdint>
#include <memory>

#include "parameters/MakeSetting.h"

namespace API {
struct Variant;
}  // namespace API

namespace orvanta {

/// Makes the settings of property values: by kind code (booleans as
/// BooleanPropertySetting) or from a host variant, whose real numbers take
/// the kind of the definition's measure type.
class MakePropertySetting : public MakeSetting {
public:
    /// A factory for a definition of measureType (2 length, 3 area, 4 volume,
    /// 5 angle; any other number a plain real).
    explicit MakePropertySetting(std::int32_t measureType = 0);

    /// For kind 3 a BooleanPropertySetting holding false in state 2; for
    /// every other code the kinds' factory.
    std::unique_ptr<Setting> make(std::int32_t kind) const override;
    /// A new setting of the variant's value in state 2: an integer, a real of
    /// the measure type's kind, a text, a BooleanPropertySetting or an
    /// IDSetting (not compact); a VoidSetting in state 1 for any other type
    /// code. None when memory runs out.
    std::unique_ptr<Setting> make(const API::Variant& variant) const;

    /// Answers the measure type.
    std::int32_t getMeasureType() const { return measureType; }

private:
    std::unique_ptr<Setting> makeFrom(const API::Variant& variant) const;

    std::int32_t measureType;
};

}  // namespace orvanta
