#pragma once

// The level reference record that elements exchange through
// Element::getLevelReference and setLevelReference. In a host element record
// it lies in two parts: an 8-byte part (flagA, flagB, flagC, a zero byte,
// valueA and valueB as 16-bit values) and a 4-byte part (valueC as a 16-bit
// value, flagD, a zero byte).

#include <cstdint>
#include <cstring>

namespace orvanta {

/// Three 16-bit values and five flag bytes.
struct ElementFillRecord {
    std::int16_t valueA = 0;
    std::int16_t valueB = 0;
    std::int16_t valueC = 0;
    /// Travels with copies only; never written to the host.
    std::uint8_t extra = 0;
    std::uint8_t flagD = 0;
    std::uint8_t flagA = 1;
    std::uint8_t flagB = 0;
    std::uint8_t flagC = 0;

    /// The record of (0, 0, 0): flagA 1, every other field 0.
    constexpr ElementFillRecord() = default;
    /// valueA a, valueB b, flagA 1, flagB and flagC c, the rest 0.
    constexpr ElementFillRecord(std::int16_t a, std::int16_t b, std::uint8_t c)
        : valueA(a), valueB(b), flagB(c), flagC(c)
    {
    }
    /// The record of the two host parts; extra is 0.
    ElementFillRecord(const std::uint8_t (&first)[8], const std::uint8_t (&second)[4])
        : flagD(second[2]), flagA(first[0]), flagB(first[1]), flagC(first[2])
    {
        std::memcpy(&valueA, first + 4, 2);
        std::memcpy(&valueB, first + 6, 2);
        std::memcpy(&valueC, second, 2);
    }

    /// Writes the 8-byte host part (zeroed first).
    void writeFirstPart(std::uint8_t (&first)[8]) const
    {
        std::memset(first, 0, sizeof first);
        first[0] = flagA;
        first[1] = flagB;
        first[2] = flagC;
        std::memcpy(first + 4, &valueA, 2);
        std::memcpy(first + 6, &valueB, 2);
    }
    /// Writes the 4-byte host part (zeroed first); extra is never written.
    void writeSecondPart(std::uint8_t (&second)[4]) const
    {
        std::memset(second, 0, sizeof second);
        std::memcpy(second, &valueC, 2);
        second[2] = flagD;
    }
};

}  // namespace orvanta
