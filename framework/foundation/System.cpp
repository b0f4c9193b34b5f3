/*
 * Answers the host's and the operating system's facts through one stateless System object and a
 * few free Windows helpers. Most methods forward to one host or system call and turn a failure
 * into null, false, 0 or a default-built value. Special folders come back as new Directory objects
 * that the caller must delete. Registry values are read and written as text under a SOFTWARE key.
 * Window lookups search window titles through a shared enumeration callback, and they measure
 * rectangles from the window's outer and client areas.
 */
#include "foundation/System.h"

#include "host/dg/Mouse.h"
#include "foundation/Formatting.h"
#include "host/gsroot/TimeRecord.h"
#include "host/io/FileSystem.h"
#include "host/textengine/FontFamily.h"
#include "host/windows/Registry.h"
#include "host/windows/Shell.h"
#include "host/windows/SystemInfo.h"

#include <map>
#include <memory>
#include <string>

namespace orvanta {

namespace {

// Byte capacity of the buffer readRegistry queries into; a stored value larger than this makes the
// query fail, so readRegistry answers false.
constexpr std::int32_t registryValueLimit = 1024;

// Collects the names of the families that the text engine enumerates.
class FontFamilyCollector : public TE::FontFamilyEnumerator {
public:
    // Keeps only a reference to the caller's vector, so the collector must not outlive it; names
    // are appended and nothing is cleared first.
    explicit FontFamilyCollector(std::vector<String>& families) : families(families) {}

    void FamilyFound(const TE::FontFamily& family) override
    {
        // Substituted families are skipped so that each reported name is a family the engine
        // actually has.
        if (family.IsSubstituted())
            return;
        String name(family.GetLocalName());
        // Empty names and names whose first byte is '@' are dropped; all other names are kept in
        // enumeration order.
        if (!name.isEmpty() && *name.cStr() != '@')
            families.push_back(name);
    }

private:
    std::vector<String>& families;
};

// Shared state between a window enumeration and matchWindowTitle: text points at the caller's
// search string, and found stays null until a title matches.
struct WindowSearch {
    const String* text;
    Win::HWND found;
};

// Enumeration callback: returning 1 lets the enumeration go on and returning 0 stops it at the
// first window whose title contains the search text. Windows with no title are passed over.
Win::BOOL matchWindowTitle(Win::HWND window, Win::LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    const int length = Win::GetWindowTextLengthA(window);
    if (length <= 0)
        return 1;
    // One extra unit holds the terminator that GetWindowTextW writes, which is why length + 1 is
    // passed as the capacity.
    std::u16string title(static_cast<std::size_t>(length) + 1, u'\0');
    Win::GetWindowTextW(window, title.data(), length + 1);
    // A negative find result means the text does not occur anywhere in the title.
    if (String(reinterpret_cast<const GS::uchar_t*>(title.c_str())).find(*search->text, 0) < 0)
        return 1;
    search->found = window;
    return 0;
}

// Narrows a long to the 16-bit coordinate that ScreenPoint takes; values outside the int16 range
// do not keep their value.
std::int16_t coordinate(long value)
{
    return static_cast<std::int16_t>(value);
}

// Builds the key path below the hive, e.g. key "Tool" and subKey "Settings" give
// "SOFTWARE\Tool\Settings".
String registryPath(const String& key, const String& subKey)
{
    return String("SOFTWARE\\") + key + "\\" + subKey;
}

// Any view other than View64 or View32 adds no flag, so the process's own registry view is used.
Win::REGSAM viewFlag(std::int32_t view)
{
    switch (view) {
    case System::View64:
        return Win::KEY_WOW64_64KEY;
    case System::View32:
        return Win::KEY_WOW64_32KEY;
    default:
        return 0;
    }
}

}  // namespace

System& System::get()
{
    // A function-local static is built once, on the first call, and every later call answers the
    // same object.
    static System instance;
    return instance;
}

// Each successful call allocates a new Directory that the caller owns and must delete; when the
// host cannot resolve the id, nothing is allocated.
Directory* System::getSpecialFolder(std::int32_t id)
{
    IO::Location location;
    if (IO::FileSystem::GetSpecialLocation(id, &location) != IO::Ok)
        return nullptr;
    return new Directory(location, Directory::FailWhenMissing);
}

Directory* System::getPrimaryPreferenceFolder()
{
    return getSpecialFolder(IO::FileSystem::UserPreferences);
}

Directory* System::getSecondaryPreferenceFolder()
{
    return getSpecialFolder(IO::FileSystem::SharedPreferences);
}

Directory* System::getReportFolder()
{
    return getSpecialFolder(IO::FileSystem::UserReports);
}

Directory* System::getSpecialFolder4()
{
    return getSpecialFolder(4);
}

Directory* System::getSpecialFolder6()
{
    return getSpecialFolder(6);
}

Directory* System::getSpecialFolder9()
{
    return getSpecialFolder(9);
}

Directory* System::getSpecialFolder12()
{
    return getSpecialFolder(12);
}

Directory* System::getSpecialFolder17()
{
    return getSpecialFolder(17);
}

std::int32_t System::getPlatform()
{
    return 2;
}

std::int32_t System::getPlatformSign()
{
    return 0x5757;
}

VersionRecord System::getPlatformVersion()
{
    return getWindowsVersion();
}

DateTime System::getCurrentTime()
{
    GSTimeRecord record;
    // On failure the default-built DateTime is answered, so callers cannot tell a failure from
    // that value.
    if (TIGetTimeRecord(0, &record, TI_CURRENT_TIME) != TI_NO_ERROR)
        return DateTime();
    return DateTime(record);
}

std::int16_t System::isKeyDown(std::int32_t key)
{
    // Keys with no mapping answer 0 at once, without asking the system.
    const std::int32_t virtualKey = mapKeyCode(key);
    if (virtualKey == 0)
        return 0;
    const std::int16_t state = Win::GetAsyncKeyState(virtualKey);
    // Combines the high byte of the async state with a low bit set for any non-zero state: 0x8000
    // gives 0x81, 0x0001 gives 1, and 0 gives 0.
    const auto highByte = static_cast<std::int16_t>((static_cast<std::uint16_t>(state) >> 8) & 0xFF);
    return static_cast<std::int16_t>(highByte | (state != 0 ? 1 : 0));
}

ScreenPoint System::getMousePosition()
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    // The coordinates start at 0, so they stay 0 if the call writes nothing.
    DGGetMousePosition(0, &x, &y);
    return ScreenPoint(x, y, 0, 0);
}

void System::getFontFamilies(std::vector<String>& families)
{
    FontFamilyCollector collector(families);
    TE::TextEngine::Enumerate(collector, TE::TextEngine::AllFamilies);
}

bool System::openDocument(const String& path)
{
    // The shell reports success with a value above 32, and any smaller value is an error code.
    return Win::ShellExecuteA(nullptr, "open", path.cStr(), nullptr, nullptr, Win::SW_SHOWNORMAL) > 32;
}

bool System::openDocument(const String& path, const String& parameters)
{
    return Win::ShellExecuteA(nullptr, "open", path.cStr(), parameters.cStr(), nullptr, Win::SW_SHOWNORMAL) > 32;
}

bool System::writeRegistry(const String& key, const String& subKey, const String& valueName, const String& value,
                           bool currentUser, std::int32_t view)
{
    Win::HKEY handle = nullptr;
    const Win::HKEY hive = currentUser ? Win::HKEY_CURRENT_USER : Win::HKEY_LOCAL_MACHINE;
    // Creates the key if it does not exist, or opens it if it does, with full access in the chosen
    // registry view.
    if (Win::RegCreateKeyExA(hive, registryPath(key, subKey).cStr(), 0, "REG_SZ", Win::REG_OPTION_NON_VOLATILE,
                             Win::KEY_ALL_ACCESS | viewFlag(view), nullptr, &handle, nullptr) != Win::ERROR_SUCCESS)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.cStr());
    // The size counts the terminating NUL as well as the text bytes, as REG_SZ data expects.
    const auto size = static_cast<Win::DWORD>(value.getByteCount() + 1);
    const bool stored =
        Win::RegSetValueExA(handle, valueName.cStr(), 0, Win::REG_SZ, bytes, size) == Win::ERROR_SUCCESS;
    // The key is closed whether or not the value was stored, before the result is answered.
    Win::RegCloseKey(handle);
    return stored;
}

bool System::readRegistry(const String& key, const String& subKey, const String& valueName, String& value,
                          bool currentUser, std::int32_t view)
{
    Win::HKEY handle = nullptr;
    const Win::HKEY hive = currentUser ? Win::HKEY_CURRENT_USER : Win::HKEY_LOCAL_MACHINE;
    if (Win::RegOpenKeyExA(hive, registryPath(key, subKey).cStr(), 0, Win::KEY_READ | viewFlag(view), &handle) !=
        Win::ERROR_SUCCESS)
        return false;
    // On entry size is the buffer's capacity, and on a successful return it is the number of bytes
    // written, so the assignment below uses exactly the stored bytes.
    unsigned char buffer[registryValueLimit] = {};
    Win::DWORD size = registryValueLimit;
    Win::DWORD type = Win::REG_NONE;
    const bool read =
        Win::RegQueryValueExA(handle, valueName.cStr(), nullptr, &type, buffer, &size) == Win::ERROR_SUCCESS;
    Win::RegCloseKey(handle);
    // value is left untouched when the key or the value cannot be read.
    if (read)
        value.assign(reinterpret_cast<const char*>(buffer), static_cast<std::int32_t>(size), CC_UTF8);
    return read;
}

std::int32_t mapKeyCode(std::int32_t key)
{
    // CommandKey maps to the same code as CtrlKey, so both keys answer the same state.
    static const std::map<std::int32_t, std::int32_t> virtualKeys = {
        {System::BackspaceKey, 8}, {System::SpaceKey, 32},   {System::AltKey, 18},
        {System::CtrlKey, 17},     {System::CommandKey, 17},
    };
    const auto found = virtualKeys.find(key);
    return found == virtualKeys.end() ? 0 : found->second;
}

VersionRecord getWindowsVersion()
{
    VersionRecord version(String("Windows"), 0, String());
    Win::OSVERSIONINFOW info;
    info.dwOSVersionInfoSize = Win::OSVersionInfoWSize;
    // RtlGetVersion answers 0 on success; otherwise major and minor stay 0 and the build stays
    // empty.
    if (Win::RtlGetVersion(&info) == 0) {
        version.major = static_cast<std::int32_t>(info.dwMajorVersion);
        version.minor = static_cast<std::int32_t>(info.dwMinorVersion);
        version.build = toString(static_cast<std::uint32_t>(info.dwBuildNumber), false);
    }
    char16_t locale[Win::LOCALE_NAME_MAX_LENGTH] = {};
    // A null locale name asks for the user's default locale; on failure the detail stays empty.
    if (Win::GetLocaleInfoEx(nullptr, Win::LOCALE_SNAME, locale, Win::LOCALE_NAME_MAX_LENGTH) > 0)
        version.detail = String(reinterpret_cast<const GS::uchar_t*>(locale));
    return version;
}

Win::HWND findWindowByTitle(const String& text)
{
    WindowSearch search{&text, nullptr};
    // Stops at the first top-level window in enumeration order whose title contains text; answers
    // null when none does.
    Win::EnumWindows(matchWindowTitle, reinterpret_cast<Win::LPARAM>(&search));
    return search.found;
}

ScreenRect getClientScreenRect(Win::HWND window)
{
    Win::RECT client;
    // A null window, or a client rectangle that cannot be had, answers the default ScreenRect.
    if (window == nullptr || !Win::GetClientRect(window, &client))
        return ScreenRect();
    Win::POINT origin;
    if (!Win::ClientToScreen(window, &origin))
        origin = Win::POINT();
    const ScreenPoint topLeft(coordinate(origin.x), coordinate(origin.y), 0, 0);
    // The bottom-right corner is the origin moved by the client width and height, e.g. origin (10,
    // 20) with a 300×200 client area gives (310, 220).
    const ScreenPoint bottomRight(coordinate(origin.x + client.right - client.left),
                                  coordinate(origin.y + client.bottom - client.top), 0, 0);
    return ScreenRect(topLeft, bottomRight);
}

ScreenRect getTabBarRect(Win::HWND window)
{
    const String tabBarTitle("DGTabBarControl");
    WindowSearch search{&tabBarTitle, nullptr};
    // EnumChildWindows also visits descendants below the first level, so a nested tab bar is found
    // too.
    Win::EnumChildWindows(window, matchWindowTitle, reinterpret_cast<Win::LPARAM>(&search));
    Win::RECT outer;
    Win::RECT client;
    Win::RECT tabBar;
    if (search.found == nullptr || !Win::GetWindowRect(window, &outer) || !Win::GetClientRect(window, &client) ||
        !Win::GetWindowRect(search.found, &tabBar))
        return ScreenRect();
    // Assumes the left, right and bottom borders are equally wide.
    const long border = (outer.right - client.right - outer.left) / 2;
    const long left = tabBar.left - border - outer.left;
    // Worked example: outer (100, 50, 900, 650) with client right 784 gives border 8. Client
    // bottom 562 puts the client top at 650 − 8 − 562 = 80 on screen, so a tab bar at screen (108,
    // 120) answers (0, 40).
    const long top = border + tabBar.top + client.bottom - outer.bottom;
    return ScreenRect(
        ScreenPoint(coordinate(left), coordinate(top), 0, 0),
        ScreenPoint(coordinate(left + tabBar.right - tabBar.left), coordinate(top + tabBar.bottom - tabBar.top), 0, 0));
}

}  // namespace orvanta
