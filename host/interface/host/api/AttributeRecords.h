#pragma once

// The host's attribute records: the common header, one record per attribute
// type (each begins with the header), the attribute record that holds any of
// them, the definition memo with its handles, the attribute add-on user data,
// and the selectors that read and write them.

#include "host/api/RequestRecords.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/UniString.h"

#include <cstdint>
#include <type_traits>

namespace IO {
class Location;
}

namespace API {

// Result codes of the attribute requests.
constexpr ErrorCode ErrBadIndex = static_cast<ErrorCode>(0x81060067);
/// An attribute (or element) without add-on user data; counts as success for
/// user-data reads.
constexpr ErrorCode ErrNoUserData = static_cast<ErrorCode>(0x8106006D);
constexpr ErrorCode ErrNameUsed = static_cast<ErrorCode>(0x81060069);

// Layer flags of a layer record's header.
constexpr std::uint16_t LayerHidden = 1;
constexpr std::uint16_t LayerLocked = 2;
constexpr std::uint16_t LayerOutsideWorkspace = 4;
constexpr std::uint16_t LayerFlag16 = 16;

/// Bytes of the header's name field (UTF-8 with a terminating zero).
constexpr int AttributeNameBytes = 256;

/// The header every attribute record begins with.
struct AttributeHeader {
    /// Attribute type code (1 pen ... 17 building material).
    std::uint8_t typeID;
    /// The attribute's index in its type, from 1; 0 for a new attribute.
    std::int32_t index;
    /// Flags word (for layers: 1 hidden, 2 locked, 4 outside the workspace, 16 further).
    std::uint16_t flags;
    /// Name, UTF-8, zero-terminated.
    char name[AttributeNameBytes];
    /// The attribute's Guid bytes; set by the host when it is created.
    std::uint8_t guid[16];
    /// Host modification stamp, raised by every modify.
    std::uint64_t modificationStamp;
};

/// Red, green and blue from 0 to 1.
struct ColourRecord {
    double red;
    double green;
    double blue;
};

/// Pen (type 1).
struct PenRecord {
    AttributeHeader head;
    ColourRecord rgb;
    double width;
    /// Host-only description, carried unchanged.
    char description[64];
};

/// Layer (type 2).
struct LayerRecord {
    AttributeHeader head;
    /// Intersection group number (connection class).
    std::int32_t conClassId;
};

/// Line type (type 3); the dash and symbol items lie in the definition memo.
struct LineTypeRecord {
    AttributeHeader head;
    /// 0 solid, 1 dashed, 2 symbol.
    std::int32_t lineType;
    double defineScale;
    double period;
    double height;
    std::int32_t itemCount;
};

/// Fill (type 4); vector hatch lines lie in the definition memo.
struct FillRecord {
    AttributeHeader head;
    /// Fill kind: 0 vector, 1 symbol, 2 solid, 3 empty, 4 linear gradient,
    /// 5 radial gradient, 6 image; others draw as a bit pattern.
    std::int32_t subType;
    /// The 8 x 8 bit pattern, one byte per row.
    std::uint8_t bitPattern[8];
    double hatchAngle;
    double percent;
    std::int32_t lineCount;
};

/// Composite structure (type 5); skins and lines lie in the definition memo.
struct CompositeRecord {
    AttributeHeader head;
    /// Total thickness of the skins (metres).
    double totalThickness;
    std::int16_t skinCount;
    std::int16_t useFlags;
};

/// Surface texture part of a surface record.
struct TextureRecord {
    /// Bit 10 mirrored in X, bit 11 mirrored in Y, bit 12 the surface has a texture.
    std::int16_t status;
    /// Non-zero when the texture file is not available.
    std::uint8_t missing;
    double width;
    double height;
    double rotation;
    GS::uchar_t name[64];
    /// The texture file; owned by the record that holds it (delete with
    /// disposeAttributeRecord), null for none.
    IO::Location* fileLocation;
};

/// Surface (type 6; the host calls it a material).
struct SurfaceRecord {
    AttributeHeader head;
    std::int32_t materialType;
    /// Percentages.
    std::int16_t ambientPc;
    std::int16_t diffusePc;
    std::int16_t specularPc;
    std::int16_t transparencyPc;
    /// Hundredths of a percent.
    std::int16_t shine;
    /// Units of 1/400.
    std::int16_t transparencyAttenuation;
    /// Units of 1/65535 (unsigned: 65535 is full attenuation).
    std::uint16_t emissionAttenuation;
    ColourRecord surfaceRGB;
    ColourRecord specularRGB;
    ColourRecord emissionRGB;
    TextureRecord texture;
};

/// City (type 7).
struct CityRecord {
    AttributeHeader head;
    /// Minutes of arc.
    std::int16_t latitude;
    std::int16_t longitude;
    std::int16_t timeZone;
};

/// Layer combination (type 8); the layer statuses lie in the definition memo.
struct LayerCombinationRecord {
    AttributeHeader head;
    /// Number of layer status records in the memo.
    std::int32_t layerCount;
    std::int32_t furtherValue;
};

/// Zone category (type 9); the stamp parameters lie in the definition memo.
struct ZoneCategoryRecord {
    AttributeHeader head;
    GS::uchar_t categoryCode[128];
    GS::uchar_t stampName[128];
    std::uint8_t stampMainGuid[16];
    std::uint8_t stampRevisionGuid[16];
    ColourRecord rgb;
};

/// Font (type 10): the header's name is the family name.
struct FontRecord {
    AttributeHeader head;
    std::int32_t fontType;
    std::int32_t familyType;
};

/// Complex profile (type 11).
struct ProfileRecord {
    AttributeHeader head;
    /// Usable for walls, beams, columns (the three profile flags).
    std::uint8_t profileFlag1;
    std::uint8_t profileFlag2;
    std::uint8_t profileFlag3;
    std::uint8_t handrailFlag;
    std::int32_t itemCount;
};

/// Building material (type 17).
struct BuildingMaterialRecord {
    AttributeHeader head;
    std::int32_t cutFill;
    std::int16_t cutFillPen;
    std::int16_t cutFillBackgroundPen;
    /// The surface of the material's faces.
    std::int32_t cutSurface;
    double heatCapacity;
    double density;
    double thermalConductivity;
    /// Non-zero: the surface swatch of the preview is framed.
    std::uint8_t showUncutLines;
    std::int32_t connectionPriority;
};

/// Any attribute record: the header and the record of the header's type.
/// Plain data (trivially copyable); zero it with clearAttribute before use.
union Attribute {
    AttributeHeader header;
    PenRecord pen;
    LayerRecord layer;
    LineTypeRecord lineType;
    FillRecord fill;
    CompositeRecord composite;
    SurfaceRecord surface;
    CityRecord city;
    LayerCombinationRecord layerCombination;
    ZoneCategoryRecord zoneCategory;
    FontRecord font;
    ProfileRecord profile;
    BuildingMaterialRecord buildingMaterial;
};
static_assert(std::is_trivially_copyable_v<Attribute>);

/// One skin of a composite as it lies in cwall_compItems (16 bytes).
struct CompositeSkinItem {
    std::int16_t buildingMaterial;
    /// Skin flags (0x20 core, ...).
    std::uint16_t flags;
    std::int16_t framePen;
    std::int16_t reserved;
    double thickness;
};
static_assert(sizeof(CompositeSkinItem) == 16);

/// One separator line of a composite as it lies in cwall_compLItems (36 bytes).
struct CompositeLineItem {
    std::int16_t lineType;
    std::int16_t linePen;
    std::int32_t flags;
    std::uint8_t reserved[28];
};
static_assert(sizeof(CompositeLineItem) == 36);

/// One layer status of a layer combination as it lies in layer_statItems (16 bytes).
struct LayerStatusItem {
    std::int32_t layerIndex;
    /// Layer flags in the lower 16 bits.
    std::int32_t flags;
    std::int32_t conClassId;
    std::int32_t reserved;
};
static_assert(sizeof(LayerStatusItem) == 16);

/// The definition memo of an attribute: every field a host handle or null.
/// The receiver owns the handles; free them with disposeAttributeDefMemo.
struct AttributeDefMemo {
    GSHandle params = nullptr;
    GSHandle ltype_dashItems = nullptr;
    GSHandle ltype_lineItems = nullptr;
    GSHandle fill_lineItems = nullptr;
    GSHandle fill_lineLength = nullptr;
    GSHandle cwall_compItems = nullptr;
    GSHandle cwall_compLItems = nullptr;
    GSHandle layer_statItems = nullptr;
};

/// The add-on user data of an attribute.
struct AttributeUserData {
    std::int16_t dataVersion = 0;
    /// 'MM' or 'WW'.
    std::uint16_t platformSign = 0;
    /// The data bytes; the reader owns the handle it receives.
    GSHandle dataHandle = nullptr;
};

// ---- Text records that text styles read and write ----------------------------

/// The text part of dimensions and similar elements.
struct NoteRecord {
    std::int16_t pen;
    std::int16_t font;
    double size;
    std::int32_t justification;
    double angle;
};

/// One style run of a paragraph.
struct TextRunRecord {
    std::int32_t start;
    std::int32_t length;
    std::int16_t pen;
    std::uint16_t styleBits;
    std::int16_t font;
    std::uint16_t effectBits;
    double size;
    std::uint8_t rest[16];
};

/// 'GTLL' (const TextLineLengthRequest*, double* length out): the length of a
/// line of text in a font, style and size. The stand-in answers the number of
/// characters of the line (the first line without lineGiven) times size times
/// 0.6, times 1.1 when bold (style bit 1). ErrBadParameters without a text.
struct TextLineLengthRequest {
    std::int16_t lineIndex;
    bool lineGiven;
    std::int16_t font;
    std::uint16_t styleBits;
    double slant;
    double size;
    /// UTF-8, zero-terminated.
    const char* text;
};

// ---- Requests (declared in HostRequests.h) -----------------------------------
// Every attribute request names the attribute by a header's typeID and index.

// 'GATT' (Attribute* in: header type and index; out: the record, -).
// A surface's texture location in the answer belongs to the caller.
// ErrBadIndex for an index that the type does not hold.
// 'SATT' (AttributeHeader* in: typeID and name; out: index, -): searches a
// type by name (exact, case-sensitive); ErrNotFound when none has it.
// 'CATT' (Attribute* in and out, const AttributeDefMemo* or null): creates an
// attribute at the next index of its type; answers the stored header (index,
// Guid) in the record. ErrNameUsed when the name is taken in its type.
// 'MATT' (Attribute* in and out, const AttributeDefMemo* or null): replaces
// the record (and the memo when given) of the header's type and index.
// 'GADM' (const AttributeHeader*, AttributeDefMemo* out): copies of the
// attribute's memo handles, owned by the caller.
// 'ATCN' (const AttributeHeader* in: typeID, std::int32_t* out): the number
// of indices of the type (the highest index).
// 'DATT' (const AttributeHeader*: typeID and index, -): deletes the
// attribute; its index stays empty. ErrBadIndex when there is none.
// 'DATL' (const AttributeHeader*: typeID, const std::int32_t* indices): deletes
// the attributes of the type at the indices of the pointer block (as many as
// its size holds). Every index is tried; the first error is answered.
// 'GAUD' (const AttributeHeader*, AttributeUserData* out): the attribute's
// add-on user data (a new handle the caller owns); ErrNoUserData when none
// was stored.
// 'SAUD' (const AttributeHeader*, const AttributeUserData*): stores a copy of
// the attribute's add-on user data.

// ---- Record helpers -------------------------------------------------------------

/// Zero-fills the whole record.
void clearAttribute(Attribute& record);
/// Copies a record; a surface's texture location is copied into a new
/// location, so the copy owns its own.
void copyAttribute(Attribute& destination, const Attribute& source);
/// Frees what the record owns (a surface's texture location) and nulls it;
/// leaves the rest.
void disposeAttributeRecord(Attribute& record);
/// Kills every handle of the memo and nulls it; null does nothing.
void disposeAttributeDefMemo(AttributeDefMemo* memo);
/// Copies every handle of the memo into new handles (null stays null).
void copyAttributeDefMemo(AttributeDefMemo& destination, const AttributeDefMemo& source);

}  // namespace API
