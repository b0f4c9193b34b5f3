#pragma once

// The selectors of the host's generic request function, their parameter
// records and the handlers an add-on installs. Each selector's comment names
// its two parameters; an unused parameter is null.

#include "host/api/AddonInterface.h"
#include "host/gsroot/MemoryManager.h"
#include "host/io/Location.h"

#include <cstddef>
#include <cstdint>

namespace API {

// Result codes.
constexpr ErrorCode NoError = 0;
constexpr ErrorCode ErrGeneral = static_cast<ErrorCode>(0x81060001);
constexpr ErrorCode ErrCancelled = static_cast<ErrorCode>(0x81060003);
constexpr ErrorCode ErrNotSupported = static_cast<ErrorCode>(0x81060010);
constexpr ErrorCode ErrNotFound = static_cast<ErrorCode>(0x81060011);
constexpr ErrorCode ErrNotConnected = static_cast<ErrorCode>(0x81060012);
constexpr ErrorCode ErrBadParameters = static_cast<ErrorCode>(0x81060068);
constexpr ErrorCode ErrNoProject = static_cast<ErrorCode>(0x810600CB);
constexpr ErrorCode ErrUndoableCommandFailed = static_cast<ErrorCode>(0x8106038C);

// ---- Handlers the add-on installs -------------------------------------------

/// The menu item chosen: the menu's string-list id and the item, from 1.
struct MenuParameters {
    std::int32_t menuResId = 0;
    std::int32_t itemIndex = 0;
};
using MenuCommandHandler = ErrorCode (*)(const MenuParameters* parameters);

/// The host's parameter list of an add-on command call (read with 'NCLP' and 'GCLP').
struct CommandParameterList;
using CommandParameterHandle = const CommandParameterList*;
using AddonCommandHandler = ErrorCode (*)(CommandParameterHandle parameters, void* result, std::uint32_t mode);

/// A block of module data in the project: the host's 64-byte record.
struct ModuleData {
    std::int32_t dataVersion = 0;
    std::uint16_t platformSign = 0;
    GSHandle data = nullptr;
    char reserved[64 - 16] = {};
};
static_assert(sizeof(ModuleData) == 64);
static_assert(offsetof(ModuleData, dataVersion) == 0);
static_assert(offsetof(ModuleData, platformSign) == 4);
static_assert(offsetof(ModuleData, data) == 8);
using ModuleDataMergeHandler = ErrorCode (*)(std::int32_t mode, const ModuleData* own, const ModuleData* other,
                                             ModuleData* destination);

using ProjectNotificationHandler = ErrorCode (*)(std::int32_t code);

// ---- Registration and installation ------------------------------------------

/// 'RMNU' (MenuRegistration*, -): registers a menu from two string lists: item 1
/// of the menu list is the menu's title, item 2 its submenu's, item n + 2 the
/// text of menu item n.
struct MenuRegistration {
    std::int16_t menuResId = 0;
    std::uint16_t promptResId = 0;
    std::uint32_t position = 0;
    std::uint32_t flags = 0;
};
/// 'IMNU' (MenuInstallation*, -): installs the handler of a registered menu.
struct MenuInstallation {
    std::int16_t menuResId = 0;
    MenuCommandHandler handler = nullptr;
};
/// 'RCMD' (CommandRegistration*, -): registers an add-on command.
struct CommandRegistration {
    std::uint32_t code = 0;
    std::int32_t version = 0;
};
/// 'ICMD' (CommandInstallation*, -): installs the handler of a registered command.
struct CommandInstallation {
    std::uint32_t code = 0;
    std::int32_t version = 0;
    AddonCommandHandler handler = nullptr;
};
/// 'RMDM' (-, -): registers the module-data merge handler.
/// 'IMDM' (ModuleDataInstallation*, -): installs it.
struct ModuleDataInstallation {
    ModuleDataMergeHandler handler = nullptr;
};
/// 'INOT' (NotificationInstallation*, -): installs the project-notification
/// handler for the notification codes in mask.
struct NotificationInstallation {
    std::uint32_t mask = 0;
    ProjectNotificationHandler handler = nullptr;
};

// ---- Add-on command parameters ----------------------------------------------

/// 'NCLP' (CommandParameterHandle*, std::int32_t* count): the number of parameters.
/// 'GCLP' (CommandParameterHandle*, CommandParameter*): the parameter at index,
///   counted from 1; its name and text point into the host's list, which
///   keeps them while the list lives.
/// 'ICLP' (CommandParameterHandle* answer, -): a new, empty list.
/// 'ACLP' (CommandParameterHandle*, const CommandParameter*): appends a copy
///   of the parameter (name, kind, flag, value; the text for kind 1) to a
///   list made by 'ICLP'; the caller keeps its pointers.
/// 'FCLP' (CommandParameterHandle*, -): frees a list made by 'ICLP' and nulls it.
/// The host's 48-byte command parameter record.
struct CommandParameter {
    /// Value kinds.
    static constexpr std::int32_t Text = 1;
    static constexpr std::int32_t Long = 2;
    static constexpr std::int32_t Real = 3;

    std::int32_t index = 0;
    /// UTF-8 with its NUL.
    const char* name = nullptr;
    std::int32_t kind = 0;
    /// 1 when the parameter's flags are not 0.
    std::uint8_t flagged = 0;
    std::int32_t longValue = 0;
    double realValue = 0.0;
    /// UTF-8 with its NUL.
    const char* text = nullptr;
};
static_assert(sizeof(CommandParameter) == 48);
static_assert(offsetof(CommandParameter, name) == 8);
static_assert(offsetof(CommandParameter, kind) == 16);
static_assert(offsetof(CommandParameter, flagged) == 20);
static_assert(offsetof(CommandParameter, longValue) == 24);
static_assert(offsetof(CommandParameter, realValue) == 32);
static_assert(offsetof(CommandParameter, text) == 40);

// ---- Project and environment ------------------------------------------------

/// 'PROJ' (ProjectInfo*, -): the open project. The host owns path until the
/// caller frees it with BMKillPtr.
struct ProjectInfo {
    bool untitled = true;
    bool shared = false;
    std::int16_t userId = 0;
    GSPtr path = nullptr;
    /// A shared project is connected to its server.
    bool online = false;
};
/// 'GARF' (GuidRecord*, -): the active renovation filter.
struct GuidRecord {
    std::uint8_t bytes[16] = {};

    /// Byte-wise equality and order (the order of the host's Guid-keyed tables).
    bool operator==(const GuidRecord& other) const = default;
    auto operator<=>(const GuidRecord& other) const = default;
};
/// 'GWIN' (DatabaseInfo* answer, -): the database shown in the host's current
/// window. 'CHWD' (DatabaseInfo*, -): shows that database's window.
/// The database information record (1,624 bytes). The texts are answered by
/// 'GDBI' and taken by 'MDAT' and 'NDAT' (see ElementRecords.h); the other
/// requests read typeCode and guid only.
struct DatabaseInfo {
    /// 1 floor plan, 2 section, 3 detail, 4 3D window, 5 layout, 9 master
    /// layout, 10 elevation, 11 interior elevation, 12 worksheet, 14 3D document.
    std::int32_t typeCode = 0;
    std::int32_t reserved1 = 0;
    GuidRecord guid;
    /// The master layout of a layout.
    GuidRecord masterLayoutGuid;
    /// UTF-16 texts of 256 units each, NUL-terminated.
    GS::uchar_t title[256] = {};
    GS::uchar_t name[256] = {};
    GS::uchar_t reference[256] = {};
    std::uint8_t reserved2[48] = {};
};
static_assert(sizeof(DatabaseInfo) == 1624);
static_assert(offsetof(DatabaseInfo, guid) == 8);
static_assert(offsetof(DatabaseInfo, masterLayoutGuid) == 24);
static_assert(offsetof(DatabaseInfo, name) == 552);
static_assert(offsetof(DatabaseInfo, reference) == 1064);
/// One teamwork user of a shared project, texts in UTF-8.
struct TeamworkUser {
    GuidRecord guid;
    char loginName[128] = {};
    char fullName[128] = {};
    std::int16_t userId = 0;
    std::int16_t secondValue = 0;
    /// The user's flag byte.
    std::uint8_t flag = 0;
};
/// 'SHAR' (SharingInfo*, -): the users of a shared project; fails outside one.
/// The host allocates users (userCount records) and the caller frees it with BMKillPtr.
struct SharingInfo {
    std::int32_t userCount = 0;
    GSPtr users = nullptr;
};
/// 'OPEN' (OpenProject*, -): opens a project file.
struct OpenProject {
    std::int32_t kind = 1;
    IO::Location location;
};
// 'SAVE' (-, -), 'CLOS' (-, -): saves or closes the project.
/// 'ISSG' (bool* suspended, -): whether groups are suspended. 'SUSP' (-, -) toggles it.
/// 'STBX', 'SETD' (ToolboxItem*, -), 'GTBX' (ToolboxItem* answer, -).
struct ToolboxItem {
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
};
/// 'BADL' (LayerCheck*, -): whether an element of typeId may go on layerIndex;
/// the host sets answered and answerLayerIndex when it proposes a layer.
struct LayerCheck {
    std::int32_t layerIndex = 0;
    std::int32_t typeId = 0;
    bool answered = false;
    std::int32_t answerLayerIndex = 0;
};
/// 'GMIF' (MenuItemRef*, std::uint32_t* flags), 'SMIF' (MenuItemRef*, std::uint32_t* flags),
/// 'SMIT' (MenuItemRef*, const GS::UniString* text).
struct MenuItemRef {
    std::int32_t menuResId = 0;
    std::int16_t itemIndex = 0;
};
constexpr std::uint32_t MenuItemDisabled = 1;
constexpr std::uint32_t MenuItemChecked = 2;
/// 'APPL' (ApplicationInfo*, -).
struct ApplicationInfo {
    GS::UniString language;
    std::int16_t releaseNumber = 0;
    std::int32_t buildNumber = 0;
};
/// 'GSPF' (std::int32_t* kind, IO::Location* folder): a special folder of the host.
constexpr std::int32_t ApplicationFolderKind = 8;
/// 'WRPT' (const GS::UniString* text, -): writes into the host's report window.
/// 'SUCC' (const UCAttributeControlRecord*, -): hands a dialog's user-control
/// item to the host's attribute chooser (uc/AttributeControl.h).

// ---- Undoable commands ------------------------------------------------------

/// 'UNDO' (const GS::UniString* name, UndoableCallback*): runs the callable at
/// once as one undoable step of that name and answers its result.
struct UndoableCallback {
    ErrorCode (*run)(void* data) = nullptr;
    void* data = nullptr;
};

// ---- Process window ---------------------------------------------------------

// 'IPWD' (const GS::UniString* title, const std::int32_t* phases): opens it.
// 'SPRP' (const GS::UniString* text, const std::int32_t* maximum): a new phase.
// 'SPRV' (const std::int32_t* value, -), 'IPRV' (const std::int32_t* increment, -).
// 'CANC' (-, -): answers ErrCancelled when the user cancelled.
// 'CPWD' (-, -): closes it.

/// 'SLPD' (PlaceFileRecord*, -): the host's own dialog that asks for a file.
/// On success with chosen set, location holds the file the user picked.
struct PlaceFileRecord {
    bool chosen = false;
    IO::Location* location = nullptr;
    /// Set when only an existing file may be picked.
    bool existingOnly = false;
};

}  // namespace API
