#pragma once

#include <cstdint>

#include "persistence/XMLTypeProxy.h"

namespace orvanta {

/// A double unit written in fixed-point notation with a fixed number of decimals; read and
/// reset as the double proxy.
class XMLNumber : public XMLTypeProxy<double> {
public:
    /// Binds the unit to member under tag.
    XMLNumber(double* member, const char* tag, bool attribute = false, const char* prefix = nullptr);

    /// Answers the number of digits written after the decimal point.
    virtual std::uint16_t getDecimals() const = 0;

    /// Writes the member with exactly getDecimals() digits after the decimal point.
    bool writeText(String& out) override;
};

}  // namespace orvanta
