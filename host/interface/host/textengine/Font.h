#pragma once

// The text engine's font: the stand-in knows only the default font of
// dialogs, by name and size.

#include "host/gsroot/UniString.h"

namespace TE {

/// A font.
class Font {
public:
    /// The default dialog font.
    Font() = default;

    /// Answers the family name.
    const GS::UniString& GetName() const { return name; }
    /// Answers the size in points.
    double GetSize() const { return size; }

private:
    GS::UniString name = "Default";
    double size = 12.0;
};

}  // namespace TE
