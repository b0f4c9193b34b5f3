#pragma once

// The framework's stateless service object for what the operating system and
// the host give outside projects: special folders, platform identity and
// version, the current time, key state, the mouse position, window lookups,
// font families, opening documents and registry values. Nothing here throws
// for a missing service: the answer is none, false or an empty value.

#include "foundation/DateTime.h"
#include "foundation/Directory.h"
#include "foundation/ScreenPoint.h"
#include "foundation/String.h"
#include "foundation/VersionRecord.h"
#include "host/windows/Window.h"

#include <cstdint>
#include <vector>

namespace orvanta {

class System {
public:
    /// Framework key numbers of isKeyDown.
    enum Key : std::int32_t { BackspaceKey = 0, SpaceKey = 1, AltKey = 2, CtrlKey = 3, CommandKey = 4 };
    /// Registry views of writeRegistry and readRegistry (others: the default view).
    enum RegistryView : std::int32_t { View64 = 0, View32 = 1 };

    /// Answers the one instance.
    static System& get();

    /// A new Directory (owned by the caller) on a host special location
    /// (never made); null when the host cannot give the location.
    static Directory* getSpecialFolder(std::int32_t id);
    /// The folder of the scope-1 preference file (special location 5).
    static Directory* getPrimaryPreferenceFolder();
    /// The folder of the scope-2 preference file (special location 14).
    static Directory* getSecondaryPreferenceFolder();
    /// The folder of exception reports (special location 13).
    static Directory* getReportFolder();
    /// Special location 4.
    static Directory* getSpecialFolder4();
    /// Special location 6.
    static Directory* getSpecialFolder6();
    /// Special location 9.
    static Directory* getSpecialFolder9();
    /// Special location 12.
    static Directory* getSpecialFolder12();
    /// Special location 17.
    static Directory* getSpecialFolder17();

    /// Answers the platform number, 2.
    static std::int32_t getPlatform();
    /// Answers the platform sign 0x5757 ('WW') stored with project data.
    static std::int32_t getPlatformSign();
    /// Answers the operating system's version (see getWindowsVersion).
    static VersionRecord getPlatformVersion();
    /// Answers the current local time; the empty DateTime when the host fails.
    static DateTime getCurrentTime();
    /// Answers non-zero when a framework key is down now or was pressed since
    /// the last query; 0 for an unmapped key.
    static std::int16_t isKeyDown(std::int32_t key);
    /// Answers the mouse position in screen coordinates (space codes 0).
    static ScreenPoint getMousePosition();
    /// Appends the local names of the installed font families, skipping
    /// substituted families and names beginning with "@".
    static void getFontFamilies(std::vector<String>& families);
    /// Asks the shell to open a document or address; answers whether it did.
    static bool openDocument(const String& path);
    /// The same with a parameter text.
    static bool openDocument(const String& path, const String& parameters);
    /// Stores a text value under "SOFTWARE\key\subKey" of the current user's
    /// (or the machine's) registry; answers whether it was stored.
    static bool writeRegistry(const String& key, const String& subKey, const String& valueName, const String& value,
                              bool currentUser, std::int32_t view);
    /// Reads a text value of at most 1024 bytes into value; answers false
    /// when it is missing or longer.
    static bool readRegistry(const String& key, const String& subKey, const String& valueName, String& value,
                             bool currentUser, std::int32_t view);
};

/// Answers the Windows virtual key of a framework key; 0 for an unknown one.
std::int32_t mapKeyCode(std::int32_t key);
/// Answers the operating system's version: name "Windows", major and minor
/// version and build number when the system tells them, the user's locale
/// name as detail.
VersionRecord getWindowsVersion();
/// Answers the first top-level window whose title contains text, or null.
Win::HWND findWindowByTitle(const String& text);
/// Answers a window's client area in screen coordinates; both corners (0, 0)
/// when the window's rectangle cannot be had.
ScreenRect getClientScreenRect(Win::HWND window);
/// Answers the rectangle of a window's tab-bar child in the window's client
/// coordinates; both corners (0, 0) when there is none.
ScreenRect getTabBarRect(Win::HWND window);

}  // namespace orvanta
