#pragma once

// The host text engine's font families and their enumeration. The installed
// families are those fontconfig lists ("fc-list"), unless a test sets them.

#include "host/gsroot/UniString.h"

#include <cstdint>
#include <vector>

namespace TE {

class FontFamily {
public:
    /// A family of a local name; substituted when the engine shows it with
    /// another family's font.
    explicit FontFamily(const GS::UniString& localName, bool substituted = false);

    /// Answers the family's name in the user's language.
    const GS::UniString& GetLocalName() const { return localName_; }
    /// Answers whether the family is drawn with a substitute font.
    bool IsSubstituted() const { return substituted_; }

private:
    GS::UniString localName_;
    bool substituted_;
};

/// Receives the families of an enumeration.
class FontFamilyEnumerator {
public:
    /// Ends the enumerator.
    virtual ~FontFamilyEnumerator();
    /// Called once for each family, in the engine's order.
    virtual void FamilyFound(const FontFamily& family) = 0;
};

class TextEngine {
public:
    /// Enumeration option: every family, substituted ones included.
    static constexpr std::int32_t AllFamilies = 2;

    /// Calls the enumerator for each installed family (with option 2 also the
    /// substituted ones; otherwise those are left out).
    static void Enumerate(FontFamilyEnumerator& enumerator, std::int32_t option);
    /// Replaces the installed families (for tests).
    static void SetInstalledFamilies(const std::vector<FontFamily>& families);
    /// Goes back to the families fontconfig lists.
    static void ResetInstalledFamilies();
};

}  // namespace TE
