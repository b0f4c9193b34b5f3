#pragma once

// The Windows registry, stood in by one small file under the host root
// ("<root>/Registry/registry.json"). Keys and value names compare without
// case; the 32-bit view of the local-machine hive is kept apart as on 64-bit
// Windows. Without a host root nothing can be opened or made.

#include <cstdint>

namespace Win {

using LSTATUS = long;
using DWORD = std::uint32_t;
using REGSAM = std::uint32_t;

constexpr LSTATUS ERROR_SUCCESS = 0;
constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
constexpr LSTATUS ERROR_INVALID_DATA = 13;
constexpr LSTATUS ERROR_WRITE_FAULT = 29;
constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
constexpr LSTATUS ERROR_MORE_DATA = 234;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;

/// An open key (or one of the two predefined hives).
struct RegistryKey;
using HKEY = RegistryKey*;

/// The current user's hive.
extern const HKEY HKEY_CURRENT_USER;
/// The machine's hive.
extern const HKEY HKEY_LOCAL_MACHINE;

/// Opens the key subKey of an open key or hive, making it (and the keys above
/// it) when missing. className and options are kept for the caller's sake.
LSTATUS RegCreateKeyExA(HKEY parent, const char* subKey, DWORD reserved, const char* className, DWORD options,
                        REGSAM access, void* security, HKEY* result, DWORD* disposition);
/// Opens an existing key; ERROR_FILE_NOT_FOUND when it is missing.
LSTATUS RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, REGSAM access, HKEY* result);
/// Stores a value of size bytes under a name (null: the default value) and
/// writes the registry file. Needs KEY_SET_VALUE.
LSTATUS RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const unsigned char* data,
                       DWORD size);
/// Reads a value. size holds the buffer's bytes and gets the value's bytes;
/// a buffer too small gives ERROR_MORE_DATA and nothing copied; a null data
/// only measures; a stored value that is not hexadecimal text gives
/// ERROR_INVALID_DATA. Needs KEY_QUERY_VALUE.
LSTATUS RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, unsigned char* data,
                         DWORD* size);
/// Closes an open key; the hives need no closing.
LSTATUS RegCloseKey(HKEY key);

}  // namespace Win
