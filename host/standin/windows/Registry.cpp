/*
 * Emulates part of the Windows registry API on a JSON file under the host root. Key handles are
 * RegistryKey objects that name a hive, a view and a lower-cased path. Opened keys are
 * heap-allocated and freed by RegCloseKey, while the two hive handles are static. Every call
 * rereads the whole store from disk and every change writes it back, so a handle caches no values
 * and a key exists only as an entry in the file. Value names are folded to lower case, and each
 * value is kept as its type plus a hex string of its bytes.
 */
#include "host/windows/Registry.h"

#include "standin/gsroot/HexText.h"
#include "host/io/FileSystem.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace Win {

struct RegistryKey {
    bool currentUser = true;
    // view32 only changes the store name for the machine hive; see storeKey.
    bool view32 = false;
    std::string path;  // lower case, "\" separated, no leading or trailing "\"
    // Holds the rights checked by RegSetValueExA and RegQueryValueExA, with the WOW64 view flags
    // already removed.
    REGSAM access = 0;
    // True only for the static hive handles. They cannot hold values, and RegCloseKey does not
    // delete them.
    bool predefined = false;
};

namespace {

// A hive has an empty path and full access, so sub-keys opened from it start at the root.
RegistryKey currentUserHive{true, false, "", KEY_ALL_ACCESS, true};
RegistryKey localMachineHive{false, false, "", KEY_ALL_ACCESS, true};

std::filesystem::path storePath()
{
    // Without a host root there is no store. Opens then fail and saveStore refuses to write.
    const std::string root = IO::FileSystem::GetHostRoot();
    if (root.empty())
        return {};
    return std::filesystem::path(root) / "Registry" / "registry.json";
}

nlohmann::json loadStore()
{
    const auto path = storePath();
    std::ifstream in(path);
    if (!in)
        return nlohmann::json::object();
    // With exceptions off, bad JSON parses to a discarded value. That value, or any parse result
    // that is not an object, falls back to an empty store, so the next save overwrites the file.
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    return store.is_object() ? store : nlohmann::json::object();
}

bool saveStore(const nlohmann::json& store)
{
    const auto path = storePath();
    if (path.empty())
        return false;
    std::error_code error;
    // Directory errors are ignored here, and a failed open shows up as a failed stream below.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::trunc);
    out << store.dump(1);
    // The stream tests true only when it opened and every write succeeded.
    return static_cast<bool>(out);
}

std::string lowerCase(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Joins a key path and a sub-key, dropping empty names; false for a bad path.
bool joinPath(const std::string& base, const char* subKey, std::string* result)
{
    std::string path = base;
    std::string name;
    const std::string text = subKey == nullptr ? std::string() : std::string(subKey);
    // The loop runs one step past the end so that the last name is flushed. With base software and
    // sub-key \Foo\\Bar\, the empty names are dropped and the result is software\foo\bar.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\\') {
            if (!name.empty()) {
                // Names longer than 255 characters make the whole path invalid.
                if (name.size() > 255)
                    return false;
                if (!path.empty())
                    path += '\\';
                path += lowerCase(name);
            }
            name.clear();
        } else {
            name += text[i];
        }
    }
    *result = path;
    return true;
}

// The store's name of a key: hive, view and path. Only the machine hive's
// software branch has a separate 32-bit view.
std::string storeKey(const RegistryKey& key)
{
    // The view is checked for any path, not just one branch. A machine-hive key with view32 gets
    // the name HKLM32:path, while a current-user key gets HKCU:path in either view.
    const bool separateView = !key.currentUser && key.view32;
    return std::string(key.currentUser ? "HKCU" : "HKLM") + (separateView ? "32" : "") + ":" + key.path;
}

LSTATUS openKey(HKEY parent, const char* subKey, REGSAM access, bool create, HKEY* result)
{
    if (result == nullptr || parent == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // With no store, creating reports access denied and opening reports not found.
    if (storePath().empty())
        return create ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
    RegistryKey key;
    key.currentUser = parent->currentUser;
    // The view comes from the access flags only when opening from a hive handle; a sub-key of an
    // opened key inherits its parent's view.
    key.view32 = parent->predefined ? (access & KEY_WOW64_32KEY) != 0 : parent->view32;
    // The view flags are stripped so that the access checks look only at rights.
    key.access = access & ~(KEY_WOW64_32KEY | KEY_WOW64_64KEY);
    if (!joinPath(parent->path, subKey, &key.path))
        return ERROR_INVALID_PARAMETER;
    nlohmann::json store = loadStore();
    const std::string name = storeKey(key);
    // Creating a key that exists succeeds without writing. A new key is saved as an empty object
    // at once, and its parent keys get no entries of their own.
    if (!store.contains(name)) {
        if (!create)
            return ERROR_FILE_NOT_FOUND;
        store[name] = nlohmann::json::object();
        if (!saveStore(store))
            return ERROR_WRITE_FAULT;
    }
    *result = new RegistryKey(key);
    return ERROR_SUCCESS;
}

}  // namespace

const HKEY HKEY_CURRENT_USER = &currentUserHive;
const HKEY HKEY_LOCAL_MACHINE = &localMachineHive;

LSTATUS RegCreateKeyExA(HKEY parent, const char* subKey, DWORD, const char*, DWORD, REGSAM access, void*, HKEY* result,
                        DWORD* disposition)
{
    // The disposition is reported as 0 whether the key was created or opened.
    if (disposition != nullptr)
        *disposition = 0;
    return openKey(parent, subKey, access, true, result);
}

LSTATUS RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, REGSAM access, HKEY* result)
{
    return openKey(parent, subKey, access, false, result);
}

LSTATUS RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const unsigned char* data, DWORD size)
{
    // Hive handles cannot hold values.
    if (key == nullptr || key->predefined)
        return ERROR_INVALID_HANDLE;
    if ((key->access & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    // Null data with size 0 stores an empty value.
    if (data == nullptr && size > 0)
        return ERROR_INVALID_PARAMETER;
    nlohmann::json store = loadStore();
    const std::string name = storeKey(*key);
    if (!store.contains(name))
        return ERROR_FILE_NOT_FOUND;
    // A null value name is stored under the empty name. The type is recorded as given and is not
    // checked against the data.
    store[name][lowerCase(valueName == nullptr ? "" : valueName)] = {{"type", type},
                                                                     {"data", GS::HexOfBytes(data, size)}};
    return saveStore(store) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LSTATUS RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, unsigned char* data, DWORD* size)
{
    if (key == nullptr || key->predefined)
        return ERROR_INVALID_HANDLE;
    if ((key->access & KEY_QUERY_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    // A buffer without a size cannot be bounds-checked, so the call is refused.
    if (data != nullptr && size == nullptr)
        return ERROR_INVALID_PARAMETER;
    const nlohmann::json store = loadStore();
    const std::string name = storeKey(*key);
    const std::string value = lowerCase(valueName == nullptr ? "" : valueName);
    // The store is const, and const operator[] on a missing key is not allowed, so both lookups
    // are guarded by contains first.
    if (!store.contains(name) || !store[name].contains(value))
        return ERROR_FILE_NOT_FOUND;
    const auto& entry = store[name][value];
    std::string bytes;
    // Any answer from BytesOfHex other than npos is treated as damaged data.
    if (GS::BytesOfHex(entry.value("data", std::string()), bytes) != std::string::npos)
        return ERROR_INVALID_DATA;
    if (type != nullptr)
        *type = entry.value("type", REG_NONE);
    const DWORD needed = static_cast<DWORD>(bytes.size());
    // A buffer that is too small receives nothing: *size is set to the needed count and the call
    // answers ERROR_MORE_DATA. For example, a 4-byte value with *size 2 leaves *size at 4. With
    // null data, only the size is reported.
    if (data != nullptr && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr && needed > 0)
        std::copy(bytes.begin(), bytes.end(), data);
    if (size != nullptr)
        *size = needed;
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key)
{
    if (key == nullptr)
        return ERROR_INVALID_HANDLE;
    // Hive handles are static and survive a close. Any other handle is deleted, so it must not be
    // used or closed again afterwards.
    if (!key->predefined)
        delete key;
    return ERROR_SUCCESS;
}

}  // namespace Win
