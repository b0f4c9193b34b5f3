/*
 * Serves the host's own resource module, whose every entry is the same icon, and finds entries of
 * any module by type and id. A string list is a four-byte count followed by NUL-terminated items.
 * RSLoadResource copies an entry's bytes into a new handle that the caller then owns.
 */
#include "host/gsroot/Resources.h"

#include <cstring>

namespace {

std::uint32_t readCount(const unsigned char* data)
{
    std::uint32_t count = 0;
    std::memcpy(&count, data, sizeof count);
    return count;
}

// Every icon of the host's own module is a blank 16 x 16 picture.
const unsigned char sysIcon[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00,
                                 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00,
                                 0x00, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0xF3, 0xFF, 0x61};

// Holds an entry for each id from 1 to LastSysIconId at index id - 1, and module points into
// entries of this same object.
struct SysResources {
    GS::ResourceEntry entries[GS::LastSysIconId];
    GS::ResourceModule module;

    SysResources() : entries{}, module{entries, GS::LastSysIconId}
    {
        for (GS::ResID id = 1; id <= GS::LastSysIconId; ++id)
            entries[id - 1] = GS::ResourceEntry{GS::IconResourceType, id, sysIcon, sizeof sysIcon};
    }
};

}  // namespace

// Built on the first call and kept to the end; any number but SysResModuleNumber answers null.
GSResModule RSGetModule(std::int32_t number)
{
    static const SysResources sysResources;
    return number == GS::SysResModuleNumber ? &sysResources.module : nullptr;
}

// Linear search: the first entry matching both type and id wins, so a later duplicate is never
// found.
const GS::ResourceEntry* RSFindResource(GS::ResType type, GS::ResID id, GSResModule module)
{
    if (module == nullptr || module->entries == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < module->count; ++i) {
        const GS::ResourceEntry& entry = module->entries[i];
        if (entry.type == type && entry.id == id)
            return &entry;
    }
    return nullptr;
}

std::int32_t RSGetStringCount(GS::ResID listId, GSResModule module)
{
    const GS::ResourceEntry* entry = RSFindResource(GS::StringListResourceType, listId, module);
    if (entry == nullptr || entry->size < sizeof(std::uint32_t))
        return 0;
    return static_cast<std::int32_t>(readCount(entry->data));
}

bool RSGetIndString(GS::UniString* text, GS::ResID listId, std::int32_t index, GSResModule module)
{
    if (text == nullptr)
        return false;
    *text = GS::UniString();
    const GS::ResourceEntry* entry = RSFindResource(GS::StringListResourceType, listId, module);
    // index is one-based, so 0, or a value past the count, answers false with text left empty.
    if (entry == nullptr || entry->size < sizeof(std::uint32_t) || index < 1)
        return false;
    if (static_cast<std::uint32_t>(index) > readCount(entry->data))
        return false;
    // Walk the NUL-terminated items; a truncated table answers "missing".
    const unsigned char* position = entry->data + sizeof(std::uint32_t);
    const unsigned char* end = entry->data + entry->size;
    // For index 2 with items "a\0b\0", item 1 ends at the first NUL, position moves past it, and
    // item 2 yields "b".
    for (std::int32_t item = 1; position < end; ++item) {
        const void* nul = std::memchr(position, 0, static_cast<std::size_t>(end - position));
        if (nul == nullptr)
            return false;
        if (item == index) {
            *text = GS::UniString(reinterpret_cast<const char*>(position));
            return true;
        }
        position = static_cast<const unsigned char*>(nul) + 1;
    }
    return false;
}

GSHandle RSLoadResource(GS::ResType type, GS::ResID id, GSResModule module)
{
    const GS::ResourceEntry* entry = RSFindResource(type, id, module);
    // An entry of size 0 gives no handle, the same as a missing one.
    if (entry == nullptr || entry->size == 0)
        return nullptr;
    GSHandle handle = BMAllocateHandle(entry->size, 0, 0);
    if (handle == nullptr)
        return nullptr;
    BNCopyMemory(*handle, entry->data, entry->size);
    return handle;
}
