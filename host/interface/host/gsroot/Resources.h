#pragma once

// The host's resources. Each add-on carries its resources compiled into its
// library as a table of (type, id, bytes) entries; the host reads them from the
// module of the add-on that asks.

#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

namespace GS {

/// Resource type codes.
using ResType = std::uint32_t;
/// Resource ids.
using ResID = std::int32_t;

/// String lists: a 32-bit item count followed by the NUL-terminated UTF-8 items.
constexpr ResType StringListResourceType = 'STR#';
/// The add-on's identity record: developer id and local id, two 32-bit values.
constexpr ResType IdentityResourceType = 'MDID';
/// Dialog resources: see dg/DialogResource.h.
constexpr ResType DialogResourceType = 'GSDG';
/// Icons: the encoded image (PNG) at 96 dots per inch.
constexpr ResType IconResourceType = 'GICN';
/// Icons: the encoded image at 192 dots per inch.
constexpr ResType LargeIconResourceType = 'GICL';

/// One compiled resource.
struct ResourceEntry {
    ResType type;
    ResID id;
    const unsigned char* data;
    std::uint32_t size;
};

/// The resources of one add-on library.
struct ResourceModule {
    const ResourceEntry* entries;
    std::uint32_t count;
};

}  // namespace GS

/// The handle through which an add-on names its own resources.
using GSResModule = const GS::ResourceModule*;

namespace GS {
/// The number of the host's own resource module.
constexpr std::int32_t SysResModuleNumber = -4;
/// The largest id of the host's own icons.
constexpr ResID LastSysIconId = 21;
}  // namespace GS

/// Answers the resource module of a module number: the host's own for
/// GS::SysResModuleNumber (its icons 1 to GS::LastSysIconId), null for others.
GSResModule RSGetModule(std::int32_t number);

/// Reads item index (counted from 1) of string list listId from module into
/// *text. Answers false, leaving *text empty, when the list or the item is
/// missing, the module is null or text is null.
bool RSGetIndString(GS::UniString* text, GS::ResID listId, std::int32_t index, GSResModule module);

/// Answers the number of items in a string list; 0 when it is missing.
std::int32_t RSGetStringCount(GS::ResID listId, GSResModule module);

/// Answers a new handle holding a copy of the bytes of resource (type, id);
/// null when it is missing, empty or memory is short. The caller frees it
/// with BMKillHandle.
GSHandle RSLoadResource(GS::ResType type, GS::ResID id, GSResModule module);

/// Answers the compiled entry of resource (type, id), or null.
const GS::ResourceEntry* RSFindResource(GS::ResType type, GS::ResID id, GSResModule module);
