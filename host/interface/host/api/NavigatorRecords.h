#pragma once

// The records of the host's project navigator: its items, the sets that root
// its maps, layout subsets and the view settings of saved views.
//
// 'GNSE' (NavigatorSet* in/out, const int32* index): the set record of the map
//   numbered at map (1 project map, 2 view map, 4 layout book; 5 with the
//   publisher set's index). ErrBadIndex for a map or index the host lacks.
// 'GNSN' (int32* answer, -): the number of publisher sets.
// 'GNIT' (const GuidRecord*, NavigatorItem* answer): the item of a Guid.
// 'GNCI' (const NavigatorItem*, GSHandle* answer): the children of the item
//   (or map root) whose Guid is at guid, in the host's order, as one handle
//   of NavigatorItem records (null when there are none); the caller frees it.
// 'GNPI' (const GuidRecord*, NavigatorItem* answer): the parent of an item;
//   a top-level item's parent is its map root (Guid: the set's rootGuid).
// 'SNVI' (const NavigatorItem*, GSHandle* answer): the items of the map at
//   map of type itemType that show the database at database (type code, and
//   Guid or, for the floor plan, the storey index); handle as for 'GNCI'.
// 'GNVI' (const NavigatorItem*, ViewSettings* answer): the settings of a
//   saved view. The caller owns the blocks the settings point to and frees
//   them in this order: the layer status handle, thirdBlock, each entry of
//   the list block (disposeViewListEntry, then the entries), the list block,
//   secondBlock.
// 'GSSD' (SubSet* answer, -): the host's defaults of a layout subset.
// 'GOVW' (const GS::UniString*, -): opens the saved view whose Guid the text
//   gives; ErrNotFound for a Guid that names no view.
// 'SNIP' (const GuidRecord* item, const NavigatorPosition*): moves an item
//   (not a map root, not a project-map item) under the parent, after the
//   previous sibling or first; after itself it stays. ErrNotFound for an
//   item or parent the host lacks, ErrBadParameters for a parent in another
//   map, below the item itself, or a previous item that is not its child.
// 'NHNV' (NavigatorItem* in/out, const NavigatorCreation* or null): creates a
//   view-map item (map 2): a folder (item type 0, 1 or 24) or a saved view
//   of an existing database (item types of the view map) with the given
//   settings, under the first of the creation's parents or at the top of the
//   map, as the last child; fills the record from the new item, its Guid
//   included. ErrViewSettingsRefused when the settings name a layer
//   combination the project lacks: the item is made all the same, without
//   them. ErrBadParameters for another map, type or parent, a view whose
//   database does not exist.
// 'CHNV' (NavigatorItem* in/out, const ViewSettings* or null): writes the name,
//   identifier and flags of the item of the record's Guid and, for a view,
//   its database and storey, and its settings when given; fills the record
//   from the item. ErrViewSettingsRefused (nothing written) for settings as
//   'NHNV' refuses them; ErrNotFound for an unknown Guid, ErrBadParameters
//   for a record of another map or item type.
// 'CRSS' (SubSet* in/out, const GuidRecord* parent): creates a layout subset
//   named as the subset record under the parent (the layout map's root, the
//   layout book or a subset) as its last child. ErrNotFound for an unknown
//   parent, ErrBadParameters for any other parent.
// 'PUBL' (const PublishRecord*, const GS::Array<GuidRecord>*): publishes the
//   listed targets of the publisher set whose root Guid the record gives,
//   into its folder when it names one (an empty list publishes nothing).
//   ErrNotFound for an unknown set, ErrBadParameters for a Guid that is no
//   target of that set.

#include "host/api/RequestRecords.h"
#include "host/gsroot/UniString.h"
#include "host/io/Location.h"

#include <cstddef>
#include <cstdint>

namespace API {

/// One item of the navigator (2,872 bytes).
struct NavigatorItem {
    /// UTF-16, NUL-terminated.
    GS::uchar_t name[256] = {};
    std::uint8_t reserved1[512] = {};
    /// UTF-8, NUL-terminated.
    char identifier[128] = {};
    GuidRecord guid;
    /// The database the item opens.
    DatabaseInfo database;
    /// The storey of a floor plan item.
    std::int16_t storey = 0;
    std::uint8_t reserved2[6] = {};
    GuidRecord furtherGuid;
    std::int32_t map = 0;
    std::int32_t itemType = 0;
    std::uint8_t reserved3[20] = {};
    /// 1 when the name was set by an add-on.
    std::uint8_t nameFlag = 0;
    /// 1 when the identifier was set by an add-on.
    std::uint8_t identifierFlag = 0;
    std::uint8_t reserved4[26] = {};
};
static_assert(sizeof(NavigatorItem) == 2872);
static_assert(offsetof(NavigatorItem, identifier) == 1024);
static_assert(offsetof(NavigatorItem, guid) == 1152);
static_assert(offsetof(NavigatorItem, database) == 1168);
static_assert(offsetof(NavigatorItem, storey) == 2792);
static_assert(offsetof(NavigatorItem, furtherGuid) == 2800);
static_assert(offsetof(NavigatorItem, map) == 2816);
static_assert(offsetof(NavigatorItem, itemType) == 2820);
static_assert(offsetof(NavigatorItem, nameFlag) == 2844);
static_assert(offsetof(NavigatorItem, identifierFlag) == 2845);

/// The set record of a navigator map (216 bytes).
struct NavigatorSet {
    /// UTF-8, NUL-terminated.
    char name[128] = {};
    GuidRecord guid;
    /// The Guid under which the host lists the map's top-level items.
    GuidRecord rootGuid;
    std::int32_t map = 0;
    std::uint8_t reserved[52] = {};
};
static_assert(sizeof(NavigatorSet) == 216);
static_assert(offsetof(NavigatorSet, rootGuid) == 144);
static_assert(offsetof(NavigatorSet, map) == 160);

/// A layout subset's settings (1,040 bytes).
struct SubSet {
    /// UTF-16, NUL-terminated.
    GS::uchar_t name[128] = {};
    std::uint8_t reserved[784] = {};
};
static_assert(sizeof(SubSet) == 1040);

/// One entry of a view's list block (632 bytes); it owns data.
struct ViewListEntry {
    std::uint8_t reserved1[528] = {};
    GSPtr data = nullptr;
    std::uint8_t reserved2[96] = {};
};
static_assert(sizeof(ViewListEntry) == 632);

/// The list block of view settings: entries is a pointer block of ViewListEntry.
struct ViewListBlock {
    std::uint8_t reserved[112] = {};
    GSPtr entries = nullptr;
};

/// The settings of a saved view (2,528 bytes); the pointers and the handle
/// are the host's blocks, owned by the settings.
struct ViewSettings {
    std::uint8_t reserved1[160] = {};
    /// A ViewListBlock.
    GSPtr listBlock = nullptr;
    std::uint8_t reserved2[4] = {};
    /// UTF-8, NUL-terminated.
    char layerCombination[256] = {};
    std::uint8_t reserved3[4] = {};
    /// 16-byte layer status records (layer index, flags, connection class).
    GSHandle layerStatus = nullptr;
    std::int32_t integerSetting = 0;
    std::uint8_t reserved4[132] = {};
    GSPtr secondBlock = nullptr;
    std::uint8_t reserved5[2] = {};
    /// 1 when the view stores its own layer settings.
    std::uint8_t ownLayers = 0;
    std::uint8_t reserved6[269] = {};
    GSPtr thirdBlock = nullptr;
    std::uint8_t madeFromNothing = 0;
    std::uint8_t reserved7[7] = {};
    /// A 3x4 matrix, row by row.
    double transformation[12] = {};
    double pair[2] = {};
    std::uint8_t reserved8[1544] = {};
};
static_assert(sizeof(ViewSettings) == 2528);
static_assert(offsetof(ViewSettings, listBlock) == 160);
static_assert(offsetof(ViewSettings, layerCombination) == 172);
static_assert(offsetof(ViewSettings, layerStatus) == 432);
static_assert(offsetof(ViewSettings, integerSetting) == 440);
static_assert(offsetof(ViewSettings, secondBlock) == 576);
static_assert(offsetof(ViewSettings, ownLayers) == 586);
static_assert(offsetof(ViewSettings, thirdBlock) == 856);
static_assert(offsetof(ViewSettings, madeFromNothing) == 864);
static_assert(offsetof(ViewSettings, transformation) == 872);
static_assert(offsetof(ViewSettings, pair) == 968);

/// Answered by 'NHNV' and 'CHNV' when the host did not take the view settings.
constexpr ErrorCode ErrViewSettingsRefused = static_cast<ErrorCode>(0x81060067);

/// 'SNIP' parameter 2: where an item goes.
struct NavigatorPosition {
    GuidRecord parent;
    /// The sibling the item follows; null: it goes first.
    const GuidRecord* previous = nullptr;
};

/// 'NHNV' parameter 2.
struct NavigatorCreation {
    /// The new view's settings, or null.
    const ViewSettings* settings = nullptr;
    /// Two Guids, the parent and a null Guid; null: at the top of the map.
    const GuidRecord* parents = nullptr;
};

/// 'PUBL' parameter 1 (32 bytes).
struct PublishRecord {
    /// The root Guid of the publisher set.
    GuidRecord set;
    /// The folder to publish into, or null.
    const IO::Location* folder = nullptr;
    std::uint64_t reserved = 0;
};
static_assert(sizeof(PublishRecord) == 32);

/// Releases the host data of one entry of a view's list block and nulls it;
/// the entries themselves are the caller's to free.
void disposeViewListEntry(ViewListEntry& entry);

}  // namespace API
