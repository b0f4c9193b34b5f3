// The two functions the host looks up in the Migration library.

#include "MigrationAddon.h"

#include "environment/EntryHandlers.h"

extern const GS::ResourceModule addonResources;

namespace {

// Every handler reports its failure with the check-environment alert.
const orvanta::AddonEntry entry{"Halden Tools Migration", 32526,           &migration::createAddon,
                                &migration::destroyAddon, &addonResources, {0, 0, 0, 0}};

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonImportHostTable(const API::HostTable* table)
{
    return orvanta::importHostTable(table);
}

extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonExportEntryTable(API::EntryTable* table)
{
    return orvanta::exportEntryTable(table, entry);
}
