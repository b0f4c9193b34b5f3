#pragma once

// The host's byte-order conversions: a value as it was stored by a platform
// of the given sign is brought, in place, into this machine's byte order.

#include <cstdint>

/// The two-byte sign of a platform, naming the byte order of its data.
using GSPlatformSign = std::uint16_t;

/// Sign of a platform that stores numbers little-endian ('mm').
constexpr GSPlatformSign GS_LITTLE_ENDIAN_SIGN = 0x6D6D;
/// Sign of a platform that stores numbers big-endian ('MM').
constexpr GSPlatformSign GS_BIG_ENDIAN_SIGN = 0x4D4D;

/// Converts a signed 32-bit value stored by platform to this machine's order.
/// GS_BIG_ENDIAN_SIGN means big-endian data; every other sign little-endian.
/// A null value does nothing.
void IVLong(GSPlatformSign platform, std::int32_t* value);
/// The same for an unsigned 32-bit value.
void IVULong(GSPlatformSign platform, std::uint32_t* value);
/// The same for a signed 16-bit value.
void IVShort(GSPlatformSign platform, std::int16_t* value);
/// The same for an unsigned 16-bit value.
void IVUShort(GSPlatformSign platform, std::uint16_t* value);
/// The same for an IEEE 754 double (its 8 bytes as one unit).
void IVDouble(GSPlatformSign platform, double* value);
