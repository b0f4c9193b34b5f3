/*
 * Reads the database Guid lists from the host and fills the layout list, which keeps plain layouts
 * and master layouts together in one Guid-keyed map.
 */
#include "project/DocumentList.h"

#include "host/api/RequestRecords.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"

namespace orvanta {

std::vector<DatabaseGuid> readDatabaseGuids(Requests::DatabaseListing request)
{
    std::vector<DatabaseGuid> guids;
    GSHandle handle = nullptr;
    if (Host::call(request, &handle) == API::NoError && handle != nullptr) {
        // The handle holds packed GuidRecords, so byte size over record size gives the count; for
        // example, a 48-byte handle of 16-byte records gives 3.
        const std::size_t count = static_cast<std::size_t>(getHandleSize(handle)) / sizeof(API::GuidRecord);
        guids.reserve(count);
        const auto* records = reinterpret_cast<const API::GuidRecord*>(*handle);
        for (std::size_t index = 0; index < count; ++index)
            guids.push_back(Host::toGuid(records[index]));
    }
    // Runs after a failed call too, so a handle the host filled despite an error is still
    // released.
    disposeHandle(handle);
    return guids;
}

LayoutList::LayoutList(Requests::DatabaseListing request, Project& project)
{
    append(request, [&project](const DatabaseGuid& guid) { return new Layout(&project, guid, false); });
    // Master layouts go into the same map after the listed ones and are marked by the true flag.
    append(Requests::ListMasterLayouts{},
           [&project](const DatabaseGuid& guid) { return new Layout(&project, guid, true); });
}

}  // namespace orvanta
