/*
 * Answers the host's quantity and relation requests from stored data, and reads and writes the
 * project file's "quantities" section. Each element type has a table of quantity names with their
 * byte offsets in the type's quantity record and whether they are whole numbers. blockOf picks the
 * table and the mask block for a type, and fillBlock copies the stored named values into the
 * caller's record wherever the mask marks them as wanted. Room relations are stored per zone and
 * are also searched backwards to find the zones that list an element, while plan relations are
 * handed out as freshly allocated handles. The request handlers hold the project by reference, and
 * load swaps in new maps only after the whole section has parsed.
 */
#include "standin/QuantityStore.h"

#include "standin/HostProject.h"
#include "host/api/HostRequests.h"
#include "standin/api/RequestParameters.h"
#include "standin/JsonDocument.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace API {

namespace {

using json = nlohmann::json;

// The type id whose elements use the FreeForm table, and the only type for which answerQuantities
// also fills per-part quantities.
constexpr std::int32_t FreeFormType = 45;

/// One value of a quantity block: its name, place in the block and kind.
struct QuantityField {
    // The key of the value in the stored name-to-number maps and in the file's "values" objects.
    const char* name;
    // fillBlock adds this offset both to the mask's block and to the start of the answer record.
    // Both must therefore lay the block out from byte 0 in the same way.
    std::size_t offset;
    // When true, fillBlock converts the stored double with wholeValueOf and writes 32 bits instead
    // of a double.
    bool integer;
};

// Turns the member name into the field name and reads its offset and whether its type is integral.
// For example, QUANTITY_FIELD(WallQuantity, volume) gives {"volume", offsetof(WallQuantity,
// volume), false} when volume is a floating type.
#define QUANTITY_FIELD(Block, member)                                                   \
    QuantityField                                                                       \
    {                                                                                   \
#member, offsetof(Block, member), std::is_integral_v < decltype(Block::member)> \
    }

// Names repeat across tables ("volume", "perimeter"). One stored map per element therefore serves
// whichever table the element's type picks, and values named only in other tables are ignored.
const std::vector<QuantityField> WallFields = {
    QUANTITY_FIELD(WallQuantity, volume),      QUANTITY_FIELD(WallQuantity, surfaceA),
    QUANTITY_FIELD(WallQuantity, surfaceB),    QUANTITY_FIELD(WallQuantity, length),
    QUANTITY_FIELD(WallQuantity, grossVolume), QUANTITY_FIELD(WallQuantity, holesSurface),
    QUANTITY_FIELD(WallQuantity, surfaceC),    QUANTITY_FIELD(WallQuantity, perimeter),
    QUANTITY_FIELD(WallQuantity, minHeight),   QUANTITY_FIELD(WallQuantity, maxHeight),
    QUANTITY_FIELD(WallQuantity, holesVolume), QUANTITY_FIELD(WallQuantity, extraCount),
    QUANTITY_FIELD(WallQuantity, extra1),      QUANTITY_FIELD(WallQuantity, extra2),
    QUANTITY_FIELD(WallQuantity, extra3),      QUANTITY_FIELD(WallQuantity, extra4),
    QUANTITY_FIELD(WallQuantity, extra5),      QUANTITY_FIELD(WallQuantity, extra6),
    QUANTITY_FIELD(WallQuantity, extra7),      QUANTITY_FIELD(WallQuantity, extra8),
    QUANTITY_FIELD(WallQuantity, extra9),
};

// Shared by ObjectType and LampType in blockOf.
const std::vector<QuantityField> ObjectFields = {
    QUANTITY_FIELD(ObjectQuantity, surfaceArea),
    QUANTITY_FIELD(ObjectQuantity, volume),
};

const std::vector<QuantityField> FreeFormFields = {
    QUANTITY_FIELD(FreeFormQuantity, surfaceArea), QUANTITY_FIELD(FreeFormQuantity, volume),
    QUANTITY_FIELD(FreeFormQuantity, outlineArea), QUANTITY_FIELD(FreeFormQuantity, outlinePerimeter),
    QUANTITY_FIELD(FreeFormQuantity, value5),      QUANTITY_FIELD(FreeFormQuantity, value6),
    QUANTITY_FIELD(FreeFormQuantity, value7),
};

const std::vector<QuantityField> ZoneFields = {
    QUANTITY_FIELD(ZoneQuantity, value1),  QUANTITY_FIELD(ZoneQuantity, value2),  QUANTITY_FIELD(ZoneQuantity, value3),
    QUANTITY_FIELD(ZoneQuantity, value4),  QUANTITY_FIELD(ZoneQuantity, value5),  QUANTITY_FIELD(ZoneQuantity, value6),
    QUANTITY_FIELD(ZoneQuantity, value7),  QUANTITY_FIELD(ZoneQuantity, value8),  QUANTITY_FIELD(ZoneQuantity, value9),
    QUANTITY_FIELD(ZoneQuantity, value10), QUANTITY_FIELD(ZoneQuantity, value11), QUANTITY_FIELD(ZoneQuantity, value12),
    QUANTITY_FIELD(ZoneQuantity, value13), QUANTITY_FIELD(ZoneQuantity, value14), QUANTITY_FIELD(ZoneQuantity, value15),
    QUANTITY_FIELD(ZoneQuantity, value16), QUANTITY_FIELD(ZoneQuantity, value17), QUANTITY_FIELD(ZoneQuantity, value18),
    QUANTITY_FIELD(ZoneQuantity, value19), QUANTITY_FIELD(ZoneQuantity, value20), QUANTITY_FIELD(ZoneQuantity, value21),
    QUANTITY_FIELD(ZoneQuantity, value22), QUANTITY_FIELD(ZoneQuantity, value23), QUANTITY_FIELD(ZoneQuantity, value24),
    QUANTITY_FIELD(ZoneQuantity, value25), QUANTITY_FIELD(ZoneQuantity, value26), QUANTITY_FIELD(ZoneQuantity, value27),
    QUANTITY_FIELD(ZoneQuantity, value28), QUANTITY_FIELD(ZoneQuantity, value29),
};

// Shared by doors and windows; each has its own mask block but the same record layout.
const std::vector<QuantityField> JoineryFields = {
    QUANTITY_FIELD(JoineryQuantity, widthReveal), QUANTITY_FIELD(JoineryQuantity, depthReveal),
    QUANTITY_FIELD(JoineryQuantity, surfaceA),    QUANTITY_FIELD(JoineryQuantity, surfaceB),
    QUANTITY_FIELD(JoineryQuantity, volume),      QUANTITY_FIELD(JoineryQuantity, grossVolume),
    QUANTITY_FIELD(JoineryQuantity, surfaceArea),
};

const std::vector<QuantityField> SkylightFields = {
    QUANTITY_FIELD(SkylightQuantity, widthReveal),
    QUANTITY_FIELD(SkylightQuantity, depthReveal),
    QUANTITY_FIELD(SkylightQuantity, surfaceA),
    QUANTITY_FIELD(SkylightQuantity, volume),
};

const std::vector<QuantityField> SlabFields = {
    QUANTITY_FIELD(SlabQuantity, extra1),           QUANTITY_FIELD(SlabQuantity, extra2),
    QUANTITY_FIELD(SlabQuantity, extra3),           QUANTITY_FIELD(SlabQuantity, extra4),
    QUANTITY_FIELD(SlabQuantity, extra5),           QUANTITY_FIELD(SlabQuantity, extra6),
    QUANTITY_FIELD(SlabQuantity, volume),           QUANTITY_FIELD(SlabQuantity, grossVolume),
    QUANTITY_FIELD(SlabQuantity, outlinePerimeter), QUANTITY_FIELD(SlabQuantity, perimeter),
    QUANTITY_FIELD(SlabQuantity, holesPerimeter),
};

const std::vector<QuantityField> ColumnFields = {
    QUANTITY_FIELD(ColumnQuantity, extra1),      QUANTITY_FIELD(ColumnQuantity, extra2),
    QUANTITY_FIELD(ColumnQuantity, extra3),      QUANTITY_FIELD(ColumnQuantity, extra4),
    QUANTITY_FIELD(ColumnQuantity, extra5),      QUANTITY_FIELD(ColumnQuantity, extra6),
    QUANTITY_FIELD(ColumnQuantity, extra7),      QUANTITY_FIELD(ColumnQuantity, sideArea),
    QUANTITY_FIELD(ColumnQuantity, minHeight),   QUANTITY_FIELD(ColumnQuantity, maxHeight),
    QUANTITY_FIELD(ColumnQuantity, grossVolume),
};

const std::vector<QuantityField> BeamFields = {
    QUANTITY_FIELD(BeamQuantity, extra1),      QUANTITY_FIELD(BeamQuantity, extra2),
    QUANTITY_FIELD(BeamQuantity, extra5),      QUANTITY_FIELD(BeamQuantity, extra6),
    QUANTITY_FIELD(BeamQuantity, sideAreaA),   QUANTITY_FIELD(BeamQuantity, sideAreaB),
    QUANTITY_FIELD(BeamQuantity, sideAreaC),   QUANTITY_FIELD(BeamQuantity, perimeter),
    QUANTITY_FIELD(BeamQuantity, holeCount),   QUANTITY_FIELD(BeamQuantity, volume),
    QUANTITY_FIELD(BeamQuantity, holesVolume),
};

const std::vector<QuantityField> ColumnSegmentFields = {
    QUANTITY_FIELD(ColumnSegmentQuantity, sideArea),  QUANTITY_FIELD(ColumnSegmentQuantity, extra1),
    QUANTITY_FIELD(ColumnSegmentQuantity, extra2),    QUANTITY_FIELD(ColumnSegmentQuantity, extra3),
    QUANTITY_FIELD(ColumnSegmentQuantity, extra4),    QUANTITY_FIELD(ColumnSegmentQuantity, extra5),
    QUANTITY_FIELD(ColumnSegmentQuantity, extra6),    QUANTITY_FIELD(ColumnSegmentQuantity, extra7),
    QUANTITY_FIELD(ColumnSegmentQuantity, length),    QUANTITY_FIELD(ColumnSegmentQuantity, minHeight),
    QUANTITY_FIELD(ColumnSegmentQuantity, maxHeight), QUANTITY_FIELD(ColumnSegmentQuantity, grossVolume),
};

const std::vector<QuantityField> BeamSegmentFields = {
    QUANTITY_FIELD(BeamSegmentQuantity, sideAreaA),   QUANTITY_FIELD(BeamSegmentQuantity, sideAreaB),
    QUANTITY_FIELD(BeamSegmentQuantity, sideAreaC),   QUANTITY_FIELD(BeamSegmentQuantity, extra1),
    QUANTITY_FIELD(BeamSegmentQuantity, extra2),      QUANTITY_FIELD(BeamSegmentQuantity, extra5),
    QUANTITY_FIELD(BeamSegmentQuantity, extra6),      QUANTITY_FIELD(BeamSegmentQuantity, volume),
    QUANTITY_FIELD(BeamSegmentQuantity, holeCount),   QUANTITY_FIELD(BeamSegmentQuantity, perimeter),
    QUANTITY_FIELD(BeamSegmentQuantity, holesVolume),
};

const std::vector<QuantityField> RoofFields = {
    QUANTITY_FIELD(RoofQuantity, sideAreaA),      QUANTITY_FIELD(RoofQuantity, sideAreaB),
    QUANTITY_FIELD(RoofQuantity, sideAreaC),      QUANTITY_FIELD(RoofQuantity, volume),
    QUANTITY_FIELD(RoofQuantity, grossVolume),    QUANTITY_FIELD(RoofQuantity, perimeter),
    QUANTITY_FIELD(RoofQuantity, holesPerimeter), QUANTITY_FIELD(RoofQuantity, quantity1),
    QUANTITY_FIELD(RoofQuantity, quantity2),      QUANTITY_FIELD(RoofQuantity, quantity3),
    QUANTITY_FIELD(RoofQuantity, quantity4),      QUANTITY_FIELD(RoofQuantity, quantity5),
    QUANTITY_FIELD(RoofQuantity, quantity6),      QUANTITY_FIELD(RoofQuantity, quantity7),
    QUANTITY_FIELD(RoofQuantity, quantity8),      QUANTITY_FIELD(RoofQuantity, quantity9),
    QUANTITY_FIELD(RoofQuantity, quantity10),     QUANTITY_FIELD(RoofQuantity, quantity11),
    QUANTITY_FIELD(RoofQuantity, quantity12),
};

const std::vector<QuantityField> ShellFields = {
    QUANTITY_FIELD(ShellQuantity, sideAreaA),        QUANTITY_FIELD(ShellQuantity, sideAreaB),
    QUANTITY_FIELD(ShellQuantity, sideAreaC),        QUANTITY_FIELD(ShellQuantity, volume),
    QUANTITY_FIELD(ShellQuantity, outlinePerimeter), QUANTITY_FIELD(ShellQuantity, perimeter),
    QUANTITY_FIELD(ShellQuantity, holesPerimeter),   QUANTITY_FIELD(ShellQuantity, grossVolume),
    QUANTITY_FIELD(ShellQuantity, outlineArea),      QUANTITY_FIELD(ShellQuantity, holeCount),
};

const std::vector<QuantityField> HatchFields = {
    QUANTITY_FIELD(HatchQuantity, surfaceArea),
    QUANTITY_FIELD(HatchQuantity, holesPerimeter),
    QUANTITY_FIELD(HatchQuantity, perimeter),
};

// The order of a table matters only for valueNamesOf, which lists the names in this order.
// fillBlock's result does not depend on it.
const std::vector<QuantityField> MeshFields = {
    QUANTITY_FIELD(MeshQuantity, sideAreaB), QUANTITY_FIELD(MeshQuantity, sideAreaA),
    QUANTITY_FIELD(MeshQuantity, sideAreaC), QUANTITY_FIELD(MeshQuantity, volume),
    QUANTITY_FIELD(MeshQuantity, perimeter), QUANTITY_FIELD(MeshQuantity, holesPerimeter),
};

// extra is an array of doubles, so each entry's offset is worked out by hand. "extra1" to "extra8"
// map to indices 0 to 7, for example "extra3" at offsetof(extra) + 2 * sizeof(double), all written
// as doubles.
const std::vector<QuantityField> CurtainWallFields = {
    QUANTITY_FIELD(CurtainWallQuantity, sideAreaC),
    QUANTITY_FIELD(CurtainWallQuantity, surfaceArea),
    QUANTITY_FIELD(CurtainWallQuantity, length),
    QUANTITY_FIELD(CurtainWallQuantity, height),
    {"extra1", offsetof(CurtainWallQuantity, extra) + 0 * sizeof(double), false},
    {"extra2", offsetof(CurtainWallQuantity, extra) + 1 * sizeof(double), false},
    {"extra3", offsetof(CurtainWallQuantity, extra) + 2 * sizeof(double), false},
    {"extra4", offsetof(CurtainWallQuantity, extra) + 3 * sizeof(double), false},
    {"extra5", offsetof(CurtainWallQuantity, extra) + 4 * sizeof(double), false},
    {"extra6", offsetof(CurtainWallQuantity, extra) + 5 * sizeof(double), false},
    {"extra7", offsetof(CurtainWallQuantity, extra) + 6 * sizeof(double), false},
    {"extra8", offsetof(CurtainWallQuantity, extra) + 7 * sizeof(double), false},
};

const std::vector<QuantityField> CurtainWallPanelFields = {
    QUANTITY_FIELD(CurtainWallPanelQuantity, surfaceArea),
};

#undef QUANTITY_FIELD

/// The quantity block of an element type: where it lies in the mask and its values.
struct QuantityBlock {
    // Byte offset of this type's block inside ElementQuantitiesMask. fillBlock adds it to the
    // address of mask.elements.
    std::size_t maskOffset;
    const std::vector<QuantityField>* fields;
};

// Points at function-local statics, which live until the program ends. Null for types without a
// table: answerQuantities then answers ErrBadElementType and valueNamesOf an empty list.
const QuantityBlock* blockOf(std::int32_t typeId)
{
    static const QuantityBlock wall{offsetof(ElementQuantitiesMask, wall), &WallFields};
    static const QuantityBlock object{offsetof(ElementQuantitiesMask, object), &ObjectFields};
    static const QuantityBlock freeForm{offsetof(ElementQuantitiesMask, freeForm), &FreeFormFields};
    static const QuantityBlock zone{offsetof(ElementQuantitiesMask, zone), &ZoneFields};
    static const QuantityBlock door{offsetof(ElementQuantitiesMask, door), &JoineryFields};
    static const QuantityBlock window{offsetof(ElementQuantitiesMask, window), &JoineryFields};
    static const QuantityBlock skylight{offsetof(ElementQuantitiesMask, skylight), &SkylightFields};
    static const QuantityBlock slab{offsetof(ElementQuantitiesMask, slab), &SlabFields};
    static const QuantityBlock column{offsetof(ElementQuantitiesMask, column), &ColumnFields};
    static const QuantityBlock beam{offsetof(ElementQuantitiesMask, beam), &BeamFields};
    static const QuantityBlock columnSegment{offsetof(ElementQuantitiesMask, columnSegment), &ColumnSegmentFields};
    static const QuantityBlock beamSegment{offsetof(ElementQuantitiesMask, beamSegment), &BeamSegmentFields};
    static const QuantityBlock roof{offsetof(ElementQuantitiesMask, roof), &RoofFields};
    static const QuantityBlock shell{offsetof(ElementQuantitiesMask, shell), &ShellFields};
    static const QuantityBlock hatch{offsetof(ElementQuantitiesMask, hatch), &HatchFields};
    static const QuantityBlock mesh{offsetof(ElementQuantitiesMask, mesh), &MeshFields};
    static const QuantityBlock curtainWall{offsetof(ElementQuantitiesMask, curtainWall), &CurtainWallFields};
    static const QuantityBlock panel{offsetof(ElementQuantitiesMask, curtainWallPanel), &CurtainWallPanelFields};
    switch (typeId) {
    case MeshType:
        return &mesh;
    case CurtainWallType:
        return &curtainWall;
    case CurtainWallPanelType:
        return &panel;
    case DoorType:
        return &door;
    case WindowType:
        return &window;
    case SkylightType:
        return &skylight;
    case WallType:
        return &wall;
    case ObjectType:
    case LampType:
        return &object;
    case FreeFormType:
        return &freeForm;
    case HatchType:
        return &hatch;
    case ZoneType:
        return &zone;
    case SlabType:
        return &slab;
    case ColumnType:
        return &column;
    case BeamType:
        return &beam;
    case ColumnSegmentType:
        return &columnSegment;
    case BeamSegmentType:
        return &beamSegment;
    case RoofType:
        return &roof;
    case ShellType:
        return &shell;
    default:
        return nullptr;
    }
}

// A count the host keeps as a 32-bit integer; stored values outside that
// range (or not numbers) must not make the conversion undefined.
std::int32_t wholeValueOf(double value)
{
    if (std::isnan(value))
        return 0;
    // Truncates toward zero and then clamps to the int32 range. For example, 3.9 becomes 3, -2.5
    // becomes -2, and 1e12 or +infinity become 2147483647. The cast below is then always in range.
    const double whole = std::clamp(std::trunc(value), double(std::numeric_limits<std::int32_t>::min()),
                                    double(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(whole);
}

bool isWanted(const void* entry)
{
    // Reads only the first byte of the mask entry, so the same test works whatever type the mask
    // member has.
    return *static_cast<const std::uint8_t*>(entry) == QuantityWanted;
}

// Writes the stored values that the mask's block asks for into record.
void fillBlock(const QuantityBlock& block, const QuantitiesMask& mask, const std::map<std::string, double>& stored,
               ElementQuantity& record)
{
    // The block of this type inside the element part of the mask. Field offsets are added to it.
    const auto* maskBytes = reinterpret_cast<const std::uint8_t*>(&mask.elements) + block.maskOffset;
    auto* recordBytes = reinterpret_cast<std::uint8_t*>(&record);
    for (const QuantityField& field : *block.fields) {
        const auto value = stored.find(field.name);
        // A field with no stored value, or one the mask does not ask for, is skipped, and the
        // caller's record keeps whatever it held there.
        if (value == stored.end() || !isWanted(maskBytes + field.offset))
            continue;
        if (field.integer) {
            const std::int32_t number = wholeValueOf(value->second);
            // memcpy writes at a raw byte offset without forming a typed pointer into the record.
            std::memcpy(recordBytes + field.offset, &number, sizeof number);
        } else {
            std::memcpy(recordBytes + field.offset, &value->second, sizeof value->second);
        }
    }
}

ErrorCode answerQuantities(HostProject& project, const QuantityQuery* query, Quantities* answer)
{
    // Checks run in this order: parameters, element, type table, stored data. So an unknown guid
    // gives ErrBadId even for a type without a table.
    if (query == nullptr || query->mask == nullptr || answer == nullptr || answer->elements == nullptr)
        return ErrBadParameters;
    const HostElement* element = project.findElement(query->guid);
    if (element == nullptr)
        return ErrBadId;
    const std::int32_t typeId = element->record.header.typeId;
    const QuantityBlock* block = blockOf(typeId);
    if (block == nullptr)
        return ErrBadElementType;
    const StoredQuantities* stored = project.getQuantities().findQuantities(query->guid);
    // No stored quantities is not an error: NoError, with the caller's record left untouched.
    if (stored == nullptr)
        return NoError;
    const QuantitiesMask& mask = *query->mask;
    fillBlock(*block, mask, stored->values, *answer->elements);

    // One mask entry covers every skin. If any of the three values is wanted, each stored skin is
    // appended with its unwanted values set to zero, while skinIndex and skinFlags are always
    // copied. The vector is appended to, not cleared.
    const CompositeQuantity& skinMask = mask.composites;
    const bool wantVolume = isWanted(&skinMask.volume);
    const bool wantArea = isWanted(&skinMask.area);
    const bool wantMaterial = isWanted(&skinMask.buildMatIndex);
    if (answer->composites != nullptr && (wantVolume || wantArea || wantMaterial)) {
        for (const CompositeQuantity& skin : stored->composites) {
            CompositeQuantity entry{};
            entry.skinIndex = skin.skinIndex;
            entry.skinFlags = skin.skinFlags;
            entry.volume = wantVolume ? skin.volume : 0.0;
            entry.area = wantArea ? skin.area : 0.0;
            entry.buildMatIndex = wantMaterial ? skin.buildMatIndex : 0;
            answer->composites->push_back(entry);
        }
    }
    // Each part entry is zeroed first and then filled with the same table and mask as the element,
    // so unstored values read as zero.
    if (typeId == FreeFormType && answer->elemPartQuantities != nullptr) {
        for (const StoredPartQuantities& part : stored->parts) {
            ElemPartQuantity entry;
            std::memset(&entry, 0, sizeof entry);
            entry.partId = part.id;
            fillBlock(*block, mask, part.values, entry.quantity);
            answer->elemPartQuantities->push_back(entry);
        }
    }
    return NoError;
}

bool passes(std::int32_t typeFilter, std::int32_t typeId)
{
    // A filter of 0 lets every type pass.
    return typeFilter == 0 || typeFilter == typeId;
}

ErrorCode answerRelations(HostProject& project, const RoomRelationQuery* query, RoomRelation* answer)
{
    if (query == nullptr || answer == nullptr)
        return ErrBadParameters;
    const HostElement* zone = project.findElement(query->zone);
    if (zone == nullptr)
        return ErrBadId;
    if (zone->record.header.typeId != ZoneType)
        return ErrBadElementType;
    *answer = RoomRelation{};
    const RoomRelation* stored = project.getQuantities().findRelations(query->zone);
    if (stored == nullptr)
        return NoError;
    // Groups pass by their own typeId, and the part lists by a fixed type each. Niches come only
    // with filter 0. Example: filter WallType gives the wall groups and wallParts, with no beam
    // parts, curtain wall parts or niches.
    const std::int32_t filter = query->typeFilter;
    for (const RelatedElements& group : stored->elementsByType)
        if (passes(filter, group.typeId))
            answer->elementsByType.push_back(group);
    if (passes(filter, WallType))
        answer->wallParts = stored->wallParts;
    if (passes(filter, BeamType))
        answer->beamParts = stored->beamParts;
    if (passes(filter, CurtainWallType))
        answer->curtainWallParts = stored->curtainWallParts;
    if (filter == 0)
        answer->niches = stored->niches;
    return NoError;
}

bool lists(const RoomRelation& relation, const GuidRecord& element)
{
    // Linear search through every group of the relation.
    for (const RelatedElements& group : relation.elementsByType)
        if (std::find(group.guids.begin(), group.guids.end(), element) != group.guids.end())
            return true;
    return false;
}

// Whether a curtain wall of the project holds a panel of that Guid in its
// memo (panels are elements of the host, though only their walls are listed).
bool holdsPanel(const HostProject& project, const GuidRecord& panel)
{
    using PanelRecord = MemberRecord<CWPanelPart>;
    // Reads each curtain wall's "cWallPanels" memo as packed PanelRecord bytes and compares each
    // header guid with panel.
    for (const HostElement* element : project.getElementsOfType(CurtainWallType)) {
        const auto found = element->memo.find("cWallPanels");
        if (found == element->memo.end())
            continue;
        const std::string bytes = found->second.bytes();
        // Only whole records are read. With 250 bytes and a 100-byte record, two records are
        // checked and the last 50 bytes are ignored.
        for (std::size_t at = 0; at + sizeof(PanelRecord) <= bytes.size(); at += sizeof(PanelRecord)) {
            PanelRecord record;
            // Copied into a local record so the raw byte buffer is never read through a typed
            // pointer.
            std::memcpy(static_cast<void*>(&record), bytes.data() + at, sizeof record);
            if (record.header.guid == panel)
                return true;
        }
    }
    return false;
}

// The zones beside an element are those whose room relations list it.
ErrorCode answerElementRelation(HostProject& project, const ElementRelationQuery* query, ElementRelation* answer)
{
    if (query == nullptr || answer == nullptr)
        return ErrBadParameters;
    const HostElement* element = project.findElement(query->element);
    // A guid that is not an element still passes when the query asks for zones and a curtain
    // wall's memo holds it as a panel. element then stays null and the two-slot answer below is
    // used.
    if (element == nullptr && !(query->typeId == ZoneType && holdsPanel(project, query->element)))
        return ErrBadId;
    // Zones are the only relation this request answers; every other typeId gives
    // ErrBadElementType.
    if (query->typeId != ZoneType)
        return ErrBadElementType;
    *answer = ElementRelation{};
    // A roof gets every zone that lists it, as a handle holding that many GuidRecords. With no
    // zones the handle stays as the reset left it.
    if (element != nullptr && element->record.header.typeId == RoofType) {
        const std::vector<GuidRecord> zones = project.getQuantities().zonesListing(query->element);
        if (!zones.empty()) {
            const auto size = static_cast<GSSize>(zones.size() * sizeof(GuidRecord));
            answer->zones = BMAllocateHandle(size, 0, 0);
            if (answer->zones == nullptr)
                return ErrGeneral;
            std::memcpy(*answer->zones, zones.data(), static_cast<std::size_t>(size));
        }
        return NoError;
    }
    // Other elements get at most two zones, in first and then second, and any further zones are
    // dropped. Example: zones [Z1, Z2, Z3] give first Z1 and second Z2. A single zone fills only
    // first.
    GuidRecord* next = &answer->first;
    for (const GuidRecord& zone : project.getQuantities().zonesListing(query->element)) {
        *next = zone;
        if (next == &answer->second)
            break;
        next = &answer->second;
    }
    return NoError;
}

template <class T>
GSHandle handleOf(const std::vector<T>& entries)
{
    // An empty list gives a null handle, not an empty one.
    if (entries.empty())
        return nullptr;
    // The entries are copied byte for byte, so T must be trivially copyable. ALLOCATE_CLEAR zeroes
    // the handle before the copy fills it.
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(entries.size() * sizeof(T)), ALLOCATE_CLEAR, 0);
    if (handle != nullptr)
        std::memcpy(*handle, entries.data(), entries.size() * sizeof(T));
    return handle;
}

// Fills the polygon of a relation record from the stored plan relation.
template <class Record>
void givePolygon(const PlanRelation& stored, Record& answer)
{
    answer.coords = handleOf(stored.coords);
    answer.pends = handleOf(stored.pends);
    answer.parcs = handleOf(stored.arcs);
    // nCoords and nSubPolys are one less than the stored list lengths, and 0 when a list is empty.
    // For example, five stored coords give nCoords 4. nArcs is the arc count itself.
    answer.polygon.counts.nCoords = stored.coords.empty() ? 0 : static_cast<std::int32_t>(stored.coords.size() - 1);
    answer.polygon.counts.nSubPolys = stored.pends.empty() ? 0 : static_cast<std::int32_t>(stored.pends.size() - 1);
    answer.polygon.counts.nArcs = static_cast<std::int32_t>(stored.arcs.size());
}

// The element of a relation query, when it is of the query's type.
ErrorCode checkRelationQuery(HostProject& project, const ElementRelationQuery* query,
                             std::initializer_list<std::int32_t> types)
{
    if (query == nullptr)
        return ErrBadParameters;
    const HostElement* element = project.findElement(query->element);
    if (element == nullptr)
        return ErrBadId;
    // The element's real type must equal the query's typeId, and that typeId must be one the
    // request accepts. For example, a beam relation query for a beam segment passes only if the
    // query also says BeamSegmentType.
    if (element->record.header.typeId != query->typeId ||
        std::find(types.begin(), types.end(), query->typeId) == types.end())
        return ErrBadElementType;
    return NoError;
}

ErrorCode answerWallRelation(HostProject& project, const ElementRelationQuery* query, WallRelation* answer)
{
    if (answer == nullptr)
        return ErrBadParameters;
    if (const ErrorCode error = checkRelationQuery(project, query, {WallType}); error != NoError)
        return error;
    *answer = WallRelation{};
    const PlanRelation* stored = project.getQuantities().findPlanRelation(query->element);
    if (stored == nullptr)
        return NoError;
    givePolygon(*stored, *answer);
    // Five connection lists, each handed out in its own handle with its entry count beside it. An
    // empty list gives a null handle and a count of 0.
    for (int list = 0; list < 5; ++list) {
        answer->connections[list] = handleOf(stored->connections[list]);
        answer->connectionCounts[list] = static_cast<std::int32_t>(stored->connections[list].size());
    }
    return NoError;
}

ErrorCode answerBeamRelation(HostProject& project, const ElementRelationQuery* query, BeamRelation* answer)
{
    if (answer == nullptr)
        return ErrBadParameters;
    if (const ErrorCode error = checkRelationQuery(project, query, {BeamType, BeamSegmentType}); error != NoError)
        return error;
    *answer = BeamRelation{};
    // Beams get only the polygon; a beam without a stored plan relation answers the reset record.
    if (const PlanRelation* stored = project.getQuantities().findPlanRelation(query->element); stored != nullptr)
        givePolygon(*stored, *answer);
    return NoError;
}

// ---- The project file's section ----

[[noreturn]] void refuse(const std::string& path, const std::string& what)
{
    // Every parse error of the section carries the JSON path, for example
    // "quantities.elements[2].guid: listed twice".
    throw std::invalid_argument(path + ": " + what);
}

const json& member(const json& object, const char* key, const std::string& path)
{
    // Refuses a value that is not an object, as well as a missing key, and names the path of the
    // containing object.
    if (!object.is_object() || !object.contains(key))
        refuse(path, std::string("needs \"") + key + "\"");
    return object[key];
}

const json* optionalArray(const json& object, const char* key, const std::string& path)
{
    // contains is false for a value that is not an object, so a non-object counts as having no
    // such array.
    if (!object.contains(key))
        return nullptr;
    const json& value = object[key];
    if (!value.is_array())
        refuse(path + "." + key, "expected an array");
    return &value;
}

GuidRecord guidFrom(const json& value, const std::string& path)
{
    GuidRecord guid;
    // Accepts only strings that parseGuid reads. The message quotes an excerpt of the bad value.
    if (!value.is_string() || !parseGuid(value.get<std::string>(), &guid))
        refuse(path, jsonExcerpt(value) + " is not a Guid");
    return guid;
}

double numberFrom(const json& value, const std::string& path)
{
    // Whole numbers are accepted too and read as doubles.
    if (!value.is_number())
        refuse(path, "expected a number");
    return value.get<double>();
}

template <class Integer>
Integer wholeFrom(const json& value, const std::string& path)
{
    // A floating-point number is refused even when its value is whole, such as 2.0.
    if (!value.is_number_integer())
        refuse(path, "expected a whole number");
    const auto number = value.get<std::int64_t>();
    // Read as 64 bits and then range-checked for the target type. For example, 40000 for a
    // std::int16_t material gives "40000 is out of range".
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max())
        refuse(path, std::to_string(number) + " is out of range");
    return static_cast<Integer>(number);
}

std::map<std::string, double> valuesFrom(const json& in, const std::string& path)
{
    if (!in.is_object())
        refuse(path, "expected an object of values");
    std::map<std::string, double> values;
    for (const auto& [name, value] : in.items()) {
        // A name is checked against every table, not against the element's type, so a wall may
        // store a name only zones use; fillBlock then ignores it.
        if (!QuantityStore::isValueName(name))
            refuse(path + "." + name, "no quantity has this name");
        values[name] = numberFrom(value, path + "." + name);
    }
    return values;
}

StoredQuantities quantitiesFrom(const json& in, const std::string& path)
{
    StoredQuantities stored;
    if (in.contains("values"))
        stored.values = valuesFrom(in["values"], path + ".values");
    if (const json* skins = optionalArray(in, "composites", path)) {
        for (std::size_t i = 0; i < skins->size(); ++i) {
            const std::string place = path + ".composites[" + std::to_string(i) + "]";
            const json& skin = (*skins)[i];
            CompositeQuantity entry{};
            // The skin index comes from the position in the list, not from the file, so loading
            // numbers skins 0, 1, 2 in file order.
            entry.skinIndex = static_cast<std::int32_t>(i);
            entry.volume = numberFrom(member(skin, "volume", place), place + ".volume");
            entry.area = numberFrom(member(skin, "area", place), place + ".area");
            entry.buildMatIndex = wholeFrom<std::int16_t>(member(skin, "material", place), place + ".material");
            // Without "flags" the value stays 0 from the zeroed entry, and save leaves out flags
            // that are 0, so the two sides match.
            if (skin.contains("flags"))
                entry.skinFlags = wholeFrom<std::int32_t>(skin["flags"], place + ".flags");
            stored.composites.push_back(entry);
        }
    }
    if (const json* parts = optionalArray(in, "parts", path)) {
        for (std::size_t i = 0; i < parts->size(); ++i) {
            const std::string place = path + ".parts[" + std::to_string(i) + "]";
            StoredPartQuantities part;
            // A part needs an "id". Its values are optional and default to an empty map.
            part.id = wholeFrom<std::int32_t>(member((*parts)[i], "id", place), place + ".id");
            if ((*parts)[i].contains("values"))
                part.values = valuesFrom((*parts)[i]["values"], place + ".values");
            stored.parts.push_back(part);
        }
    }
    return stored;
}

template <class Part>
std::vector<Part> partsFrom(const json& in, const char* key, const std::string& path)
{
    std::vector<Part> parts;
    const json* list = optionalArray(in, key, path);
    if (list == nullptr)
        return parts;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string place = path + "." + key + "[" + std::to_string(i) + "]";
        const json& entry = (*list)[i];
        Part part;
        part.guid = guidFrom(member(entry, "guid", place), place + ".guid");
        // Niches read "area"; every other part kind reads "begin" and "end". A missing value keeps
        // the default of a new Part.
        if constexpr (std::is_same_v<Part, NicheRecord>) {
            if (entry.contains("area"))
                part.area = numberFrom(entry["area"], place + ".area");
        } else {
            if (entry.contains("begin"))
                part.begin = numberFrom(entry["begin"], place + ".begin");
            if (entry.contains("end"))
                part.end = numberFrom(entry["end"], place + ".end");
        }
        parts.push_back(part);
    }
    return parts;
}

RoomRelation relationFrom(const json& in, const std::string& path)
{
    RoomRelation relation;
    if (const json* groups = optionalArray(in, "elements", path)) {
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const std::string place = path + ".elements[" + std::to_string(i) + "]";
            RelatedElements group;
            // Each group needs a whole "type" and an array of Guid strings under "guids".
            group.typeId = wholeFrom<std::int32_t>(member((*groups)[i], "type", place), place + ".type");
            const json& guids = member((*groups)[i], "guids", place);
            if (!guids.is_array())
                refuse(place + ".guids", "expected an array");
            for (std::size_t j = 0; j < guids.size(); ++j)
                group.guids.push_back(guidFrom(guids[j], place + ".guids[" + std::to_string(j) + "]"));
            relation.elementsByType.push_back(group);
        }
    }
    relation.wallParts = partsFrom<WallPartRecord>(in, "wallParts", path);
    relation.beamParts = partsFrom<BeamPartRecord>(in, "beamParts", path);
    relation.curtainWallParts = partsFrom<WallPartRecord>(in, "curtainWallParts", path);
    relation.niches = partsFrom<NicheRecord>(in, "niches", path);
    return relation;
}

template <class Part>
json partsToJson(const std::vector<Part>& parts)
{
    json list = json::array();
    for (const Part& part : parts) {
        json entry = {{"guid", guidText(part.guid)}};
        // Every value is written even when it is the default, unlike the optional reading in
        // partsFrom.
        if constexpr (std::is_same_v<Part, NicheRecord>) {
            entry["area"] = part.area;
        } else {
            entry["begin"] = part.begin;
            entry["end"] = part.end;
        }
        list.push_back(entry);
    }
    return list;
}

}  // namespace

void QuantityStore::setValue(const GuidRecord& element, const std::string& name, double value)
{
    // Names are checked as load checks them, but the failure is thrown here without a JSON path.
    if (!isValueName(name))
        throw std::invalid_argument(name + ": no quantity has this name");
    quantities[element].values[name] = value;
}

void QuantityStore::addSkin(const GuidRecord& element, double volume, double area, std::int16_t buildMatIndex)
{
    std::vector<CompositeQuantity>& skins = quantities[element].composites;
    CompositeQuantity skin{};
    // The new skin's index is its position, matching what loading the file assigns.
    skin.skinIndex = static_cast<std::int32_t>(skins.size());
    skin.volume = volume;
    skin.area = area;
    skin.buildMatIndex = buildMatIndex;
    skins.push_back(skin);
}

void QuantityStore::clear()
{
    // All three maps are emptied, including plan relations, which the file section neither reads
    // nor writes.
    quantities.clear();
    relations.clear();
    planRelations.clear();
}

const PlanRelation* QuantityStore::findPlanRelation(const GuidRecord& element) const
{
    const auto found = planRelations.find(element);
    return found == planRelations.end() ? nullptr : &found->second;
}

const StoredQuantities* QuantityStore::findQuantities(const GuidRecord& element) const
{
    const auto found = quantities.find(element);
    return found == quantities.end() ? nullptr : &found->second;
}

const RoomRelation* QuantityStore::findRelations(const GuidRecord& zone) const
{
    const auto found = relations.find(zone);
    return found == relations.end() ? nullptr : &found->second;
}

std::vector<GuidRecord> QuantityStore::zonesListing(const GuidRecord& element) const
{
    std::vector<GuidRecord> zones;
    // Scans every stored zone relation, so the cost grows with zones times listed guids. Zones
    // come out in zone guid order.
    for (const auto& [zone, relation] : relations)
        if (lists(relation, element))
            zones.push_back(zone);
    return zones;
}

bool QuantityStore::isValueName(const std::string& name)
{
    // A linear search through every table. A name is valid if any element type has it.
    for (const std::vector<QuantityField>* fields :
         {&WallFields, &ObjectFields, &FreeFormFields, &ZoneFields, &JoineryFields, &SkylightFields, &SlabFields,
          &ColumnFields, &BeamFields, &ColumnSegmentFields, &BeamSegmentFields, &RoofFields, &ShellFields, &HatchFields,
          &MeshFields, &CurtainWallFields, &CurtainWallPanelFields})
        for (const QuantityField& field : *fields)
            if (name == field.name)
                return true;
    return false;
}

std::vector<std::string> QuantityStore::valueNamesOf(std::int32_t typeId)
{
    std::vector<std::string> names;
    // Names in table order, or none for a type without a table.
    if (const QuantityBlock* block = blockOf(typeId))
        for (const QuantityField& field : *block->fields)
            names.emplace_back(field.name);
    return names;
}

void QuantityStore::load(const json& section)
{
    const std::string path = "quantities";
    if (!section.is_object())
        refuse(path, "expected an object");
    std::map<GuidRecord, StoredQuantities> loadedQuantities;
    if (const json* elements = optionalArray(section, "elements", path)) {
        for (std::size_t i = 0; i < elements->size(); ++i) {
            const std::string place = path + ".elements[" + std::to_string(i) + "]";
            const GuidRecord guid = guidFrom(member((*elements)[i], "guid", place), place + ".guid");
            // A guid listed twice is refused rather than merged.
            if (loadedQuantities.count(guid) != 0)
                refuse(place + ".guid", "listed twice");
            loadedQuantities[guid] = quantitiesFrom((*elements)[i], place);
        }
    }
    std::map<GuidRecord, RoomRelation> loadedRelations;
    if (const json* zones = optionalArray(section, "zoneRelations", path)) {
        for (std::size_t i = 0; i < zones->size(); ++i) {
            const std::string place = path + ".zoneRelations[" + std::to_string(i) + "]";
            const GuidRecord guid = guidFrom(member((*zones)[i], "zone", place), place + ".zone");
            if (loadedRelations.count(guid) != 0)
                refuse(place + ".zone", "listed twice");
            loadedRelations[guid] = relationFrom((*zones)[i], place);
        }
    }
    // Reached only after both lists have parsed, so a refused section changes nothing. Plan
    // relations are not part of the section and keep their content.
    quantities = std::move(loadedQuantities);
    relations = std::move(loadedRelations);
}

json QuantityStore::save() const
{
    // Null when there is nothing to keep, so the section is left out. Otherwise both arrays are
    // written, even if one is empty.
    if (quantities.empty() && relations.empty())
        return nullptr;
    json out = json::object();
    json elements = json::array();
    for (const auto& [guid, stored] : quantities) {
        json entry = {{"guid", guidText(guid)}};
        if (!stored.values.empty())
            entry["values"] = stored.values;
        if (!stored.composites.empty()) {
            json skins = json::array();
            for (const CompositeQuantity& skin : stored.composites) {
                json item = {{"volume", skin.volume}, {"area", skin.area}, {"material", skin.buildMatIndex}};
                if (skin.skinFlags != 0)
                    item["flags"] = skin.skinFlags;
                skins.push_back(item);
            }
            entry["composites"] = skins;
        }
        if (!stored.parts.empty()) {
            json parts = json::array();
            for (const StoredPartQuantities& part : stored.parts)
                parts.push_back({{"id", part.id}, {"values", part.values}});
            entry["parts"] = parts;
        }
        elements.push_back(entry);
    }
    out["elements"] = elements;
    json zones = json::array();
    for (const auto& [guid, relation] : relations) {
        json entry = {{"zone", guidText(guid)}};
        json groups = json::array();
        for (const RelatedElements& group : relation.elementsByType) {
            json guids = json::array();
            for (const GuidRecord& member : group.guids)
                guids.push_back(guidText(member));
            groups.push_back({{"type", group.typeId}, {"guids", guids}});
        }
        entry["elements"] = groups;
        // All four part lists are written, empty or not, and relationFrom reads each of them back
        // as optional.
        entry["wallParts"] = partsToJson(relation.wallParts);
        entry["beamParts"] = partsToJson(relation.beamParts);
        entry["curtainWallParts"] = partsToJson(relation.curtainWallParts);
        entry["niches"] = partsToJson(relation.niches);
        zones.push_back(entry);
    }
    out["zoneRelations"] = zones;
    return out;
}

void registerQuantityHandlers(RequestHandlers& handlers, HostProject& project)
{
    // Each handler captures project by reference, so the project must outlive these handlers. The
    // first and second parameters are cast to the request's own parameter types.
    handlers.on<Requests::GetQuantities>([&project](void* parameter1, void* parameter2) -> ErrorCode {
        return answerQuantities(project, Requests::first<Requests::GetQuantities>(parameter1),
                                Requests::second<Requests::GetQuantities>(parameter2));
    });
    handlers.on<Requests::GetRoomRelations>([&project](void* parameter1, void* parameter2) -> ErrorCode {
        return answerRelations(project, Requests::first<Requests::GetRoomRelations>(parameter1),
                               Requests::second<Requests::GetRoomRelations>(parameter2));
    });
    handlers.on<Requests::GetElementRelation>([&project](void* parameter1, void* parameter2) -> ErrorCode {
        return answerElementRelation(project, Requests::first<Requests::GetElementRelation>(parameter1),
                                     Requests::second<Requests::GetElementRelation>(parameter2));
    });
    handlers.on<Requests::GetWallRelation>([&project](void* parameter1, void* parameter2) -> ErrorCode {
        return answerWallRelation(project, Requests::first<Requests::GetWallRelation>(parameter1),
                                  Requests::second<Requests::GetWallRelation>(parameter2));
    });
    handlers.on<Requests::GetBeamRelation>([&project](void* parameter1, void* parameter2) -> ErrorCode {
        return answerBeamRelation(project, Requests::first<Requests::GetBeamRelation>(parameter1),
                                  Requests::second<Requests::GetBeamRelation>(parameter2));
    });
}

}  // namespace API
