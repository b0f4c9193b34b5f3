#pragma once

// One add-on as the host sees it: its library, the two tables exchanged with
// it, what it registered and installed, and where it is in its life cycle.

#include "host/api/RequestRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace API {

class HostDriver;
class AddonModule;

/// The host's handle of one add-on, handed to it in the host table.
struct Context {
    HostDriver* driver = nullptr;
    AddonModule* module = nullptr;
};

/// A loaded add-on.
class AddonModule {
public:
    /// Where the add-on is in its life cycle.
    enum class Stage { Loaded, Refused, Running, Freed };

    /// Opens the shared library at path (a bare file name in the current
    /// folder) with RTLD_NOW | RTLD_LOCAL and looks up the two exported
    /// functions; answers null and sets error when either fails.
    static std::unique_ptr<AddonModule> openLibrary(const std::string& path, std::string* error);
    /// Makes a module over the two functions of an add-on linked into the host
    /// process itself (tests); name names it in the logs.
    static std::unique_ptr<AddonModule> fromFunctions(const std::string& name, ImportHostTableFunction importTable,
                                                      ExportEntryTableFunction exportTable);
    /// Frees the library; the add-on must have been freed first.
    ~AddonModule();

    AddonModule(const AddonModule&) = delete;
    AddonModule& operator=(const AddonModule&) = delete;

    /// Answers the name given at loading (the library's file name for libraries).
    const std::string& getName() const { return name; }
    /// Answers whether both modules were opened from one shared library.
    bool sharesLibraryWith(const AddonModule& other) const { return library != nullptr && library == other.library; }
    /// Answers the host table handed to the add-on.
    const HostTable& getHostTable() const { return hostTable; }
    /// Answers the entry table the add-on filled.
    const EntryTable& getEntryTable() const { return entryTable; }
    /// Answers the add-on's resources (null when it gave none).
    GSResModule getResources() const { return entryTable.resources; }

    /// Hands the host table to the add-on and takes its entry table; answers
    /// false when the add-on refuses or leaves a handler out.
    bool exchangeTables(HostDriver* driver, RequestFunction request);

    /// The life-cycle stage.
    Stage stage = Stage::Loaded;
    /// What check environment answered, and the name and description it filled.
    std::int32_t addonType = 0;
    std::string addonName;
    std::string addonDescription;

    /// Registered menus (menu list id -> prompt list id) and their installed handlers.
    std::map<std::int32_t, MenuRegistration> menus;
    std::map<std::int32_t, MenuCommandHandler> menuHandlers;
    /// Registered commands and installed handlers, keyed by (code, version).
    std::map<std::pair<std::uint32_t, std::int32_t>, bool> commands;
    std::map<std::pair<std::uint32_t, std::int32_t>, AddonCommandHandler> commandHandlers;
    /// The module-data merge handler (registered, installed).
    bool moduleDataRegistered = false;
    ModuleDataMergeHandler moduleDataHandler = nullptr;
    /// The project-notification handler and its mask.
    ProjectNotificationHandler notificationHandler = nullptr;
    std::uint32_t notificationMask = 0;

private:
    AddonModule() = default;

    std::string name;
    void* library = nullptr;
    ImportHostTableFunction importTable = nullptr;
    ExportEntryTableFunction exportTable = nullptr;
    Context context;
    HostTable hostTable;
    EntryTable entryTable;
};

}  // namespace API
