#pragma once

// Migration's entry record and the two functions the host looks up, for the
// library's exported entry points and for hosts that attach Migration in
// their own process (tests, benchmarks).

#include "MigrationAddon.h"

#include "runtime/EntryHandlers.h"

#include <cstdint>

/// The resources of the binary Migration is linked into.
extern const GS::ResourceModule addonResources;

namespace migration {

/// Migration's entry record: every handler reports its failure with the
/// check-environment alert.
inline const orvanta::AddonEntry& addonEntry()
{
    static const orvanta::AddonEntry entry{"Halden Tools Migration", 32526,       &createAddon, &destroyAddon,
                                           &addonResources,          {0, 0, 0, 0}};
    return entry;
}

/// Takes the host's function table.
inline std::int32_t importHostTable(const API::HostTable* table)
{
    return orvanta::importHostTable(table);
}

/// Fills the host's entry table with Migration's handlers.
inline std::int32_t exportEntryTable(API::EntryTable* table)
{
    return orvanta::exportEntryTable(table, addonEntry());
}

}  // namespace migration
