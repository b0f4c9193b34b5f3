#pragma once

// Windows' version and locale services, answered from the machine the
// stand-in host runs on: the kernel's release numbers and the LANG locale.

#include <cstdint>

namespace Win {

/// The wide-character version record.
struct OSVERSIONINFOW {
    std::uint32_t dwOSVersionInfoSize = 0;
    std::uint32_t dwMajorVersion = 0;
    std::uint32_t dwMinorVersion = 0;
    std::uint32_t dwBuildNumber = 0;
    std::uint32_t dwPlatformId = 0;
    char16_t szCSDVersion[128] = {};
};

/// Size of OSVERSIONINFOW as Windows declares it.
constexpr std::uint32_t OSVersionInfoWSize = 276;
/// Locale information: the locale's name.
constexpr std::uint32_t LOCALE_SNAME = 92;
/// Longest locale name with its NUL.
constexpr int LOCALE_NAME_MAX_LENGTH = 85;

/// Fills the record with major, minor and build numbers; answers 0, or a
/// non-zero status when the size field is not OSVersionInfoWSize or the
/// system does not tell.
std::int32_t RtlGetVersion(OSVERSIONINFOW* info);
/// Copies locale information of the user's default locale (locale null) as
/// UTF-16 with its NUL into a buffer of count units; answers the units
/// written, 0 on failure. Only LOCALE_SNAME is known.
int GetLocaleInfoEx(const char16_t* locale, std::uint32_t type, char16_t* buffer, int count);

}  // namespace Win
