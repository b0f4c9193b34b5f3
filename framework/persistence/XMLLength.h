#pragma once

#include <cstdint>

#include "persistence/XMLNumber.h"

namespace orvanta {

/// Answers the decimals that show a length in the host's length unit to precision:
/// 4 less the decimal places of precision beyond 0.0001, with 2 for units 2 and 5, 1 for
/// unit 3 and 3 for unit 4 in place of 4; never below 0.
std::uint16_t decimalsForUnit(std::int32_t unit, double precision);

/// A length unit: a number written with the decimals that its length unit and precision need.
class XMLLength : public XMLNumber {
public:
    /// Binds the unit to member under tag, to a precision of 0.0001.
    XMLLength(double* member, std::int32_t unit, const char* tag, bool attribute = false, const char* prefix = nullptr);
    /// Binds the unit to member under tag, to the given precision.
    XMLLength(double* member, std::int32_t unit, double precision, const char* tag, bool attribute = false,
              const char* prefix = nullptr);

    /// Answers the decimals fixed at construction.
    std::uint16_t getDecimals() const override;

private:
    std::uint16_t decimals_;
};

}  // namespace orvanta
