#pragma once

// The host's view of the 3D window from which its 3D model is exported.

#include <cstdint>

namespace Modeler {

/// A sight of the 3D window. The stand-in keeps only the number of the
/// project state it was made for, so a test can tell sights apart.
class Sight {
public:
    /// A sight made for the given serial number.
    explicit Sight(std::int32_t serial = 0) : serial(serial) {}

    /// Answers the serial number the sight was made for.
    std::int32_t getSerial() const { return serial; }

private:
    std::int32_t serial;
};

}  // namespace Modeler
