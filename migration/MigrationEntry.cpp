// The two functions the host looks up in the Migration library.

#include "MigrationEntry.h"

extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonImportHostTable(const API::HostTable* table)
{
    return migration::importHostTable(table);
}

extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonExportEntryTable(API::EntryTable* table)
{
    return migration::exportEntryTable(table);
}
