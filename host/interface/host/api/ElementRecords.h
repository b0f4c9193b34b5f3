#pragma once

// The host's records of the open project: elements (header, the per-type part,
// memo, add-on user data), neighbour records, storeys, layouts, the selection,
// the highlight and the view, teamwork and the project settings (attributes:
// AttributeRecords.h). The selectors that carry them name their two parameters in
// their comments as RequestRecords.h does; an unused parameter is null. Every
// record is plain: zero-fill it (or default-construct it) before use. Blocks
// the host hands out (handles, pointers) belong to the caller, who frees them.

#include "host/api/AttributeRecords.h"
#include "host/api/DimensionRecords.h"
#include "host/api/DraftingRecords.h"
#include "host/api/GeometryRecords.h"
#include "host/api/LabelRecords.h"
#include "host/api/PolygonRecords.h"
#include "host/api/RequestRecords.h"
#include "host/api/ZoneRecords.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/UniString.h"

#include <cstddef>
#include <cstdint>

class ProfileVectorImage;

namespace API {

// ---- Result codes of the project requests -----------------------------------
// (ErrBadIndex and ErrNoUserData, which element requests answer too, are in
// AttributeRecords.h.)

/// An element, attribute or database named by the request does not exist (or
/// not in the current database).
constexpr ErrorCode ErrBadId = static_cast<ErrorCode>(0x81060066);
/// The request needs another current database (for instance a storey-based one).
constexpr ErrorCode ErrBadDatabase = static_cast<ErrorCode>(0x81060071);
/// The element is reserved by another teamwork user.
constexpr ErrorCode ErrNotMine = static_cast<ErrorCode>(0x8106006A);
/// The element is locked or on a locked layer.
constexpr ErrorCode ErrLocked = static_cast<ErrorCode>(0x8106006B);
/// A record of a type the request cannot take.
constexpr ErrorCode ErrBadElementType = static_cast<ErrorCode>(0x8106006E);
/// The host function is not available.
constexpr ErrorCode ErrNotAvailable = static_cast<ErrorCode>(0x81060387);

// ---- Element types ----------------------------------------------------------

/// Host element type codes the stand-in host knows by name (the 32-bit typeId
/// of a header; the framework keeps the low byte).
constexpr std::int32_t WallType = 1;
constexpr std::int32_t ColumnType = 2;
constexpr std::int32_t BeamType = 3;
constexpr std::int32_t WindowType = 4;
constexpr std::int32_t DoorType = 5;
constexpr std::int32_t ObjectType = 6;
constexpr std::int32_t LampType = 7;
constexpr std::int32_t SlabType = 8;
constexpr std::int32_t RoofType = 9;
constexpr std::int32_t BeamSegmentType = 72;
constexpr std::int32_t ColumnSegmentType = 73;
constexpr std::int32_t ZoneType = 17;
constexpr std::int32_t SkylightType = 44;
constexpr std::int32_t SectionMarkerType = 25;
constexpr std::int32_t SectionElementType = 29;
constexpr std::int32_t ElevationMarkerType = 33;

// ---- Element records --------------------------------------------------------

/// The head of every element record.
struct ElementHeader {
    std::int32_t typeId = 0;
    /// The host variation code of the element.
    std::int32_t variationId = 0;
    GuidRecord guid;
    /// Changes whenever the element is stored.
    std::uint64_t modificationStamp = 0;
    /// The renovation filter the element was placed under.
    GuidRecord renovationFilterGuid;
    GuidRecord hotlinkGuid;
    /// The hotlinked instance the element came with (cleared with hotlinkGuid).
    GuidRecord hotlinkInstanceGuid;
    /// The home storey.
    std::int16_t floorIndex = 0;
    /// Attribute index of the layer (16-bit value in a 32-bit slot).
    std::int32_t layerIndex = 0;
    /// 0 undefined, 1 existing, 2 new, 3 demolished.
    std::int16_t renovationStatus = 0;
    /// The teamwork user who holds the element; 0 when free.
    std::int16_t ownerUserId = 0;
    /// Non-zero when the element is locked.
    std::int32_t lockId = 0;
    /// Set when the element has memo parts.
    bool hasMemo = false;
    /// The element's place in the drawing order.
    std::int16_t drawIndex = 0;
    /// A display byte the host keeps with the header.
    std::uint8_t displayFlag = 0;
};

/// The display block of a placed library part (three values with their flags).
struct ElementFillRecord {
    std::int16_t values[3] = {};
    std::uint8_t flags[4] = {};
};

/// The part of a placed library part: objects (type 6) and lamps (type 7),
/// whose record begins like the object's.
struct ObjectPart {
    std::int32_t libraryPartIndex = 0;
    /// The element the object belongs to (0 / null for none).
    std::int32_t ownerTypeId = 0;
    GuidRecord ownerGuid;
    API_Coord location;
    API_Coord secondPoint;
    /// Rotation (radians).
    double angle = 0.0;
    /// Bottom level relative to the home storey.
    double level = 0.0;
    /// The two horizontal sizes.
    double sizeA = 0.0;
    double sizeB = 0.0;
    std::int32_t contourPen = 0;
    std::int32_t pen10 = 0;
    std::int32_t pen11 = 0;
    std::int32_t pen12 = 0;
    std::int32_t lineStyle = 0;
    std::int32_t finish = 0;
    std::int32_t fill = 0;
    bool mirrored = false;
    /// Sizes are stored as they are (else as factors of the part's sizes).
    bool fixedSize = false;
    bool useObjectPens = false;
    bool useObjectLineStyle = false;
    bool useObjectFinishes = false;
    bool useObjectFill = false;
    std::int16_t value16 = 0;
    ElementFillRecord display;
};

/// The opening part of a door, window or skylight: the attributes by role,
/// the size and the library part. The layout is the host's, reserved bytes
/// included.
struct OpeningPart {
    /// The contour pen (roles 0 and 1).
    std::int16_t contourPen = 0;
    std::int32_t lineStyle = 0;
    std::int32_t finish = 0;
    std::int32_t fill = 0;
    std::int16_t pen11 = 0;
    std::int16_t pen12 = 0;
    std::int16_t pen10 = 0;
    std::uint8_t reserved1[10] = {};
    std::int16_t pen5 = 0;
    std::int16_t pen4 = 0;
    std::uint8_t reserved2[4] = {};
    std::uint8_t flagA = 0;
    std::uint8_t flagB = 0;
    /// Set on parts converted from other formats.
    std::uint8_t componentFlag = 0;
    std::uint8_t reserved3[5] = {};
    double width = 0.0;
    double height = 0.0;
    std::uint8_t reserved4[24] = {};
    std::int32_t libraryPartIndex = 0;
    std::uint8_t reserved5[11] = {};
    std::uint8_t flagC = 0;
};
static_assert(offsetof(OpeningPart, pen11) == 16);
static_assert(offsetof(OpeningPart, pen5) == 32);
static_assert(offsetof(OpeningPart, flagA) == 40);
static_assert(offsetof(OpeningPart, width) == 48);
static_assert(offsetof(OpeningPart, libraryPartIndex) == 88);
static_assert(offsetof(OpeningPart, flagC) == 103);

/// The part of a door or window that places it in a wall.
struct JoineryPart {
    std::int32_t openingMode = 0;
    /// The attribute kept with opening modes 1 and 3 (16-bit index).
    std::int16_t modeAttribute = 0;
    /// Opens to the other side of the wall.
    std::uint8_t flipped = 0;
    std::uint8_t byte2 = 0;
    std::uint8_t byte3 = 0;
    double measures[5] = {};
    /// The wall that holds the opening.
    GuidRecord wallGuid;
    /// The centre's distance along the wall's reference line.
    double position = 0.0;
    /// The bottom's height above the wall's bottom.
    double elevation = 0.0;
};

/// The part of a skylight that places it in a roof or shell.
struct SkylightPart {
    /// The roof or shell that holds the skylight.
    GuidRecord shelterGuid;
    std::int32_t values[3] = {};
    API_Coord3D anchor;
    double measures[2] = {};
};

/// One gable: a cutting plane the host keeps with walls, columns, beams,
/// placed library parts and zones (48 bytes, held verbatim by the framework).
struct GableRecord {
    /// The plane a x + b y + c z = d.
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    /// The plane's outline angle in plan.
    double angle = 0.0;
    /// Which side is cut away (0 or 1), and whether the gable is on.
    std::int32_t side = 0;
    std::int32_t flags = 0;
};
static_assert(sizeof(GableRecord) == 48);

/// The part of a section element: the representative of a model element shown
/// in a section or elevation.
struct SectionElementPart {
    /// The model element it stands for.
    std::int32_t parentTypeId = 0;
    std::int32_t parentVariationId = 0;
    GuidRecord parentGuid;
    std::uint8_t flag = 0;
};

/// The part of a section or elevation marker.
struct CutPlanePart {
    /// The section or elevation database the marker opens.
    GuidRecord databaseGuid;
    double bottomLevel = 0.0;
    double topLevel = 0.0;
    /// Entries of the memo's sectionLineCoords, sectionDistanceCoords and
    /// sectionDepthCoords.
    std::int32_t nSectionPoints = 0;
    std::int32_t nDistancePoints = 0;
    std::int32_t nDepthPoints = 0;
    GuidRecord linkedGuid;
    std::int32_t markerValue = 0;
    std::int32_t markerPen = 0;
    std::uint8_t flag = 0;
};

/// One tab of a paragraph.
struct TabRecord {
    double pos = 0.0;
    std::int32_t type = 0;
};

/// One entry of the memo's paragraphs. Its three pointer blocks belong to the
/// memo: disposeElementMemo frees them with the handle.
struct ParagraphRecord {
    std::int32_t from = 0;
    std::int32_t range = 0;
    std::int32_t just = 0;
    double firstIndent = 0.0;
    double indent = 0.0;
    double rightIndent = 0.0;
    double spacing = 0.0;
    /// TabRecord array.
    GSPtr tabs = nullptr;
    /// TextRunRecord array (AttributeRecords.h).
    GSPtr run = nullptr;
    /// std::int32_t array of line-end positions.
    GSPtr eolPos = nullptr;
    /// Two further paragraph measures.
    double extraMeasure1 = 0.0;
    double extraMeasure2 = 0.0;
};

/// A surface override of a wall: the surface index and whether it is in force.
struct SurfaceOverride {
    std::int16_t index = 0;
    std::uint8_t reserved1[2] = {};
    std::uint8_t overridden = 0;
    std::uint8_t reserved2[3] = {};
};
static_assert(sizeof(SurfaceOverride) == 8);

/// Where the wall part starts in the host's wall record: the host's offsets
/// of its fields are these plus WallPartStart.
constexpr std::size_t WallPartStart = 112;

/// The part of a wall (344 bytes; with the header, the host's 456-byte wall
/// record). The layout is the host's, reserved bytes included.
struct WallPart {
    /// The contour pen (roles 0 and 1).
    std::int16_t contourPen = 0;
    std::int16_t pen10 = 0;
    /// Line type index (low 16 bits).
    std::int32_t lineStyle = 0;
    std::uint8_t reserved1[4] = {};
    /// 0 basic, 1 composite, 2 profile.
    std::int32_t structureKind = 0;
    /// Building material index (low 16 bits).
    std::int32_t buildingMaterial = 0;
    /// Composite index, kept as its absolute value.
    std::int32_t composite = 0;
    /// (value + 42) x 100.
    std::int32_t codedIndex = 0;
    std::uint8_t reserved2[4] = {};
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    /// The own cut-fill pens are in force (else the material's).
    std::uint8_t ownCutFillPens = 0;
    std::uint8_t secondFillFlag = 0;
    std::uint8_t reserved3[2] = {};
    /// Finish roles 0, 1 and 4; 2; 3.
    SurfaceOverride surfaces[3];
    /// Profile index (low 16 bits).
    std::int32_t profile = 0;
    std::int16_t profileCode = 0;
    std::uint8_t reserved4[2] = {};
    /// Set: the centre line's shift keeps its sign.
    std::uint8_t sideFlag = 0;
    std::uint8_t reserved5[3] = {};
    /// Which line of the wall is its reference line (1: the centre line).
    std::int32_t referenceLineKind = 0;
    /// 1 uses the end thickness, 2 has a polygon.
    std::int32_t geometryKind = 0;
    std::int32_t secondKind = 0;
    double height = 0.0;
    /// The bottom's height above the home storey.
    double bottomOffset = 0.0;
    std::uint8_t reserved6[8] = {};
    double thickness = 0.0;
    double endThickness = 0.0;
    double secondOffset = 0.0;
    /// The wall's offset from its reference line.
    double offset = 0.0;
    std::uint8_t reserved7[32] = {};
    /// Shown on every storey it reaches (0: home storey only).
    std::uint8_t onReachedStoreys = 0;
    std::uint8_t reserved8[15] = {};
    /// Storeys above the home storey the top is linked to; 0 for none.
    std::int16_t topLink = 0;
    std::uint8_t reserved9[6] = {};
    API_Coord begin;
    API_Coord end;
    std::uint8_t reserved10[24] = {};
    std::int32_t firstCode = 0;
    std::int32_t secondCode = 0;
    std::uint8_t reserved11[16] = {};
    /// The reference line's arc angle (0: straight).
    double arcAngle = 0.0;
    std::uint8_t reserved12[10] = {};
    std::int16_t pen5 = 0;
    std::uint8_t reserved13[4] = {};
    std::int32_t subKind = 0;
    std::uint8_t reserved14[4] = {};
    double recordValueA = 0.0;
    double recordValueB = 0.0;
    std::uint8_t reserved15[16] = {};
};
static_assert(sizeof(WallPart) + WallPartStart == 456);
static_assert(offsetof(WallPart, lineStyle) + WallPartStart == 116);
static_assert(offsetof(WallPart, structureKind) + WallPartStart == 124);
static_assert(offsetof(WallPart, codedIndex) + WallPartStart == 136);
static_assert(offsetof(WallPart, cutFillPen) + WallPartStart == 144);
static_assert(offsetof(WallPart, ownCutFillPens) + WallPartStart == 148);
static_assert(offsetof(WallPart, surfaces) + WallPartStart == 152);
static_assert(offsetof(WallPart, profile) + WallPartStart == 176);
static_assert(offsetof(WallPart, sideFlag) + WallPartStart == 184);
static_assert(offsetof(WallPart, geometryKind) + WallPartStart == 192);
static_assert(offsetof(WallPart, height) + WallPartStart == 200);
static_assert(offsetof(WallPart, thickness) + WallPartStart == 224);
static_assert(offsetof(WallPart, offset) + WallPartStart == 248);
static_assert(offsetof(WallPart, onReachedStoreys) + WallPartStart == 288);
static_assert(offsetof(WallPart, topLink) + WallPartStart == 304);
static_assert(offsetof(WallPart, begin) + WallPartStart == 312);
static_assert(offsetof(WallPart, end) + WallPartStart == 328);
static_assert(offsetof(WallPart, firstCode) + WallPartStart == 368);
static_assert(offsetof(WallPart, arcAngle) + WallPartStart == 392);
static_assert(offsetof(WallPart, pen5) + WallPartStart == 410);
static_assert(offsetof(WallPart, subKind) + WallPartStart == 416);
static_assert(offsetof(WallPart, recordValueA) + WallPartStart == 424);

/// Where the parts of the construction elements start in the host's record:
/// the host's offset of a field is its part offset plus this.
constexpr std::size_t ConstructionPartStart = WallPartStart;

/// The part of a column (264 bytes; with the header, the host's 376-byte
/// column record). The layout is the host's, reserved bytes included.
struct ColumnPart {
    std::uint8_t reserved1[24] = {};
    /// Line type index (low 16 bits).
    std::int32_t lineStyle = 0;
    std::uint8_t recordFlag = 0;
    std::uint8_t reserved2[7] = {};
    std::int16_t recordValue = 0;
    std::uint16_t recordCode = 0;
    double height = 0.0;
    /// The bottom's height above the home storey.
    double bottomOffset = 0.0;
    std::uint8_t reserved3[56] = {};
    API_Coord origin;
    /// Added to the rotation for the outline of the segments.
    double sectionAngle = 0.0;
    std::uint8_t reserved4[6] = {};
    /// Shown on every storey it reaches (0: home storey only).
    std::uint8_t onReachedStoreys = 0;
    std::uint8_t slanted = 0;
    std::uint8_t reserved5[8] = {};
    double slantAngle = 0.0;
    /// Rotation in plan (radians).
    double rotation = 0.0;
    std::uint8_t reserved6[28] = {};
    /// Fill index of fill role 5 (low 16 bits).
    std::int32_t fill = 0;
    std::uint8_t reserved7[64] = {};
};
static_assert(offsetof(ColumnPart, lineStyle) + ConstructionPartStart == 136);
static_assert(offsetof(ColumnPart, recordFlag) + ConstructionPartStart == 140);
static_assert(offsetof(ColumnPart, recordValue) + ConstructionPartStart == 148);
static_assert(offsetof(ColumnPart, height) + ConstructionPartStart == 152);
static_assert(offsetof(ColumnPart, origin) + ConstructionPartStart == 224);
static_assert(offsetof(ColumnPart, sectionAngle) + ConstructionPartStart == 240);
static_assert(offsetof(ColumnPart, onReachedStoreys) + ConstructionPartStart == 254);
static_assert(offsetof(ColumnPart, slantAngle) + ConstructionPartStart == 264);
static_assert(offsetof(ColumnPart, rotation) + ConstructionPartStart == 272);
static_assert(offsetof(ColumnPart, fill) + ConstructionPartStart == 308);
static_assert(sizeof(ColumnPart) + ConstructionPartStart == 376);

/// The part of a beam (288 bytes; with the header, the host's 400-byte beam
/// record).
struct BeamPart {
    std::uint8_t reserved1[88] = {};
    /// The bottom's height above the home storey.
    double bottomOffset = 0.0;
    std::uint8_t reserved2[8] = {};
    API_Coord begin;
    API_Coord end;
    /// The reference line's arc angle in plan (0: straight).
    double arcAngle = 0.0;
    /// The path's midpoint above the straight chord (0: no vertical curve).
    double rise = 0.0;
    std::uint8_t reserved3[15] = {};
    std::uint8_t slanted = 0;
    double slantAngle = 0.0;
    std::uint8_t reserved4[112] = {};
};
static_assert(offsetof(BeamPart, bottomOffset) + ConstructionPartStart == 200);
static_assert(offsetof(BeamPart, begin) + ConstructionPartStart == 216);
static_assert(offsetof(BeamPart, end) + ConstructionPartStart == 232);
static_assert(offsetof(BeamPart, arcAngle) + ConstructionPartStart == 248);
static_assert(offsetof(BeamPart, rise) + ConstructionPartStart == 256);
static_assert(offsetof(BeamPart, slanted) + ConstructionPartStart == 279);
static_assert(offsetof(BeamPart, slantAngle) + ConstructionPartStart == 280);
static_assert(sizeof(BeamPart) + ConstructionPartStart == 400);

/// A surface override of a segment: the 32-bit surface index and whether it
/// is in force.
struct SegmentSurface {
    std::int32_t index = 0;
    std::uint8_t overridden = 0;
    std::uint8_t reserved[3] = {};
};
static_assert(sizeof(SegmentSurface) == 8);

/// The part of a beam or column segment (144 bytes; with the header, the
/// host's 256-byte beam segment record, whose first 248 bytes are the column
/// segment's). Fields marked as the beam's or the column's are the other
/// kind's reserved bytes.
struct SegmentPart {
    /// The owning beam or column.
    GuidRecord ownerGuid;
    std::int32_t structureKind = 0;
    /// Building material (column: core material) index, 16 bits used.
    std::int32_t buildingMaterial = 0;
    /// Column: the section is circular.
    std::uint8_t circular = 0;
    std::uint8_t reserved1[3] = {};
    std::int32_t profile = 0;
    std::uint8_t reserved2[8] = {};
    double extentX = 0.0;
    double extentY = 0.0;
    std::uint8_t reserved3[40] = {};
    SegmentSurface surface208;
    SegmentSurface surface216;
    /// Beam: surface of finish role 3; column: its first half is the outer
    /// building material index.
    SegmentSurface surface224;
    /// Beam: surface of finish role 7; column: the record value.
    SegmentSurface surface232;
    /// Beam: surface of finish roles 8 and 9; column: the outer thickness.
    SegmentSurface surface240;
    std::uint8_t reserved4[8] = {};
};
static_assert(offsetof(SegmentPart, ownerGuid) + ConstructionPartStart == 112);
static_assert(offsetof(SegmentPart, structureKind) + ConstructionPartStart == 128);
static_assert(offsetof(SegmentPart, circular) + ConstructionPartStart == 136);
static_assert(offsetof(SegmentPart, profile) + ConstructionPartStart == 140);
static_assert(offsetof(SegmentPart, extentX) + ConstructionPartStart == 152);
static_assert(offsetof(SegmentPart, surface208) + ConstructionPartStart == 208);
static_assert(offsetof(SegmentPart, surface240) + ConstructionPartStart == 240);
static_assert(sizeof(SegmentPart) + ConstructionPartStart == 256);

/// The host's size of one beam segment record (memo beamSegments).
constexpr std::size_t BeamSegmentRecordSize = 256;
/// The host's size of one column segment record (memo columnSegments).
constexpr std::size_t ColumnSegmentRecordSize = 248;

/// One cut at a segment end (memo assemblySegmentCuts, 16 bytes).
struct SegmentCutRecord {
    std::int32_t kind = 0;
    std::int32_t reserved = 0;
    double angle = 0.0;
};
static_assert(sizeof(SegmentCutRecord) == 16);

/// How a segment takes its length (memo assemblySegmentSchemes, 24 bytes).
struct SegmentSchemeRecord {
    /// 0: fixed length; any other value: a proportion of the length left.
    std::int32_t lengthKind = 0;
    std::int32_t reserved = 0;
    double fixedLength = 0.0;
    double proportion = 0.0;
};
static_assert(sizeof(SegmentSchemeRecord) == 24);

/// The profile override images of one segment (memo
/// assemblySegmentProfiles, 24 bytes). Disposing the memo deletes the images.
struct SegmentProfileRecord {
    /// The segment's position in its assembly, from 0.
    std::int32_t segmentIndex = 0;
    std::int32_t reserved = 0;
    ::ProfileVectorImage* imageA = nullptr;
    ::ProfileVectorImage* imageB = nullptr;
};
static_assert(sizeof(SegmentProfileRecord) == 24);

/// The part of a slab: the attributes by role, the thickness and levels, the
/// outline's polygon counts and a local frame.
struct SlabPart {
    /// An own surface of a group of sides: the surface index and whether it
    /// is in force.
    struct Surface {
        std::int16_t index = 0;
        std::uint8_t reserved[2] = {};
        std::uint8_t overridden = 0;
        std::uint8_t reserved2[3] = {};
    };

    /// The contour pen (roles 0 and 1).
    std::int16_t contourPen = 0;
    std::int32_t lineStyle = 0;
    /// 0 basic, 1 composite.
    std::int32_t structureKind = 0;
    std::int32_t buildingMaterial = 0;
    /// The composite index, kept as its absolute value.
    std::int32_t composite = 0;
    std::int16_t pen10 = 0;
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    /// The slab's own cut fill pens are in force (else the material's).
    std::uint8_t ownCutFillPens = 0;
    std::uint8_t secondFillFlag = 0;
    /// The top and edges (roles 0, 1 and 6), the side (5) and the bottom (7).
    Surface topSurface;
    Surface sideSurface;
    Surface bottomSurface;
    double thickness = 0.0;
    /// The reference plane above the home storey.
    double referenceLevel = 0.0;
    /// Which plane the reference level names (0 to 3).
    std::int32_t referenceKind = 0;
    std::uint8_t localFrameDefined = 0;
    std::uint8_t bottomLevelReference[3] = {};
    std::uint8_t topLevelReference[3] = {};
    std::int16_t pen6 = 0;
    std::int16_t pen8 = 0;
    /// The fill index (role 2).
    std::int32_t fill = 0;
    /// The bottom below the reference plane; the host keeps it.
    double bottomOffset = 0.0;
    /// The outline's counts; its coordinates, ends and arcs lie in the memo.
    PolygonHeader polygon;
    std::int32_t localFrameKind = 0;
    API_Coord localOrigin;
    API_Coord localAxisX;
    API_Coord localAxisY;
};
static_assert(sizeof(SlabPart::Surface) == 8);

/// The part of a roof (single-plane roofs, roof class 0, and multi-plane
/// roofs, class 1). The host places it at offset 112 of its element record;
/// the offsets below count from there, reserved bytes included, and the
/// part ends where the roof's 752 leading bytes end.
struct RoofPart {
    using Surface = SlabPart::Surface;

    /// 0 single-plane, 1 multi-plane.
    std::int32_t roofClass = 0;
    std::uint8_t reserved1[4] = {};
    /// The contour pen (roles 0 and 1).
    std::int16_t contourPen = 0;
    std::uint8_t reserved2[2] = {};
    std::int32_t lineStyle = 0;
    /// 0 basic, 1 composite.
    std::int32_t structureKind = 0;
    std::int32_t buildingMaterial = 0;
    /// The composite index, kept as its absolute value.
    std::int32_t composite = 0;
    std::uint8_t reserved3[4] = {};
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    /// The roof's own cut fill pens are in force (else the material's).
    std::uint8_t ownCutFillPens = 0;
    std::uint8_t secondFillFlag = 0;
    std::uint8_t reserved4[6] = {};
    std::int16_t pen10 = 0;
    std::int16_t pen6 = 0;
    std::uint8_t reserved5[4] = {};
    std::int16_t pen8 = 0;
    std::int16_t pen5 = 0;
    std::uint8_t reserved6[136] = {};
    /// The top and edges (roles 0, 1 and 6), the side (5) and the bottom (7).
    Surface topSurface;
    Surface sideSurface;
    Surface bottomSurface;
    std::uint8_t reserved7[2] = {};
    /// The level references: three flags, then two 16-bit values at +4 and
    /// +6; the addition both share: a 16-bit value and a flag byte.
    std::uint8_t bottomLevelReference[8] = {};
    std::uint8_t topLevelReference[8] = {};
    std::uint8_t levelReferenceAddition[4] = {};
    std::uint8_t reserved8[18] = {};
    /// The bottom above the home storey.
    double bottomElevation = 0.0;
    /// The thickness measured vertically.
    double thickness = 0.0;
    std::uint8_t reserved9[4] = {};
    std::int32_t roofValue = 0;
    std::uint8_t reserved10[24] = {};
    /// A single-plane roof's slope (radians).
    double slopeAngle = 0.0;
    /// A single-plane roof's outline counts; the coordinates lie in the memo.
    PolygonHeader polygon;
    std::uint8_t reserved11[12] = {};
    /// A single-plane roof's pivot line.
    API_Coord pivotBegin;
    API_Coord pivotEnd;
    /// Which side of the pivot line rises.
    std::uint8_t sideFlag = 0;
    std::uint8_t reserved12[223] = {};
    /// A multi-plane roof's pivot polygon counts (its coordinates lie in the
    /// memo's additional polygon fields) and its outline counts.
    PolygonHeader pivotPolygon;
    std::uint8_t reserved13[12] = {};
    PolygonHeader multiPlaneOutline;
    std::uint8_t reserved14[12] = {};
};
/// Where the roof part begins in the host's record.
constexpr std::size_t RoofPartOffset = 112;
static_assert(offsetof(RoofPart, contourPen) == 120 - RoofPartOffset);
static_assert(offsetof(RoofPart, lineStyle) == 124 - RoofPartOffset);
static_assert(offsetof(RoofPart, composite) == 136 - RoofPartOffset);
static_assert(offsetof(RoofPart, cutFillPen) == 144 - RoofPartOffset);
static_assert(offsetof(RoofPart, ownCutFillPens) == 148 - RoofPartOffset);
static_assert(offsetof(RoofPart, pen10) == 156 - RoofPartOffset);
static_assert(offsetof(RoofPart, pen6) == 158 - RoofPartOffset);
static_assert(offsetof(RoofPart, pen8) == 164 - RoofPartOffset);
static_assert(offsetof(RoofPart, pen5) == 166 - RoofPartOffset);
static_assert(offsetof(RoofPart, topSurface) == 304 - RoofPartOffset);
static_assert(offsetof(RoofPart, bottomSurface) == 320 - RoofPartOffset);
static_assert(offsetof(RoofPart, bottomLevelReference) == 330 - RoofPartOffset);
static_assert(offsetof(RoofPart, topLevelReference) == 338 - RoofPartOffset);
static_assert(offsetof(RoofPart, levelReferenceAddition) == 346 - RoofPartOffset);
static_assert(offsetof(RoofPart, bottomElevation) == 368 - RoofPartOffset);
static_assert(offsetof(RoofPart, thickness) == 376 - RoofPartOffset);
static_assert(offsetof(RoofPart, roofValue) == 388 - RoofPartOffset);
static_assert(offsetof(RoofPart, slopeAngle) == 416 - RoofPartOffset);
static_assert(offsetof(RoofPart, polygon) == 424 - RoofPartOffset);
static_assert(offsetof(RoofPart, pivotBegin) == 448 - RoofPartOffset);
static_assert(offsetof(RoofPart, pivotEnd) == 464 - RoofPartOffset);
static_assert(offsetof(RoofPart, sideFlag) == 480 - RoofPartOffset);
static_assert(offsetof(RoofPart, pivotPolygon) == 704 - RoofPartOffset);
static_assert(offsetof(RoofPart, multiPlaneOutline) == 728 - RoofPartOffset);
static_assert(sizeof(RoofPart) == 752 - RoofPartOffset);

// ---- Dimensions, circles, hatches and hotspots ------------------------------

constexpr std::int32_t LinearDimensionType = 11;
constexpr std::int32_t RadialDimensionType = 12;
constexpr std::int32_t LevelDimensionType = 13;
constexpr std::int32_t AngularDimensionType = 14;
constexpr std::int32_t HatchType = 18;
constexpr std::int32_t CircleType = 21;
constexpr std::int32_t ArcType = 22;
constexpr std::int32_t HotspotType = 24;

/// Where the parts of the drawing elements start in the host's record, as
/// the wall's does.
constexpr std::size_t DrawingPartStart = WallPartStart;

/// The part of a linear dimension (600 bytes; the host's record is 712).
struct LinearDimensionPart {
    /// The dimension line's pen (roles 0 and 1).
    std::int16_t pen = 0;
    std::int16_t reserved1 = 0;
    std::int32_t int116 = 0;
    /// 0 free, 1 along the x axis, 2 along the y axis.
    std::int32_t orientation = 0;
    std::int32_t int124 = 0;
    std::uint8_t flag128 = 0;
    std::uint8_t flag129 = 0;
    std::uint8_t bits130 = 0;
    std::uint8_t flag131 = 0;
    /// Copied into added points.
    std::int32_t int132 = 0;
    double double136 = 0.0;
    /// The text of the dimension.
    NoteRecord note{};
    std::uint8_t noteRest[120] = {};
    std::uint8_t flag296 = 0;
    std::uint8_t flag297 = 0;
    /// Pen of role 8.
    std::int16_t pen298 = 0;
    /// Pen of role 2.
    std::int16_t pen300 = 0;
    std::uint8_t reserved2[138] = {};
    /// The marker (pen: role 17).
    ArrowRecord marker;
    std::uint8_t reserved3 = 0;
    /// The marker's extra value byte and two flags.
    std::uint8_t markerValue = 0;
    std::uint8_t markerFlagA = 0;
    std::uint8_t markerFlagB = 0;
    std::uint8_t reserved4[2] = {};
    std::uint8_t flag462 = 0;
    std::uint8_t reserved5[25] = {};
    /// Where the dimension line starts.
    API_Coord location;
    API_Coord direction;
    std::uint8_t reserved6[80] = {};
    /// The number of points, written when they are arranged.
    std::int32_t pointCount = 0;
    std::uint8_t reserved7[108] = {};
};
static_assert(offsetof(LinearDimensionPart, int116) + DrawingPartStart == 116);
static_assert(offsetof(LinearDimensionPart, orientation) + DrawingPartStart == 120);
static_assert(offsetof(LinearDimensionPart, flag128) + DrawingPartStart == 128);
static_assert(offsetof(LinearDimensionPart, bits130) + DrawingPartStart == 130);
static_assert(offsetof(LinearDimensionPart, int132) + DrawingPartStart == 132);
static_assert(offsetof(LinearDimensionPart, double136) + DrawingPartStart == 136);
static_assert(offsetof(LinearDimensionPart, note) + DrawingPartStart == 144);
static_assert(offsetof(LinearDimensionPart, flag296) + DrawingPartStart == 296);
static_assert(offsetof(LinearDimensionPart, pen298) + DrawingPartStart == 298);
static_assert(offsetof(LinearDimensionPart, pen300) + DrawingPartStart == 300);
static_assert(offsetof(LinearDimensionPart, marker) + DrawingPartStart == 440);
static_assert(offsetof(LinearDimensionPart, markerValue) + DrawingPartStart == 457);
static_assert(offsetof(LinearDimensionPart, markerFlagB) + DrawingPartStart == 459);
static_assert(offsetof(LinearDimensionPart, flag462) + DrawingPartStart == 462);
static_assert(offsetof(LinearDimensionPart, location) + DrawingPartStart == 488);
static_assert(offsetof(LinearDimensionPart, direction) + DrawingPartStart == 504);
static_assert(offsetof(LinearDimensionPart, pointCount) + DrawingPartStart == 600);
static_assert(sizeof(LinearDimensionPart) + DrawingPartStart == 712);

/// The part of a level dimension (728 bytes; the host's record is 840).
struct LevelDimensionPart {
    /// Pen of roles 0 and 1.
    std::int16_t pen = 0;
    std::uint8_t reserved1[54] = {};
    NoteRecord note{};
    std::uint8_t reserved2[560] = {};
    API_Coord location;
    std::uint8_t reserved3[64] = {};
};
static_assert(offsetof(LevelDimensionPart, note) + DrawingPartStart == 168);
static_assert(offsetof(LevelDimensionPart, location) + DrawingPartStart == 760);
static_assert(sizeof(LevelDimensionPart) + DrawingPartStart == 840);

/// The part of an angular dimension (768 bytes; the host's record is 880).
struct AngularDimensionPart {
    /// Pen of roles 0 and 1.
    std::int16_t pen = 0;
    std::int16_t reserved1 = 0;
    std::int32_t int116 = 0;
    std::int32_t int120 = 0;
    std::int32_t int124 = 0;
    double double128 = 0.0;
    /// The marker (pen: role 17).
    ArrowRecord marker;
    std::uint8_t reserved2[32] = {};
    NoteRecord note{};
    std::uint8_t reserved3[264] = {};
    /// The four measured points; each holds its plan point at its byte 40.
    DimensionPoint bases[4];
    std::uint8_t reserved4[80] = {};
};
static_assert(offsetof(AngularDimensionPart, int116) + DrawingPartStart == 116);
static_assert(offsetof(AngularDimensionPart, int120) + DrawingPartStart == 120);
static_assert(offsetof(AngularDimensionPart, double128) + DrawingPartStart == 128);
static_assert(offsetof(AngularDimensionPart, marker) + DrawingPartStart == 136);
static_assert(offsetof(AngularDimensionPart, note) + DrawingPartStart == 184);
static_assert(offsetof(AngularDimensionPart, bases) + DrawingPartStart == 480);
static_assert(offsetof(AngularDimensionPart, bases) + offsetof(DimensionPoint, x) + DrawingPartStart == 520);
static_assert(sizeof(AngularDimensionPart) + DrawingPartStart == 880);

/// The part of a radial dimension (504 bytes; the host's record is 616).
struct RadialDimensionPart {
    /// Pen of roles 0 and 1.
    std::int16_t pen = 0;
    std::int16_t reserved1 = 0;
    std::int32_t secondCode = 0;
    std::int32_t firstCode = 0;
    std::uint8_t reserved2[20] = {};
    /// The arrow (pen: role 17).
    ArrowRecord arrow;
    std::uint8_t reserved3[24] = {};
    NoteRecord note{};
    std::uint8_t reserved4[264] = {};
    /// The measured point; its plan point is the location.
    DimensionPoint point;
    std::uint8_t reserved5[56] = {};
};
static_assert(offsetof(RadialDimensionPart, secondCode) + DrawingPartStart == 116);
static_assert(offsetof(RadialDimensionPart, firstCode) + DrawingPartStart == 120);
static_assert(offsetof(RadialDimensionPart, arrow) + DrawingPartStart == 144);
static_assert(offsetof(RadialDimensionPart, note) + DrawingPartStart == 184);
static_assert(offsetof(RadialDimensionPart, point) + DrawingPartStart == 480);
static_assert(offsetof(RadialDimensionPart, point) + offsetof(DimensionPoint, x) + DrawingPartStart == 520);
static_assert(sizeof(RadialDimensionPart) + DrawingPartStart == 616);

/// The part of a circle or arc (176 bytes; the host's record is 288).
struct CirclePart {
    /// Pen of roles 0 and 1.
    std::int32_t pen = 0;
    /// Line type index (low 16 bits).
    std::int32_t lineStyle = 0;
    std::uint8_t flag120 = 0;
    std::uint8_t reserved1[13] = {};
    /// Pen of role 17.
    std::int16_t pen134 = 0;
    std::uint8_t reserved2[64] = {};
    API_Coord centre;
    double radius = 0.0;
    double value224 = 0.0;
    /// 1 for a circle.
    double ratio = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    std::uint8_t clockwise = 0;
    std::uint8_t reserved3[31] = {};
};
static_assert(offsetof(CirclePart, lineStyle) + DrawingPartStart == 116);
static_assert(offsetof(CirclePart, flag120) + DrawingPartStart == 120);
static_assert(offsetof(CirclePart, pen134) + DrawingPartStart == 134);
static_assert(offsetof(CirclePart, centre) + DrawingPartStart == 200);
static_assert(offsetof(CirclePart, radius) + DrawingPartStart == 216);
static_assert(offsetof(CirclePart, ratio) + DrawingPartStart == 232);
static_assert(offsetof(CirclePart, endAngle) + DrawingPartStart == 248);
static_assert(offsetof(CirclePart, clockwise) + DrawingPartStart == 256);
static_assert(sizeof(CirclePart) + DrawingPartStart == 288);

/// The part of a hatch (616 bytes; the host's record is 728).
struct HatchPart {
    /// Contour pen (roles 0 and 1).
    std::int32_t pen = 0;
    /// 1: the fill comes from the building material.
    std::int32_t fillSource = 0;
    /// 4 keeps the own foreground pen, 8 the own background pen.
    std::uint8_t penFlags = 0;
    std::uint8_t reserved1[3] = {};
    /// Foreground pen (role 6).
    std::int32_t foregroundPen = 0;
    std::int16_t reserved2 = 0;
    /// Background pen (role 8).
    std::int16_t backgroundPen = 0;
    std::int32_t fill = 0;
    std::int32_t buildingMaterial = 0;
    /// Line type index.
    std::int32_t lineStyle = 0;
    std::uint8_t reserved3[5] = {};
    std::uint8_t flag149 = 0;
    std::uint8_t reserved4[42] = {};
    /// The area text.
    NoteRecord note{};
    std::uint8_t reserved5[264] = {};
    /// Counts of the outline, filled when the record is written back.
    PolygonHeader polygon;
    std::uint8_t reserved6[228] = {};
};
static_assert(offsetof(HatchPart, fillSource) + DrawingPartStart == 116);
static_assert(offsetof(HatchPart, penFlags) + DrawingPartStart == 120);
static_assert(offsetof(HatchPart, foregroundPen) + DrawingPartStart == 124);
static_assert(offsetof(HatchPart, backgroundPen) + DrawingPartStart == 130);
static_assert(offsetof(HatchPart, fill) + DrawingPartStart == 132);
static_assert(offsetof(HatchPart, buildingMaterial) + DrawingPartStart == 136);
static_assert(offsetof(HatchPart, lineStyle) + DrawingPartStart == 140);
static_assert(offsetof(HatchPart, flag149) + DrawingPartStart == 149);
static_assert(offsetof(HatchPart, note) + DrawingPartStart == 192);
static_assert(offsetof(HatchPart, polygon) + DrawingPartStart == 488);
static_assert(sizeof(HatchPart) + DrawingPartStart == 728);

/// The part of a hotspot (40 bytes; the host's record is 152).
struct HotspotPart {
    /// Pen of roles 0 and 1.
    std::int16_t pen = 0;
    std::uint8_t reserved1[6] = {};
    API_Coord location;
    std::uint8_t reserved2[16] = {};
};
static_assert(offsetof(HotspotPart, location) + DrawingPartStart == 120);
static_assert(sizeof(HotspotPart) + DrawingPartStart == 152);
// ---- Penetrations, free forms, shells and placed drawings ---------------------

constexpr std::int32_t PlacedDrawingType = 30;
constexpr std::int32_t ShellType = 43;
constexpr std::int32_t FreeFormType = 45;
constexpr std::int32_t PenetrationType = 74;

/// Where these parts start in the host's record.
constexpr std::size_t OwnPartStart = 112;

/// An overridable surface of a free form or shell: the index (a 16-bit index
/// sign-extended) and whether it is in force.
struct OwnSurface {
    std::int32_t index = 0;
    std::uint8_t overridden = 0;
    std::uint8_t reserved[3] = {};
};
static_assert(sizeof(OwnSurface) == 8);

/// The part of a penetration (the host's 464-byte record with the header).
struct PenetrationPart {
    std::uint8_t reserved1[24] = {};
    std::uint8_t firstOption = 0;
    std::uint8_t reserved2 = 0;
    std::int16_t pen10 = 0;
    /// Line type of role 4 (low 16 bits).
    std::int32_t lineStyle4 = 0;
    std::uint8_t reserved3[4] = {};
    std::uint8_t secondOption = 0;
    std::uint8_t reserved4[3] = {};
    /// Line types of roles 0 and 1, of role 2.
    std::int32_t lineStyle = 0;
    std::int32_t lineStyle2 = 0;
    /// The contour pen (roles 0 and 1).
    std::int16_t contourPen = 0;
    std::int16_t pen5 = 0;
    std::uint8_t reserved5[8] = {};
    /// Fill of roles 0 and 1 (low 16 bits).
    std::int32_t fill = 0;
    std::int16_t pen6 = 0;
    std::int16_t pen8 = 0;
    std::uint8_t reserved6[54] = {};
    std::int16_t pen2 = 0;
    std::int32_t lineStyle3 = 0;
    std::uint8_t reserved7[120] = {};
    double width = 0.0;
    double height = 0.0;
    std::uint8_t reserved8[88] = {};
};
static_assert(offsetof(PenetrationPart, firstOption) + OwnPartStart == 136);
static_assert(offsetof(PenetrationPart, pen10) + OwnPartStart == 138);
static_assert(offsetof(PenetrationPart, lineStyle4) + OwnPartStart == 140);
static_assert(offsetof(PenetrationPart, secondOption) + OwnPartStart == 148);
static_assert(offsetof(PenetrationPart, lineStyle) + OwnPartStart == 152);
static_assert(offsetof(PenetrationPart, lineStyle2) + OwnPartStart == 156);
static_assert(offsetof(PenetrationPart, contourPen) + OwnPartStart == 160);
static_assert(offsetof(PenetrationPart, pen5) + OwnPartStart == 162);
static_assert(offsetof(PenetrationPart, fill) + OwnPartStart == 172);
static_assert(offsetof(PenetrationPart, pen6) + OwnPartStart == 176);
static_assert(offsetof(PenetrationPart, pen8) + OwnPartStart == 178);
static_assert(offsetof(PenetrationPart, pen2) + OwnPartStart == 234);
static_assert(offsetof(PenetrationPart, lineStyle3) + OwnPartStart == 236);
static_assert(offsetof(PenetrationPart, width) + OwnPartStart == 360);
static_assert(offsetof(PenetrationPart, height) + OwnPartStart == 368);
static_assert(sizeof(PenetrationPart) + OwnPartStart == 464);

/// The part of a free form (the host's 712-byte record with the header).
struct FreeFormPart {
    std::uint8_t reserved1[24] = {};
    /// The two flag triples (groups 0 and 1).
    std::uint8_t firstFlags[3] = {};
    std::uint8_t reserved2[5] = {};
    std::uint8_t secondFlags[3] = {};
    std::uint8_t reserved3[17] = {};
    std::int32_t buildingMaterial = 0;
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    /// The own cut fill pens are in force (else the material's).
    std::uint8_t ownCutFillPens = 0;
    std::uint8_t reserved4[3] = {};
    std::int32_t lineStyle4 = 0;
    std::int16_t pen10 = 0;
    /// The contour pen (roles 0 and 1) and line type.
    std::int16_t contourPen = 0;
    std::int32_t lineStyle = 0;
    std::uint8_t reserved5[8] = {};
    /// Fill of role 5.
    std::int32_t fill = 0;
    std::int16_t pen6 = 0;
    std::int16_t pen8 = 0;
    std::uint8_t reserved6[116] = {};
    OwnSurface surface;
    std::uint8_t reserved7[184] = {};
    /// The bottom above the home storey.
    double bottomElevation = 0.0;
    std::uint8_t reserved8[192] = {};
};
static_assert(offsetof(FreeFormPart, firstFlags) + OwnPartStart == 136);
static_assert(offsetof(FreeFormPart, secondFlags) + OwnPartStart == 144);
static_assert(offsetof(FreeFormPart, buildingMaterial) + OwnPartStart == 164);
static_assert(offsetof(FreeFormPart, cutFillPen) + OwnPartStart == 168);
static_assert(offsetof(FreeFormPart, cutFillBackgroundPen) + OwnPartStart == 170);
static_assert(offsetof(FreeFormPart, ownCutFillPens) + OwnPartStart == 172);
static_assert(offsetof(FreeFormPart, lineStyle4) + OwnPartStart == 176);
static_assert(offsetof(FreeFormPart, pen10) + OwnPartStart == 180);
static_assert(offsetof(FreeFormPart, contourPen) + OwnPartStart == 182);
static_assert(offsetof(FreeFormPart, lineStyle) + OwnPartStart == 184);
static_assert(offsetof(FreeFormPart, fill) + OwnPartStart == 196);
static_assert(offsetof(FreeFormPart, pen6) + OwnPartStart == 200);
static_assert(offsetof(FreeFormPart, pen8) + OwnPartStart == 202);
static_assert(offsetof(FreeFormPart, surface) + OwnPartStart == 320);
static_assert(offsetof(FreeFormPart, surface) + offsetof(OwnSurface, overridden) + OwnPartStart == 324);
static_assert(offsetof(FreeFormPart, bottomElevation) + OwnPartStart == 512);
static_assert(sizeof(FreeFormPart) + OwnPartStart == 712);

/// The part of a shell (extrusion, sweep or morph by class; the host's
/// 904-byte record with the header).
struct ShellPart {
    /// 0 extrusion, 1 sweep, 2 morph.
    std::int32_t shellClass = 0;
    std::uint8_t reserved1[4] = {};
    /// The contour pen (roles 0 and 1) and line type.
    std::int16_t contourPen = 0;
    std::uint8_t reserved2[2] = {};
    std::int32_t lineStyle = 0;
    /// 1 composite, anything else basic.
    std::int32_t structureKind = 0;
    std::int32_t buildingMaterial = 0;
    /// The composite index, kept as its absolute value.
    std::int32_t composite = 0;
    std::uint8_t reserved3[4] = {};
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    /// The own cut fill pens are in force (else the material's).
    std::uint8_t ownCutFillPens = 0;
    std::uint8_t reserved4[3] = {};
    std::int32_t lineStyle4 = 0;
    std::int16_t pen10 = 0;
    std::int16_t pen6 = 0;
    /// Fill of role 5.
    std::int32_t fill = 0;
    std::int16_t pen8 = 0;
    std::int16_t pen5 = 0;
    std::uint8_t reserved5[136] = {};
    /// Roles 0, 1 and 6; 5; 7.
    OwnSurface topSurface;
    OwnSurface sideSurface;
    OwnSurface bottomSurface;
    std::uint8_t reserved6[2] = {};
    /// The two flag triples (groups 0 and 1).
    std::uint8_t firstFlags[3] = {};
    std::uint8_t reserved7[5] = {};
    std::uint8_t secondFlags[3] = {};
    std::uint8_t reserved8[563] = {};
};
static_assert(offsetof(ShellPart, shellClass) + OwnPartStart == 112);
static_assert(offsetof(ShellPart, contourPen) + OwnPartStart == 120);
static_assert(offsetof(ShellPart, lineStyle) + OwnPartStart == 124);
static_assert(offsetof(ShellPart, structureKind) + OwnPartStart == 128);
static_assert(offsetof(ShellPart, buildingMaterial) + OwnPartStart == 132);
static_assert(offsetof(ShellPart, composite) + OwnPartStart == 136);
static_assert(offsetof(ShellPart, cutFillPen) + OwnPartStart == 144);
static_assert(offsetof(ShellPart, cutFillBackgroundPen) + OwnPartStart == 146);
static_assert(offsetof(ShellPart, ownCutFillPens) + OwnPartStart == 148);
static_assert(offsetof(ShellPart, lineStyle4) + OwnPartStart == 152);
static_assert(offsetof(ShellPart, pen10) + OwnPartStart == 156);
static_assert(offsetof(ShellPart, pen6) + OwnPartStart == 158);
static_assert(offsetof(ShellPart, fill) + OwnPartStart == 160);
static_assert(offsetof(ShellPart, pen8) + OwnPartStart == 164);
static_assert(offsetof(ShellPart, pen5) + OwnPartStart == 166);
static_assert(offsetof(ShellPart, topSurface) + OwnPartStart == 304);
static_assert(offsetof(ShellPart, sideSurface) + OwnPartStart == 312);
static_assert(offsetof(ShellPart, bottomSurface) + OwnPartStart == 320);
static_assert(offsetof(ShellPart, firstFlags) + OwnPartStart == 330);
static_assert(offsetof(ShellPart, secondFlags) + OwnPartStart == 338);
static_assert(sizeof(ShellPart) + OwnPartStart == 904);

/// The part of a drawing placed on a layout (the host's 928-byte record with
/// the header).
struct PlacedDrawingPart {
    /// UTF-8 texts and their modes (2: the text is used).
    char text1[256] = {};
    std::int32_t text1Mode = 0;
    std::int32_t text2Mode = 0;
    char text2[256] = {};
    std::uint8_t reserved1 = 0;
    std::uint8_t recordFlag = 0;
    std::uint8_t reserved2[6] = {};
    /// The angle on the layout (radians).
    double angle = 0.0;
    /// The drawing's scale is the product of the two factors.
    double scale1 = 0.0;
    std::uint8_t reserved3[8] = {};
    double scale2 = 0.0;
    std::uint8_t reserved4[8] = {};
    std::int32_t value680 = 0;
    std::uint8_t reserved5[14] = {};
    /// Set when the outline was set from the source view.
    std::uint8_t outlineFromView = 0;
    std::uint8_t reserved6[5] = {};
    /// The pen of roles 0 and 1.
    std::int16_t pen = 0;
    std::uint8_t reserved7[14] = {};
    std::int32_t libraryPartIndex = 0;
    std::uint8_t reserved8[52] = {};
    API_Box bounds;
    API_Coord location;
    /// The outline's counts; its coordinates lie in the memo.
    PolygonHeader polygon;
    std::uint8_t reserved9[20] = {};
    /// The source navigator item given at construction.
    GuidRecord sourceItem;
    API_Coord secondPosition;
    std::uint8_t reserved10[40] = {};
};
static_assert(offsetof(PlacedDrawingPart, text1) + OwnPartStart == 112);
static_assert(offsetof(PlacedDrawingPart, text1Mode) + OwnPartStart == 368);
static_assert(offsetof(PlacedDrawingPart, text2Mode) + OwnPartStart == 372);
static_assert(offsetof(PlacedDrawingPart, text2) + OwnPartStart == 376);
static_assert(offsetof(PlacedDrawingPart, recordFlag) + OwnPartStart == 633);
static_assert(offsetof(PlacedDrawingPart, angle) + OwnPartStart == 640);
static_assert(offsetof(PlacedDrawingPart, scale1) + OwnPartStart == 648);
static_assert(offsetof(PlacedDrawingPart, scale2) + OwnPartStart == 664);
static_assert(offsetof(PlacedDrawingPart, value680) + OwnPartStart == 680);
static_assert(offsetof(PlacedDrawingPart, outlineFromView) + OwnPartStart == 698);
static_assert(offsetof(PlacedDrawingPart, pen) + OwnPartStart == 704);
static_assert(offsetof(PlacedDrawingPart, libraryPartIndex) + OwnPartStart == 720);
static_assert(offsetof(PlacedDrawingPart, bounds) + OwnPartStart == 776);
static_assert(offsetof(PlacedDrawingPart, location) + OwnPartStart == 808);
static_assert(offsetof(PlacedDrawingPart, polygon) + OwnPartStart == 824);
static_assert(offsetof(PlacedDrawingPart, sourceItem) + OwnPartStart == 856);
static_assert(offsetof(PlacedDrawingPart, secondPosition) + OwnPartStart == 872);
static_assert(sizeof(PlacedDrawingPart) + OwnPartStart == 928);

/// The host's object of a drawing link, deleted through its own (virtual)
/// destructor by whoever receives the link.
class DrawingLinkObject {
public:
    virtual ~DrawingLinkObject() = default;
};

/// The link of a placed drawing to its source ('GDLN'). The object at 24 and
/// the block at 560 belong to the caller, who deletes and frees them.
struct DrawingLinkRecord {
    std::int32_t code = 0;
    std::uint8_t reserved1[4] = {};
    /// The source view's navigator item.
    GuidRecord guid;
    DrawingLinkObject* object = nullptr;
    std::uint8_t reserved2[528] = {};
    GSPtr data = nullptr;
    std::uint8_t reserved3[16] = {};
};
static_assert(offsetof(DrawingLinkRecord, guid) == 8);
static_assert(offsetof(DrawingLinkRecord, object) == 24);
static_assert(offsetof(DrawingLinkRecord, data) == 560);
static_assert(sizeof(DrawingLinkRecord) == 584);

// ---- Meshes and curtain walls -----------------------------------------------

/// Element types of meshes and of curtain walls with their members.
constexpr std::int32_t MeshType = 10;
constexpr std::int32_t CurtainWallType = 37;
constexpr std::int32_t CurtainWallSegmentType = 38;
constexpr std::int32_t CurtainWallFrameType = 39;
constexpr std::int32_t CurtainWallPanelType = 40;
constexpr std::int32_t CurtainWallJunctionType = 41;
constexpr std::int32_t CurtainWallAccessoryType = 42;

/// An overridable surface of meshes and panels: the index (16-bit value in a
/// 32-bit slot) and whether it is in force.
struct OverridableFinish {
    std::int32_t index = 0;
    std::uint8_t overridden = 0;
    std::uint8_t reserved[3] = {};
};
static_assert(sizeof(OverridableFinish) == 8);

/// The part of a mesh (with the header, the host's 320-byte mesh record).
struct MeshPart {
    /// Pens of roles 0 and 1, and of role 2.
    std::int16_t contourPen = 0;
    std::int16_t pen2 = 0;
    std::int32_t lineStyle = 0;
    std::int32_t buildingMaterial = 0;
    std::uint8_t reserved1[4] = {};
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    /// The own cut fill pens are in force (else the material's).
    std::uint8_t ownCutFillPens = 0;
    std::uint8_t reserved2[3] = {};
    std::int16_t pen10 = 0;
    std::uint8_t reserved3[2] = {};
    /// Surfaces of roles 0 and 1, of role 5 and of role 7.
    OverridableFinish topSurface;
    OverridableFinish sideSurface;
    OverridableFinish bottomSurface;
    std::uint8_t reserved4[3] = {};
    std::uint8_t recordFlag = 0;
    std::uint8_t reserved5[2] = {};
    std::int16_t recordCode = 0;
    std::uint8_t reserved6[4] = {};
    /// The bottom above the home storey.
    double bottomElevation = 0.0;
    double extraValue = 0.0;
    std::uint8_t reserved7[16] = {};
    std::uint8_t firstTriple[3] = {};
    std::uint8_t reserved8[5] = {};
    std::uint8_t secondTriple[3] = {};
    std::uint8_t reserved9[9] = {};
    std::int16_t pen6 = 0;
    std::int16_t pen8 = 0;
    std::uint8_t reserved10[8] = {};
    /// The outline's counts; coordinates and levels lie in the memo.
    PolygonHeader polygon;
    std::uint8_t reserved11[16] = {};
    /// A block the host answers by address.
    std::uint8_t subRecord[52] = {};
};
static_assert(offsetof(MeshPart, contourPen) + ConstructionPartStart == 112);
static_assert(offsetof(MeshPart, pen2) + ConstructionPartStart == 114);
static_assert(offsetof(MeshPart, lineStyle) + ConstructionPartStart == 116);
static_assert(offsetof(MeshPart, buildingMaterial) + ConstructionPartStart == 120);
static_assert(offsetof(MeshPart, cutFillPen) + ConstructionPartStart == 128);
static_assert(offsetof(MeshPart, cutFillBackgroundPen) + ConstructionPartStart == 130);
static_assert(offsetof(MeshPart, ownCutFillPens) + ConstructionPartStart == 132);
static_assert(offsetof(MeshPart, pen10) + ConstructionPartStart == 136);
static_assert(offsetof(MeshPart, topSurface) + ConstructionPartStart == 140);
static_assert(offsetof(MeshPart, sideSurface) + ConstructionPartStart == 148);
static_assert(offsetof(MeshPart, bottomSurface) + ConstructionPartStart == 156);
static_assert(offsetof(MeshPart, recordFlag) + ConstructionPartStart == 167);
static_assert(offsetof(MeshPart, recordCode) + ConstructionPartStart == 170);
static_assert(offsetof(MeshPart, bottomElevation) + ConstructionPartStart == 176);
static_assert(offsetof(MeshPart, extraValue) + ConstructionPartStart == 184);
static_assert(offsetof(MeshPart, firstTriple) + ConstructionPartStart == 208);
static_assert(offsetof(MeshPart, secondTriple) + ConstructionPartStart == 216);
static_assert(offsetof(MeshPart, pen6) + ConstructionPartStart == 228);
static_assert(offsetof(MeshPart, pen8) + ConstructionPartStart == 230);
static_assert(offsetof(MeshPart, polygon) + ConstructionPartStart == 240);
static_assert(offsetof(MeshPart, subRecord) + ConstructionPartStart == 268);
static_assert(sizeof(MeshPart) + ConstructionPartStart == 320);

/// The part of a curtain wall (with the header, the host's 2,864-byte record).
struct CurtainWallPart {
    std::uint8_t reserved1[4] = {};
    /// The pen of roles 0 and 1.
    std::int16_t contourPen = 0;
    std::uint8_t reserved2[2] = {};
    double recordValue = 0.0;
    std::uint8_t reserved3[48] = {};
    /// Zero when the element is shown on its home storey only.
    std::uint8_t onReachedStoreys = 0;
    std::uint8_t reserved4[39] = {};
    std::int16_t pen5 = 0;
    std::int16_t pen4 = 0;
    std::int32_t lineStyle = 0;
    std::uint8_t reserved5[4] = {};
    std::int16_t pen3 = 0;
    std::int16_t pen2 = 0;
    std::uint8_t reserved6[8] = {};
    std::int16_t pen6 = 0;
    std::int16_t pen8 = 0;
    /// The pens of roles 6 and 8 are in force.
    std::uint8_t pens68InForce = 0;
    std::uint8_t reserved7[139] = {};
    API_Coord3D location;
    API_Coord3D endPoint;
    std::uint8_t reserved8[2272] = {};
    /// The outline's counts; its coordinates lie in the memo.
    PolygonHeader polygon;
    std::uint8_t reserved9[128] = {};
    std::int32_t recordCode = 0;
    std::uint8_t reserved10[16] = {};
};
static_assert(offsetof(CurtainWallPart, contourPen) + ConstructionPartStart == 116);
static_assert(offsetof(CurtainWallPart, recordValue) + ConstructionPartStart == 120);
static_assert(offsetof(CurtainWallPart, onReachedStoreys) + ConstructionPartStart == 176);
static_assert(offsetof(CurtainWallPart, pen5) + ConstructionPartStart == 216);
static_assert(offsetof(CurtainWallPart, pen4) + ConstructionPartStart == 218);
static_assert(offsetof(CurtainWallPart, lineStyle) + ConstructionPartStart == 220);
static_assert(offsetof(CurtainWallPart, pen3) + ConstructionPartStart == 228);
static_assert(offsetof(CurtainWallPart, pen2) + ConstructionPartStart == 230);
static_assert(offsetof(CurtainWallPart, pen6) + ConstructionPartStart == 240);
static_assert(offsetof(CurtainWallPart, pen8) + ConstructionPartStart == 242);
static_assert(offsetof(CurtainWallPart, pens68InForce) + ConstructionPartStart == 244);
static_assert(offsetof(CurtainWallPart, location) + ConstructionPartStart == 384);
static_assert(offsetof(CurtainWallPart, endPoint) + ConstructionPartStart == 408);
static_assert(offsetof(CurtainWallPart, polygon) + ConstructionPartStart == 2704);
static_assert(offsetof(CurtainWallPart, recordCode) + ConstructionPartStart == 2844);
static_assert(sizeof(CurtainWallPart) + ConstructionPartStart == 2864);

/// The part of a curtain-wall segment (280-byte record).
struct CWSegmentPart {
    std::uint8_t reserved1[16] = {};
    /// The start and end of the segment.
    API_Coord3D location;
    API_Coord3D endPoint;
    std::uint8_t reserved2[56] = {};
    /// The owning curtain wall.
    GuidRecord ownerGuid;
    std::uint8_t reserved3[32] = {};
};
static_assert(offsetof(CWSegmentPart, location) + ConstructionPartStart == 128);
static_assert(offsetof(CWSegmentPart, endPoint) + ConstructionPartStart == 152);
static_assert(offsetof(CWSegmentPart, ownerGuid) + ConstructionPartStart == 232);
static_assert(sizeof(CWSegmentPart) + ConstructionPartStart == 280);

/// The part of a curtain-wall frame (896-byte record).
struct CWFramePart {
    /// The pen of roles 0 and 1.
    std::int16_t contourPen = 0;
    std::uint8_t reserved1[2] = {};
    /// The own surface and whether it is in force.
    std::int32_t finish = 0;
    std::uint8_t finishInForce = 0;
    std::uint8_t reserved2[3] = {};
    std::int32_t buildingMaterial = 0;
    std::uint8_t reserved3[4] = {};
    std::int16_t pen10 = 0;
    std::uint8_t reserved4[70] = {};
    GuidRecord ownerGuid;
    std::uint8_t reserved5[68] = {};
    API_Coord3D location;
    API_Coord3D endPoint;
    std::uint8_t reserved6[560] = {};
};
static_assert(offsetof(CWFramePart, finish) + ConstructionPartStart == 116);
static_assert(offsetof(CWFramePart, finishInForce) + ConstructionPartStart == 120);
static_assert(offsetof(CWFramePart, buildingMaterial) + ConstructionPartStart == 124);
static_assert(offsetof(CWFramePart, pen10) + ConstructionPartStart == 132);
static_assert(offsetof(CWFramePart, ownerGuid) + ConstructionPartStart == 204);
static_assert(offsetof(CWFramePart, location) + ConstructionPartStart == 288);
static_assert(offsetof(CWFramePart, endPoint) + ConstructionPartStart == 312);
static_assert(sizeof(CWFramePart) + ConstructionPartStart == 896);

/// The part of a curtain-wall panel (768-byte record).
struct CWPanelPart {
    /// The pen of roles 0 and 1.
    std::int16_t contourPen = 0;
    std::uint8_t reserved1[6] = {};
    /// Surfaces of role 2, of role 3 and of roles 5 to 7.
    OverridableFinish surface2;
    OverridableFinish surface3;
    OverridableFinish surface5;
    std::int32_t buildingMaterial = 0;
    std::uint8_t reserved2[4] = {};
    std::int16_t pen10 = 0;
    std::uint8_t reserved3[14] = {};
    double recordValue = 0.0;
    GuidRecord ownerGuid;
    GuidRecord recordGuid;
    std::uint8_t reserved4[8] = {};
    std::int32_t recordCode = 0;
    std::uint8_t reserved5[36] = {};
    /// UTF-16, zero-terminated unless all 256 are used.
    char16_t recordText[256] = {};
};
static_assert(offsetof(CWPanelPart, surface2) + ConstructionPartStart == 120);
static_assert(offsetof(CWPanelPart, surface3) + ConstructionPartStart == 128);
static_assert(offsetof(CWPanelPart, surface5) + ConstructionPartStart == 136);
static_assert(offsetof(CWPanelPart, buildingMaterial) + ConstructionPartStart == 144);
static_assert(offsetof(CWPanelPart, pen10) + ConstructionPartStart == 152);
static_assert(offsetof(CWPanelPart, recordValue) + ConstructionPartStart == 168);
static_assert(offsetof(CWPanelPart, ownerGuid) + ConstructionPartStart == 176);
static_assert(offsetof(CWPanelPart, recordGuid) + ConstructionPartStart == 192);
static_assert(offsetof(CWPanelPart, recordCode) + ConstructionPartStart == 216);
static_assert(offsetof(CWPanelPart, recordText) + ConstructionPartStart == 256);
static_assert(sizeof(CWPanelPart) + ConstructionPartStart == 768);

/// The part of a curtain-wall junction (184-byte record); the rest is carried.
struct CWJunctionPart {
    std::uint8_t reserved1[8] = {};
    GuidRecord ownerGuid;
    std::uint8_t carried[48] = {};
};
static_assert(offsetof(CWJunctionPart, ownerGuid) + ConstructionPartStart == 120);
static_assert(sizeof(CWJunctionPart) + ConstructionPartStart == 184);

/// The part of a curtain-wall accessory (176-byte record); the rest is carried.
struct CWAccessoryPart {
    std::uint8_t reserved1[8] = {};
    GuidRecord ownerGuid;
    std::uint8_t carried[40] = {};
};
static_assert(offsetof(CWAccessoryPart, ownerGuid) + ConstructionPartStart == 120);
static_assert(sizeof(CWAccessoryPart) + ConstructionPartStart == 176);

/// Memo bits of the curtain wall's parts: the segment contour block and the
/// member arrays.
constexpr std::uint64_t MemoCWSegContour = 0x1000000;
constexpr std::uint64_t MemoCWallSegments = 0x2000000;
constexpr std::uint64_t MemoCWallFrames = 0x4000000;
constexpr std::uint64_t MemoCWallPanels = 0x8000000;
constexpr std::uint64_t MemoCWallJunctions = 0x10000000;
constexpr std::uint64_t MemoCWallAccessories = 0x20000000;
/// A mesh's level points (the host gives them with bit 0x20 as well).
constexpr std::uint64_t MemoMeshLevels = 0x20;

/// The full element record: the header, then one part per element kind. Only
/// the part of the header's type is meaningful; records are copied whole.
struct Element {
    ElementHeader header;
    ObjectPart object;
    OpeningPart opening;
    JoineryPart joinery;
    SkylightPart skylight;
    SectionElementPart sectionElement;
    CutPlanePart cutPlane;
    WallPart wall;
    ColumnPart column;
    BeamPart beam;
    SegmentPart segment;
    SlabPart slab;
    RoofPart roof;
    ZonePart zone;
    LabelPart label;
    LinearDimensionPart linearDimension;
    LevelDimensionPart levelDimension;
    AngularDimensionPart angularDimension;
    RadialDimensionPart radialDimension;
    CirclePart circle;
    HatchPart hatch;
    HotspotPart hotspot;
    // The drafting elements.
    LinePart line;
    PolylinePart polyline;
    TextPart text;
    SplinePart spline;
    PicturePart picture;
    PenetrationPart penetration;
    FreeFormPart freeForm;
    ShellPart shell;
    PlacedDrawingPart placedDrawing;
    MeshPart mesh;
    CurtainWallPart curtainWall;
    CWSegmentPart cwSegment;
    CWFramePart cwFrame;
    CWPanelPart cwPanel;
    CWJunctionPart cwJunction;
    CWAccessoryPart cwAccessory;
};

/// The host neighbour record: one entry of the selection.
struct Neighbour {
    std::int32_t neighbourId = 0;
    GuidRecord guid;
    /// The picked sub-element (vertex, edge ...), from 1.
    std::int32_t inIndex = 0;
    std::int32_t part = 0;
};

// ---- Element memo -----------------------------------------------------------

/// Memo mask bits: a request with mask 0 asks for every part.
constexpr std::uint64_t MemoPolygon = 0x1;
constexpr std::uint64_t MemoGables = 0x2;
constexpr std::uint64_t MemoParameters = 0x4;
constexpr std::uint64_t MemoRoof = 0x8;
constexpr std::uint64_t MemoMesh = 0x10;
constexpr std::uint64_t MemoDimension = 0x20;
constexpr std::uint64_t MemoBezier = 0x40;
constexpr std::uint64_t MemoTextContent = 0x80;
constexpr std::uint64_t MemoParagraphs = 0x100;
constexpr std::uint64_t MemoBeamHoles = 0x200;
constexpr std::uint64_t MemoLinks = 0x400;
/// A placed drawing's drawing data.
constexpr std::uint64_t MemoDrawing = 0x800;
/// A picture element's picture (its part asks for the whole memo).
constexpr std::uint64_t MemoPicture = 0x1000;
constexpr std::uint64_t MemoCurtainWall = 0x2000;
constexpr std::uint64_t MemoSectionLines = 0x4000;
constexpr std::uint64_t MemoSectionDepth = 0x8000;
constexpr std::uint64_t MemoAdditionalPolygon = 0x10000;
constexpr std::uint64_t MemoShell = 0x20000;
/// A wall's first and second opening lists.
constexpr std::uint64_t MemoWallFirstOpenings = 0x40000;
constexpr std::uint64_t MemoWallSecondOpenings = 0x80000;
constexpr std::uint64_t MemoElementInfo = 0x100000;
/// The segment records of a beam, of a column, and the cuts, schemes and
/// profile images of either.
constexpr std::uint64_t MemoBeamSegments = 0x0200000000000000ULL;
constexpr std::uint64_t MemoColumnSegments = 0x0400000000000000ULL;
constexpr std::uint64_t MemoSegmentCuts = 0x0800000000000000ULL;
constexpr std::uint64_t MemoSegmentSchemes = 0x1000000000000000ULL;
constexpr std::uint64_t MemoSegmentProfiles = 0x2000000000000000ULL;
/// A roof's edge types and edge surfaces (also given with MemoRoof).
constexpr std::uint64_t MemoRoofEdgeTypes = 0x80000000;
constexpr std::uint64_t MemoSideMaterials = 0x100000000;
/// A multi-plane roof's pivot polygon (also given with MemoAdditionalPolygon).
constexpr std::uint64_t MemoPivotPolygon = 0x200000000;
/// A morph's body and material map (bits 0x40000 and 0x80000 are the wall's).
constexpr std::uint64_t MemoMorph = 0x400000000;
/// Every part but bit 30 and the two top bits.
constexpr std::uint64_t MemoAll = 0x3fffffffbfffffffULL;

/// Every named part bit once: no two parts may share a bit, and each must be
/// one that MemoAll asks for.
constexpr std::uint64_t MemoPartBits[] = {
    MemoPolygon,
    MemoGables,
    MemoParameters,
    MemoRoof,
    MemoMesh,
    MemoDimension,
    MemoBezier,
    MemoTextContent,
    MemoParagraphs,
    MemoBeamHoles,
    MemoLinks,
    MemoDrawing,
    MemoPicture,
    MemoCurtainWall,
    MemoSectionLines,
    MemoSectionDepth,
    MemoAdditionalPolygon,
    MemoShell,
    MemoWallFirstOpenings,
    MemoWallSecondOpenings,
    MemoElementInfo,
    MemoBeamSegments,
    MemoColumnSegments,
    MemoSegmentCuts,
    MemoSegmentSchemes,
    MemoSegmentProfiles,
    MemoRoofEdgeTypes,
    MemoSideMaterials,
    MemoPivotPolygon,
    MemoMorph,
    MemoCWSegContour,
    MemoCWallSegments,
    MemoCWallFrames,
    MemoCWallPanels,
    MemoCWallJunctions,
    MemoCWallAccessories,
};

/// True when the part bits are single, distinct bits inside MemoAll.
constexpr bool memoPartBitsDistinct()
{
    std::uint64_t seen = 0;
    for (const auto bit : MemoPartBits) {
        if (bit == 0 || (bit & (bit - 1)) != 0 || (seen & bit) != 0 || (MemoAll & bit) != bit)
            return false;
        seen |= bit;
    }
    return true;
}
static_assert(memoPartBitsDistinct(), "two memo parts share a mask bit");

/// One entry of a curtain wall's member array: the header and the member's
/// part, the record bytes of its type.
template <class Part>
struct MemberRecord {
    ElementHeader header;
    std::uint8_t reserved[ConstructionPartStart - sizeof(ElementHeader)] = {};
    Part part;
};
static_assert(sizeof(MemberRecord<CWSegmentPart>) == 280);
static_assert(sizeof(MemberRecord<CWFramePart>) == 896);
static_assert(sizeof(MemberRecord<CWPanelPart>) == 768);
static_assert(sizeof(MemberRecord<CWJunctionPart>) == 184);
static_assert(sizeof(MemberRecord<CWAccessoryPart>) == 176);

/// One entry of ElementMemo::meshLevelCoords.
struct MeshLevelCoord {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::int32_t vertexId = 0;
    std::uint8_t reserved[4] = {};
};
static_assert(sizeof(MeshLevelCoord) == 32);

/// The block behind ElementMemo::cWSegContour: the contour's counts, then
/// handles of its coordinates, sub-polygon ends, arcs and vertex ids.
struct CWSegContourBlock {
    PolygonHeader counts;
    std::uint8_t reserved[12] = {};
    GSHandle coords = nullptr;
    GSHandle pends = nullptr;
    GSHandle parcs = nullptr;
    GSHandle vertexIDs = nullptr;
};
static_assert(offsetof(CWSegContourBlock, coords) == 24);
static_assert(offsetof(CWSegContourBlock, vertexIDs) == 48);

/// Size of the block behind ElementMemo::cWSegContour.
constexpr GSSize CWSegContourBlockSize = 64;

/// A pattern of a curtain-wall segment (held inline in the memo).
struct CWSegmentPattern {
    std::int32_t logic = 0;
    std::int32_t cellCount = 0;
    double widths[8] = {};
};

/// One shape of a shell (held inline in the memo).
struct ShellShapeRecord {
    GSHandle coords = nullptr;
    GSHandle pends = nullptr;
    GSHandle parcs = nullptr;
    GSHandle vertexIDs = nullptr;
    GSHandle edgeData = nullptr;
    GSHandle bodyFlags = nullptr;
};

/// The element memo: the variable-length parts of an element, one handle each.
struct ElementMemo {
    GSHandle coords = nullptr;
    GSHandle pends = nullptr;
    GSHandle parcs = nullptr;
    GSHandle vertexIDs = nullptr;
    GSHandle params = nullptr;
    GSHandle gables = nullptr;
    GSHandle roofSides = nullptr;
    GSHandle meshPolyZ = nullptr;
    GSHandle meshLevelCoords = nullptr;
    GSHandle meshLevelEnds = nullptr;
    GSHandle dimElems = nullptr;
    GSHandle bezierDirs = nullptr;
    GSHandle textContent = nullptr;
    GSHandle textLineStarts = nullptr;
    GSHandle beamHoles = nullptr;
    GSHandle linkList = nullptr;
    GSHandle pictHdl = nullptr;
    GSHandle paragraphs = nullptr;
    GSHandle drawingData = nullptr;
    GSHandle sectionLineCoords = nullptr;
    GSHandle sectionDistanceCoords = nullptr;
    GSHandle sectionDepthCoords = nullptr;
    /// A pointer block of CWSegContourBlockSize bytes.
    GSPtr cWSegContour = nullptr;
    GSHandle cWallSegments = nullptr;
    GSHandle cWallFrames = nullptr;
    GSHandle cWallPanels = nullptr;
    GSHandle cWallJunctions = nullptr;
    GSHandle cWallAccessories = nullptr;
    GSHandle cWSegGridMesh = nullptr;
    CWSegmentPattern cWSegPrimaryPattern;
    CWSegmentPattern cWSegSecondaryPattern;
    GSHandle cWSegPatternCells = nullptr;
    GSHandle cWallPanelDefaults = nullptr;
    GSHandle roofEdgeTypes = nullptr;
    GSHandle sideMaterials = nullptr;
    GSHandle additionalPolyCoords = nullptr;
    GSHandle additionalPolyPends = nullptr;
    GSHandle additionalPolyParcs = nullptr;
    GSHandle additionalPolyVertexIDs = nullptr;
    GSHandle additionalPolyEdges = nullptr;
    ShellShapeRecord shellShapes[2];
    GSHandle shellContours = nullptr;
    GSHandle morphBody = nullptr;
    GSHandle morphMaterialMapTable = nullptr;
    GSHandle beamSegments = nullptr;
    GSHandle columnSegments = nullptr;
    GSHandle assemblySegmentCuts = nullptr;
    GSHandle assemblySegmentSchemes = nullptr;
    GSHandle assemblySegmentProfiles = nullptr;
    /// A wall's openings (Guids, 16 bytes each) of its first and second list.
    GSHandle wallFirstOpenings = nullptr;
    GSHandle wallSecondOpenings = nullptr;
    /// The element's ID text; stored with the element when it is created or
    /// changed with its memo. Deleted by disposeElementMemo.
    GS::UniString* elemInfoString = nullptr;
};

/// One entry of ElementMemo::roofSides (one per polygon coordinate, the
/// leading entry included).
struct RoofSideRecord {
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    double value3 = 0.0;
};
static_assert(sizeof(RoofSideRecord) == 16);
static_assert(offsetof(RoofSideRecord, value2) == 4);
static_assert(offsetof(RoofSideRecord, value3) == 8);

/// One entry of ElementMemo::sideMaterials: the surface of the edge that ends
/// at the coordinate.
struct SideMaterialRecord {
    std::int32_t surfaceIndex = 0;
    std::uint8_t overridden = 0;
    std::uint8_t reserved[3] = {};
};
static_assert(sizeof(SideMaterialRecord) == 8);
static_assert(offsetof(SideMaterialRecord, overridden) == 4);

/// One entry of ElementMemo::additionalPolyEdges (one per pivot polygon
/// coordinate, the leading entry included). Its segment sets are a pointer
/// block of the memo: disposeElementMemo frees them with their segments.
struct PivotEdgeRecord {
    std::int32_t vertexId = 0;
    std::uint8_t reserved[4] = {};
    /// RoofSegmentSetRecord array of segmentSetCount entries.
    GSPtr segmentSets = nullptr;
    std::int32_t segmentSetCount = 0;
    std::int32_t value20 = 0;
    std::int32_t value24 = 0;
    std::int32_t value28 = 0;
};
static_assert(sizeof(PivotEdgeRecord) == 32);
static_assert(offsetof(PivotEdgeRecord, segmentSets) == 8);
static_assert(offsetof(PivotEdgeRecord, value20) == 20);

/// One set of roof segments of a pivot edge.
struct RoofSegmentSetRecord {
    double value0 = 0.0;
    /// RoofSegmentRecord array of segmentCount entries.
    GSPtr segments = nullptr;
    std::int32_t segmentCount = 0;
    std::uint8_t reserved1[4] = {};
    std::int16_t value24 = 0;
    std::uint8_t reserved2[2] = {};
    std::int16_t value28 = 0;
    std::uint8_t reserved3[2] = {};
    std::int16_t value32 = 0;
    std::uint8_t reserved4[6] = {};
    double value40 = 0.0;
    double value48 = 0.0;
};
static_assert(sizeof(RoofSegmentSetRecord) == 56);
static_assert(offsetof(RoofSegmentSetRecord, value24) == 24);
static_assert(offsetof(RoofSegmentSetRecord, value32) == 32);
static_assert(offsetof(RoofSegmentSetRecord, value40) == 40);

/// One roof segment: a value and four corners.
struct RoofSegmentRecord {
    double value = 0.0;
    API_Coord3D corners[4];
};
static_assert(sizeof(RoofSegmentRecord) == 104);

/// Kills every handle, pointer and text of a memo and nulls them; the memo
/// record itself stays. Null does nothing.
void disposeElementMemo(ElementMemo* memo);

// ---- Element requests -------------------------------------------------------
//
// Element requests work in the host's current database ('GDAT'/'CDAT'): an
// element of another database answers ErrBadId, as the host does. 'GEFA' is
// the exception: it finds the element in whichever database holds it.
//
// 'GEFA' (Element* in/out, -): the element of header.guid from any database.
// 'GELM' (Element* in/out, -): the element of header.guid (header.typeId, when
//   not 0, must match) in the current database.
// 'GEHD' (ElementHeader* in/out, -): the header of guid in the current database.
// 'GMEM' (ElementMemoRequest*, ElementMemo* answer): the memo parts of an
//   element by mask (0: all); the caller disposes the memo (disposeElementMemo).
// 'CELM' (Element* in/out, ElementMemo* or null): creates an element of
//   header.typeId in the current database; header answers the new Guid,
//   modification stamp and storey. With memo, elemInfoString sets the ID text.
// 'MELM' (Element* in/out, ElementChange*): changes the element of header.guid
//   in the current database: the fields whose mask bytes are non-zero are taken.
// 'DELM' (const GuidList*, -): deletes the elements of the current database.
// 'GUDT' (const ElementHeader*, ElementUserData* answer): the add-on user data
//   of header.guid, or of the default element of (typeId, variationId) when the
//   Guid is null. ErrNoUserData when there is none (dataHdl stays null).
// 'SUDT' (const ElementHeader*, const ElementUserData*): writes it; a null
//   dataHdl (or a null parameter 2) deletes it. The default element of a type
//   needs no current database.
// 'GDEF' (Element* in/out, ElementMemo* answer or null): the default settings
//   of header (typeId, variationId).
// 'CDEF' (const Element*, ElementChange*): changes the default settings of
//   header (typeId, variationId) with mask and memo.
// 'OBSV' (const GuidRecord*, const bool* attach): attaches the add-on as
//   observer of the element or detaches it.
// 'CABO' (const ElementHeader*, API_Box* answer): the element's plan box.
// 'GCIS' (const GuidRecord*, GS::UniString* answer): the element's full ID
//   text (prefix and ID). 'GEIS' (same): the ID alone.
// 'NTOE' (const std::int32_t* neighbourId, ElementType* answer): the element
//   type of a neighbour id; ErrBadId for an unknown id.
// 'NTOC' (const Neighbour*, API_Coord* answer): the point of inIndex (from 1)
//   of the neighbour's element; ErrBadIndex past the last.
// 'GELU' (const ElementHeader*, LibraryPartIdentity* answer): the library-part
//   unique id of a placed library part; ErrBadElementType for other elements.
// 'ELIS' (const ElementListQuery*, GSHandle* answer): the Guids (16 bytes each)
//   of the current database's elements of a type (0: all) that pass the flags.
// 'EFLT' (ElementFilterTest* in/out, -): whether an element passes the flags.
// 'GLNK' (const GuidRecord*, GSHandle* answer): the targets of an element's
//   links (Guid array). 'GLNF' (ElementLinkRecord* in/out, -): flags and value
//   of the link (from, to). 'RLNK' (const ElementLinkRecord*, -): removes it.
//   'CLNK' (const ElementLinkRecord*, -): creates it (or changes its values).
// 'GTRL' (const GuidRecord*, GSHandle* answer): the elements in a typed
//   relation with an element (Guid array). 'GTRT' (TypedRelationRecord* in/out,
//   -): the type code of the pair (first, second), unchanged when they are not
//   related. 'CTRL' (const TypedRelationCreation*, -): relates every element of
//   a list to one element.

// Element tools, each (const GuidList*, const std::int32_t* or null) on
// elements of the current database (ErrBadId for another one, ErrLocked for
// one on a locked layer; then nothing changes):
// 'LOCK', 'ULCK': lock or unlock the elements (header.lockId 1 or 0).
// 'GRUP', 'UGRP': group, ungroup; 'OFR1', 'OFR0', 'OBA1', 'OBA0': the drawing
//   order. The stand-in keeps neither groups nor the order.

// Requests on placed library parts:
// 'GULN' (const GuidRecord*, GS::UniString* answer): the document name of the
//   library part the element places (its part index in the library); ErrBadId
//   for an unknown element, ErrBadElementType for an element that places no
//   library part, ErrNotFound when the library has no part of that index.
// 'RFSH' (const ElementHeader*, -): redraws the element of header.guid;
//   ErrBadId when the current database has no such element.
// 'OBJS' (Element* in/out, ObjectSettings* in/out): opens the host's settings
//   of an object (record and parameters); on OK the record comes back changed
//   and, when the user changed parameters, params holds a new handle (the
//   caller owns it; the one it sent stays the caller's too). ErrCancelled when
//   the user cancels.

/// 'OBJS' parameter 2.
struct ObjectSettings {
    /// The fields the host may change (every byte 0xFF: all); null takes all.
    const Element* mask = nullptr;
    /// In: the object's parameters (the caller's); out: the changed
    /// parameters, or null when they did not change.
    GSHandle params = nullptr;
};

/// An element type as the host reports it.
struct ElementType {
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
};

/// 'GMEM' parameter 1.
struct ElementMemoRequest {
    GuidRecord guid;
    std::uint64_t mask = 0;
};

// 'DCMP' (const GuidRecord* element, ElementDecomposer* decomposer): hands
//   the decomposer each part the host makes of the element (a multi-plane
//   roof: one single-plane roof per plane), in the host's order, and stops at
//   the first part the decomposer refuses (its error is the answer). ErrBadId
//   for an unknown element, ErrBadParameters for a null parameter.
// 'GCON' (const ConnectedElementsQuery*, GSHandle* answer): the Guids (16
//   bytes each) of the elements of a type connected to an element (the
//   stand-in: the skylights of a roof); null when there are none. The caller
//   kills the handle. ErrBadId for an unknown element.

/// Identifies a part of a decomposed element.
struct PartIdentifier {
    std::int32_t main = 0;
    std::int32_t sub = 0;
};

/// The caller's object that takes the parts of a decomposed element.
class ElementDecomposer {
public:
    /// One part: the parent's header, the part's identifier, its record and
    /// its memo (the host's, valid during the call). A non-zero answer stops
    /// the decomposition.
    virtual ErrorCode generatePartElement(const ElementHeader& parent, const PartIdentifier& part,
                                          const Element& record, const ElementMemo& memo) = 0;

protected:
    ~ElementDecomposer() = default;
};

/// 'GCON' parameter 1.
struct ConnectedElementsQuery {
    GuidRecord element;
    /// The type of the connected elements asked for.
    std::int32_t typeId = 0;
    /// Only those below this parent; null: any.
    GuidRecord parent;
};

/// 'MELM' and 'CDEF' parameter 2.
struct ElementChange {
    /// The element record whose non-zero bytes select the fields to take
    /// (every byte 0xFF: all of them); null takes all.
    const Element* mask = nullptr;
    ElementMemo* memo = nullptr;
    /// The memo parts to take from memo.
    std::uint64_t memoMask = 0;
    /// Take memo parts at all.
    bool withMemo = false;
};

/// An element's add-on user data.
struct ElementUserData {
    std::int16_t dataVersion = 0;
    /// 'WW' (0x5757) or 'MM' (0x4D4D).
    std::uint16_t platformSign = 0;
    std::uint32_t flags = 0;
    GSHandle dataHdl = nullptr;
};

/// A list of Guids handed to the host.
struct GuidList {
    const GuidRecord* guids = nullptr;
    std::int32_t count = 0;
};

/// 'GELU' answer: the unique id text (UTF-8).
struct LibraryPartIdentity {
    char uniqueId[128] = {};
};

/// Element filter flags of 'ELIS' and 'EFLT'.
constexpr std::int32_t FilterOnVisibleLayer = 0x1;
constexpr std::int32_t FilterIsEditable = 0x2;
constexpr std::int32_t FilterInMyWorkspace = 0x4;
constexpr std::int32_t FilterOnCurrentStorey = 0x8;
constexpr std::int32_t FilterNotLocked = 0x10;
/// Shown by the renovation filter (the given one, else the active one).
constexpr std::int32_t FilterRenovationVisible = 0x400;

/// 'ELIS' parameter 1.
struct ElementListQuery {
    std::int32_t typeId = 0;
    std::int32_t flags = 0;
    std::int32_t reserved = 0;
    GuidRecord renovationFilter;
};

/// 'EFLT' parameter 1; passes answers.
struct ElementFilterTest {
    GuidRecord guid;
    std::int32_t flags = 0;
    std::int32_t reserved = 0;
    GuidRecord renovationFilter;
    bool passes = false;
};

/// An element link (from, to) with its flags and value.
struct ElementLinkRecord {
    GuidRecord from;
    GuidRecord to;
    std::uint32_t flags = 0;
    std::int32_t value = 0;
};

/// The type code of two related elements; 'TRNO' stands for none.
struct TypedRelationRecord {
    GuidRecord first;
    GuidRecord second;
    std::uint32_t typeCode = 'TRNO';
};

/// 'CTRL' parameter 1.
struct TypedRelationCreation {
    std::uint32_t typeCode = 0;
    GuidList elements;
    GuidRecord target;
};

// ---- Selection, highlight and view ------------------------------------------
//
// 'GSEL' (SelectionInfo* in/out, GSPtr* answer): the current database's
//   selection: kind, count and the marquee; *answer a pointer block of count
//   Neighbour records (null when empty). The caller frees both blocks.
// 'SELE' (const SelectionChange*, -): adds the entries to or removes them from
//   the selection of the current database; entries that are not elements of
//   it are passed over, and ErrBadId answers a list of which none is.
// 'DSEL' (-, -): deselects everything in the current database.
// 'HGEL' (const HighlightTable* or null, const bool* option): highlights the
//   listed elements (replacing the highlight); null ends the highlight.
// 'ZOOM' (const API_Box* or null, -): zooms the current database to the box,
//   or to its extent. 'DOOM' (-, -): zooms to the selection.
// 'GZOM' (API_Box* answer or null, API_Tranmat* answer or null): the box the
//   window shows, and the view's transformation (twelve doubles: the first
//   and the fifth are the cosine and the sine of the view rotation).
// 'GEX2' (API_Box* answer, -): the extent of the drawing.
// 'GSCL' (double* answer, -): the drawing scale. 'CDRS' (const double* scale,
//   const bool* option): changes it.
// 'PTOC' (const PixelPoint*, API_Coord* answer): a pixel of the current
//   window to model coordinates (pixel (0, 0) is the top left corner of the
//   box it shows). 'CTOP' (const API_Coord*, PixelPoint* answer): the other
//   way. Both fail while the window has no pixel size.
// 'DRDB', 'RBDB' (-, -): redraw, rebuild. 'RBLD' (const std::int32_t*, -): rebuild.

/// Selection kinds.
constexpr std::int32_t SelectionEmpty = 0;
constexpr std::int32_t SelectionElements = 1;
constexpr std::int32_t SelectionMarqueePolygon = 2;
constexpr std::int32_t SelectionMarqueeBox = 3;
constexpr std::int32_t SelectionMarqueeRotatedBox = 4;

/// 'GSEL' parameter 1: the two switches in, the rest answered.
struct SelectionInfo {
    bool onlyEditable = false;
    bool ignorePartial = true;
    std::int32_t kind = SelectionEmpty;
    std::int32_t count = 0;
    /// The marquee's corners (API_Coord array), null without a marquee.
    GSHandle marqueeCoords = nullptr;
};

/// 'SELE' parameter 1.
struct SelectionChange {
    const Neighbour* items = nullptr;
    std::int32_t count = 0;
    /// True adds, false removes.
    bool add = true;
};

/// A colour of four components from 0 to 1.
struct RGBAColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;
};

/// One highlighted element.
struct HighlightEntry {
    GuidRecord guid;
    RGBAColor colour;
};

/// 'HGEL' parameter 1.
struct HighlightTable {
    const HighlightEntry* entries = nullptr;
    std::int32_t count = 0;
};

/// A window pixel: vertical, then horizontal.
struct PixelPoint {
    std::int16_t v = 0;
    std::int16_t h = 0;
};

// ---- Storeys ----------------------------------------------------------------
//
// 'GSTO' (StoreyInfo* answer, parameter 2 ignored): the floor plan's storeys;
//   the caller kills the storeys handle. ErrNotFound without storeys.
// 'CSTO' (const StoreyChange*, -): makes a storey current; ErrBadIndex for an
//   unknown index.

/// Level difference of the entry 'GSTO' adds above the top storey.
constexpr double TopStoreyHeight = 3.0;

/// One storey entry (544 bytes).
struct StoreyRecord {
    std::int16_t index = 0;
    /// The storey's second number, unique in the project.
    std::int16_t storeyId = 0;
    /// Set when the storey is left out of sections.
    bool flag = false;
    std::uint8_t reserved1[3] = {};
    double level = 0.0;
    /// UTF-16, NUL-terminated.
    GS::uchar_t name[256] = {};
    std::uint8_t reserved2[16] = {};
};
static_assert(sizeof(StoreyRecord) == 544);
static_assert(offsetof(StoreyRecord, storeyId) == 2);
static_assert(offsetof(StoreyRecord, level) == 8);

/// 'GSTO' answer (152 bytes).
struct StoreyInfo {
    std::int16_t firstStorey = 0;
    std::int16_t lastStorey = 0;
    std::int16_t currentStorey = 0;
    std::int16_t reserved1 = 0;
    /// One StoreyRecord per storey, lowest index first, then one more entry
    /// TopStoreyHeight above the top storey (it gives the top storey's height).
    GSHandle storeys = nullptr;
    std::uint8_t reserved2[136] = {};
};
static_assert(sizeof(StoreyInfo) == 152);
static_assert(offsetof(StoreyInfo, currentStorey) == 4);
static_assert(offsetof(StoreyInfo, storeys) == 8);

/// 'CSTO' parameter 1 (552 bytes).
struct StoreyChange {
    std::int32_t kind = 0;
    std::int16_t index = 0;
    std::uint8_t reserved1 = 0;
    /// A flag byte the host keeps with the change.
    std::uint8_t flag = 0;
    std::uint8_t reserved2[544] = {};
};
static_assert(sizeof(StoreyChange) == 552);
static_assert(offsetof(StoreyChange, index) == 4);
static_assert(offsetof(StoreyChange, flag) == 7);

// ---- Layouts and the 3D projection -------------------------------------------
//
// 'GLAY' (LayoutInfo* answer, const GuidRecord* layout): the settings of a
//   layout or master layout; the caller disposes it (disposeLayoutInfo).
// 'CLAY' (const LayoutInfo*, const GuidRecord* layout): changes them.
// 'GP3D' (API_3DProjectionInfo* answer, -), 'CP3D' (const
//   API_3DProjectionInfo*, -): the 3D window's projection.

/// The layout settings record (1,632 bytes).
struct LayoutInfo {
    std::uint8_t reserved1[256] = {};
    double width = 0.0;
    double height = 0.0;
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double rightMargin = 0.0;
    double bottomMargin = 0.0;
    /// UTF-8, NUL-terminated.
    char name[256] = {};
    std::uint8_t nameFlag = 0;
    std::uint8_t reserved2 = 0;
    std::uint8_t flag2 = 0;
    std::uint8_t reserved3[5] = {};
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::uint8_t reserved4[16] = {};
    /// A host table of texts (UTF-8, each NUL-terminated); null when none.
    GSHandle customTexts = nullptr;
    /// UTF-16, NUL-terminated.
    GS::uchar_t text1[256] = {};
    GS::uchar_t text2[256] = {};
    std::uint8_t byte1 = 0;
    std::uint8_t byte2 = 0;
    std::uint8_t reserved5[6] = {};
};
static_assert(sizeof(LayoutInfo) == 1632);
static_assert(offsetof(LayoutInfo, width) == 256);
static_assert(offsetof(LayoutInfo, name) == 304);
static_assert(offsetof(LayoutInfo, nameFlag) == 560);
static_assert(offsetof(LayoutInfo, flag2) == 562);
static_assert(offsetof(LayoutInfo, value1) == 568);
static_assert(offsetof(LayoutInfo, customTexts) == 592);
static_assert(offsetof(LayoutInfo, text1) == 600);
static_assert(offsetof(LayoutInfo, text2) == 1112);
static_assert(offsetof(LayoutInfo, byte1) == 1624);

/// Kills the host table of a layout record and nulls it. Null does nothing.
void disposeLayoutInfo(LayoutInfo* info);

// ---- Layer combinations ------------------------------------------------------
//
// 'GCLC' (std::int32_t* index answer, -): the current layer combination;
//   ErrNotFound when none is current.
//
// The attribute records and requests are in AttributeRecords.h.

// ---- Databases --------------------------------------------------------------
//
// 'GDAT' (DatabaseInfo* answer, -): the current database. 'CDAT' (const
//   DatabaseInfo*, -): makes a database current; ErrBadId when it does not
//   exist. (Floor plan and 3D window are told apart by typeCode alone.)
// 'GDBI' (DatabaseInfo* in/out, -): the texts of the database (typeCode, guid).
// 'MDAT' (const DatabaseInfo*, -): changes its name and reference, and a
//   layout's master layout (ErrBadId for one that does not exist).
// 'NDAT' (DatabaseInfo* in/out, -): a new layout (typeCode 5, name,
//   masterLayoutGuid) or worksheet (12, name, reference); answers guid.
// 'DDAT' (const DatabaseInfo*, -): deletes a layout or worksheet.
// 'GLDI', 'GMDI', 'GDDI', 'GD3D', 'GEDI', 'GIED', 'GSDI', 'GWDI' (GSHandle*
//   answer, -): the Guids (16 bytes each) of the layouts, master layouts,
//   details, 3D documents, elevations, interior elevations, sections and
//   worksheets. ErrNotFound when there are none (answer stays null).

/// Database type codes.
constexpr std::int32_t FloorPlanDatabase = 1;
constexpr std::int32_t SectionDatabase = 2;
constexpr std::int32_t DetailDatabase = 3;
constexpr std::int32_t Model3DDatabase = 4;
constexpr std::int32_t LayoutDatabase = 5;
constexpr std::int32_t MasterLayoutDatabase = 9;
constexpr std::int32_t ElevationDatabase = 10;
constexpr std::int32_t InteriorElevationDatabase = 11;
constexpr std::int32_t WorksheetDatabase = 12;
constexpr std::int32_t Document3DDatabase = 14;

// ---- Teamwork ---------------------------------------------------------------
//
// 'RSRV' (const GuidList*, GSHandle* conflicts): reserves the elements for the
//   current user; conflicts answers the Guids held by others (null when none;
//   the others are reserved all the same). ErrNotSupported outside teamwork,
//   ErrNotConnected while offline.
// 'RLSE' (const GuidList*, -): releases the current user's elements.
// 'LKGU' (const char* name, GuidRecord* answer): the Guid of a lockable set.
// 'LKRI' (LockableRight* in/out, -): whether the current user has a right on a set.
// 'LKST' (const GuidRecord*, std::int32_t* answer): the set's status: 1 free,
//   2 reserved by the current user, 3 by another user.
// 'LKRS' (const GuidRecord*, const std::int32_t* flag): reserves the set.
// 'LKRL' (const GuidRecord*, const std::int32_t* flag): releases it.

/// 'LKRI' parameter 1.
struct LockableRight {
    GuidRecord set;
    /// 1 reserve, 2 release, 3 create, 4 delete, 5 modify.
    std::int32_t right = 0;
    bool granted = false;
};

// ---- Project settings -------------------------------------------------------
//
// 'GPRN' (ProjectNotes* answer, -): the project notes.
// 'GPLA' (PlaceInfo* answer, -): the project's place. 'CPLA' (const
//   PlaceInfo*, -): changes it.
// 'GPRF' (WorkingUnits* answer, -): the working units.

/// The project notes: a row of UTF-8 text fields; field n (from 1) is
/// fields[n - 1]. Field 2 is the project name, field 5 the city.
struct ProjectNotes {
    static constexpr int FieldCount = 12;
    char fields[FieldCount][256] = {};
};

/// The project's place.
struct PlaceInfo {
    /// Degrees.
    double longitude = 0.0;
    double latitude = 0.0;
    double altitude = 0.0;
    /// Radians.
    double northAngle = 1.5707963267948966;
    /// Minutes east of UTC.
    std::int16_t timeZone = 0;
};

/// Length unit codes below 4 are metric.
constexpr std::int32_t UnitMetre = 0;
constexpr std::int32_t UnitCentimetre = 1;
constexpr std::int32_t UnitMillimetre = 2;
constexpr std::int32_t UnitDecimetre = 3;
constexpr std::int32_t UnitFootInch = 4;
constexpr std::int32_t UnitInch = 5;

/// The working units.
struct WorkingUnits {
    std::int32_t lengthUnit = UnitMetre;
    std::int32_t angleUnit = 0;
    std::int32_t decimals = 2;
};

}  // namespace API
