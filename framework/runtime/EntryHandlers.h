#pragma once

// The four entry handlers through which the host knows an add-on (check
// environment, register interface, initialise, free data), and the two
// exported functions' halves that exchange the tables with the host.
//
// An add-on describes itself with an AddonEntry and defines the two exported
// functions by forwarding to importHostTable and exportEntryTable:
//
//   extern "C" __attribute__((visibility("default")))
//   std::int32_t OrvantaAddonImportHostTable(const API::HostTable* table)
//   { return orvanta::importHostTable(table); }
//
//   extern "C" __attribute__((visibility("default")))
//   std::int32_t OrvantaAddonExportEntryTable(API::EntryTable* table)
//   { return orvanta::exportEntryTable(table, entry); }

#include "host/api/AddonInterface.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// What the entry handlers of one add-on differ in.
struct AddonEntry {
    /// The title shown when a handler fails, e.g. "Halden Tools Migration".
    const char* title;
    /// The string list holding the add-on's name (item 1) and description (item 2).
    std::int32_t nameList;
    /// Initialises the framework, makes the add-on object and sets it up;
    /// answers 0 on success.
    std::int32_t (*factory)();
    /// Deletes the add-on object and ends the framework; answers its code.
    std::int32_t (*destroy)();
    /// The add-on's compiled resources.
    GSResModule resources;
    /// The failure phase each handler reports (check environment, register
    /// interface, initialise, free data): the alert shows string list 32700
    /// item 31 + phase.
    std::int32_t failurePhases[4] = {0, 0, 0, 0};
};

/// Takes the host's function table; answers 0, or 1 for a missing table.
std::int32_t importHostTable(const API::HostTable* table);
/// Fills the host's entry table with the four handlers and the resources of
/// entry, which must outlive the library; answers 0, or 1 for a missing table.
std::int32_t exportEntryTable(API::EntryTable* table, const AddonEntry& entry);

/// Check environment: makes the add-on object and answers its add-on type
/// (2), or 0 when the factory fails, a subscriber refuses or anything throws.
std::int32_t entryCheckEnvironment(API::EnvironmentRecord* environment);
/// Register interface: always 0.
std::int32_t entryRegisterInterface();
/// Initialise: always 0.
std::int32_t entryInitialise();
/// Free data: the destroy function's result, or 0 when there is no add-on.
std::int32_t entryFreeData();

/// Shows the error alert of string list 32700 item 31 + n with "$1" replaced
/// by title.
void reportEntryFailure(const String& title, std::int32_t n);
/// Makes the framework's global registries; answers 0 (interface/FrameworkRegistries.cpp).
std::int32_t initialiseFramework(bool skipElementCreators);
/// Deletes the framework's global registries in the reverse order; answers 0.
std::int32_t terminateFramework();

}  // namespace orvanta
