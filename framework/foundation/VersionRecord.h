#pragma once

// A product version: the host application's or the operating system's.

#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// Name, detail, build and version numbers of a product; its text names the
/// host and the operating system in exception reports.
class VersionRecord {
public:
    /// name, major and detail as passed; build empty; minor 0.
    VersionRecord(const String& name, std::int32_t major, const String& detail);

    /// Answers name, " ", major, ".", minor, " (", build, ") ", detail, for
    /// example "Windows 10.0 (19041) en-GB".
    String toText() const;

    /// The product's name, e.g. ARCHICAD or Windows.
    String name;
    /// The host's language version or the system's locale name.
    String detail;
    /// The build text; empty until its maker fills it.
    String build;
    /// The major version.
    std::int32_t major;
    /// The minor version.
    std::int32_t minor = 0;
};

}  // namespace orvanta
