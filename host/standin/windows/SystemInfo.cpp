/*
 * Answers Windows version and locale queries on a POSIX host. The version numbers come from the
 * kernel release reported by uname. The locale name comes from the locale environment variables
 * and is widened byte by byte into the caller's UTF-16 buffer.
 */
#include "host/windows/SystemInfo.h"

#include <cstdlib>
#include <string>
#include <sys/utsname.h>

namespace Win {

namespace {

// Reads the leading decimal number at text[position] and moves past it and one separator.
std::uint32_t nextNumber(const std::string& text, std::size_t& position)
{
    std::uint32_t value = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9')
        value = value * 10 + static_cast<std::uint32_t>(text[position++] - '0');
    if (position < text.size() && text[position] == '.')
        ++position;
    return value;
}

}  // namespace

std::int32_t RtlGetVersion(OSVERSIONINFOW* info)
{
    if (info == nullptr || info->dwOSVersionInfoSize != OSVersionInfoWSize)
        return -1;
    utsname name{};
    if (::uname(&name) != 0)
        return -1;
    const std::string release = name.release;
    std::size_t position = 0;
    // Reads up to three dot-separated numbers, so "6.5.0-generic" gives 6, 5 and 0. A missing
    // part, as in "6.5-rt", reads as 0 because nextNumber stops at the first non-digit.
    info->dwMajorVersion = nextNumber(release, position);
    info->dwMinorVersion = nextNumber(release, position);
    info->dwBuildNumber = nextNumber(release, position);
    info->dwPlatformId = 2;
    return 0;
}

int GetLocaleInfoEx(const char16_t*, std::uint32_t type, char16_t* buffer, int count)
{
    if (type != LOCALE_SNAME || buffer == nullptr || count <= 0)
        return 0;
    // "en_US.UTF-8" becomes "en-US"; no locale at all is the invariant "".
    const char* variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string locale;
    // The first variable holding a non-empty value wins, in the order LC_ALL, LC_MESSAGES, LANG.
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // Cuts at the first '.' or '@', so "de_DE@euro" becomes "de_DE"; with neither present, npos
    // keeps the whole string.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX")
        locale.clear();
    for (auto& c : locale) {
        if (c == '_')
            c = '-';
    }
    // The count includes the terminator: "en-US" needs 6, so a count of 5 answers 0 and writes
    // nothing.
    if (static_cast<int>(locale.size()) + 1 > count)
        return 0;
    for (std::size_t i = 0; i < locale.size(); ++i)
        buffer[i] = static_cast<char16_t>(static_cast<unsigned char>(locale[i]));
    buffer[locale.size()] = 0;
    return static_cast<int>(locale.size()) + 1;
}

}  // namespace Win
