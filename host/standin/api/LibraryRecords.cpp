/*
 * Frees and duplicates a handle of library parameter records together with the grid handles they
 * hold. Disposal kills each array parameter's grid before the handle itself. Copying first
 * duplicates the whole handle, then gives each copied record a duplicate of its own grid, so the
 * copy does not share grids with the source.
 */
#include "host/api/LibraryRecords.h"

namespace API {

void disposeParameterHandle(GSHandle* handle)
{
    if (handle == nullptr || *handle == nullptr)
        return;
    // A handle whose master pointer is null has no records to walk, but the handle is still killed
    // below.
    if (**handle != nullptr) {
        const auto count = static_cast<std::size_t>(BMGetHandleSize(*handle)) / sizeof(LibraryParameter);
        auto* records = reinterpret_cast<LibraryParameter*>(**handle);
        for (std::size_t i = 0; i < count; ++i)
            if (records[i].arrayFlag == ParArray)
                BMKillHandle(&records[i].array);
    }
    BMKillHandle(handle);
}

GSHandle copyParameterHandle(GSHandle source)
{
    if (source == nullptr)
        return nullptr;
    GSHandle copy = nullptr;
    BMHandleToHandle(source, &copy);
    if (copy == nullptr || *copy == nullptr)
        return copy;
    const auto count = static_cast<std::size_t>(BMGetHandleSize(copy)) / sizeof(LibraryParameter);
    auto* records = reinterpret_cast<LibraryParameter*>(*copy);
    for (std::size_t i = 0; i < count; ++i) {
        GSHandle grid = gridOf(records[i]);
        if (grid == nullptr)
            continue;
        // Cleared first: after the byte copy it still points at the source's grid, and it must not
        // keep that pointer if duplication sets nothing.
        records[i].array = nullptr;
        if (grid != nullptr)
            BMHandleToHandle(grid, &records[i].array);
    }
    return copy;
}

}  // namespace API
