/*
 * Frees the data block a view list entry holds.
 */
#include "host/api/NavigatorRecords.h"

namespace API {

void disposeViewListEntry(ViewListEntry& entry)
{
    BMKillPtr(&entry.data);
}

}  // namespace API
