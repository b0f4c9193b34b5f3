/*
 * TextEngine::Enumerate hands each font family to a caller's enumerator. It takes the list from an
 * override when one is set, and otherwise from the families fontconfig reports. The system list is
 * built on first use and kept for the life of the process, so ResetInstalledFamilies brings back
 * that cached list rather than asking fontconfig again.
 */
#include "host/textengine/FontFamily.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

namespace TE {

namespace {

std::optional<std::vector<FontFamily>>& installedOverride()
{
    static std::optional<std::vector<FontFamily>> families;
    return families;
}

// Asks fontconfig once; each line is "Family[,Localised Family...]".
const std::vector<FontFamily>& systemFamilies()
{
    static const std::vector<FontFamily> families = [] {
        // A set drops repeated family names and keeps them in sorted order.
        std::set<std::string> names;
        if (FILE* pipe = ::popen("fc-list : family 2>/dev/null", "r")) {
            char line[1024];
            while (std::fgets(line, sizeof line, pipe) != nullptr) {
                std::string name = line;
                name = name.substr(0, name.find_first_of(",\r\n"));
                if (!name.empty())
                    names.insert(name);
            }
            ::pclose(pipe);
        }
        std::vector<FontFamily> result;
        for (const auto& name : names)
            result.emplace_back(GS::UniString(name.c_str()));
        return result;
    }();
    return families;
}

}  // namespace

FontFamily::FontFamily(const GS::UniString& localName, bool substituted)
    : localName_(localName), substituted_(substituted)
{
}

FontFamilyEnumerator::~FontFamilyEnumerator() = default;

void TextEngine::Enumerate(FontFamilyEnumerator& enumerator, std::int32_t option)
{
    const std::vector<FontFamily>& families = installedOverride() ? *installedOverride() : systemFamilies();
    for (const FontFamily& family : families) {
        // Substituted families are reported only when AllFamilies is requested.
        if (family.IsSubstituted() && option != AllFamilies)
            continue;
        enumerator.FamilyFound(family);
    }
}

void TextEngine::SetInstalledFamilies(const std::vector<FontFamily>& families)
{
    installedOverride() = families;
}

void TextEngine::ResetInstalledFamilies()
{
    installedOverride().reset();
}

}  // namespace TE
