#pragma once

// The host's 2D shape primitives: the records the host hands, one by one, to
// an add-on's primitive callback while it draws an element or a library
// part's symbol, and the two requests that start such a drawing. Offsets are
// bytes from the start of the record; doubles are little-endian.

#include "host/api/ElementRecords.h"
#include "host/api/GeometryRecords.h"
#include "host/api/RequestRecords.h"

#include <cstddef>
#include <cstdint>

namespace API {

/// The primitive kind codes (the first field of every primitive record).
constexpr std::int32_t PrimitivePointCode = 1;
constexpr std::int32_t PrimitiveLineCode = 2;
constexpr std::int32_t PrimitiveArcCode = 3;
constexpr std::int32_t PrimitiveTextCode = 4;
constexpr std::int32_t PrimitivePolylineCode = 5;
constexpr std::int32_t PrimitiveTriangleCode = 6;
constexpr std::int32_t PrimitivePolygonCode = 7;
constexpr std::int32_t HatchBracketBeginCode = 10;
constexpr std::int32_t HatchBracketEndCode = 11;
constexpr std::int32_t OptionalBracketBeginCode = 12;
constexpr std::int32_t OptionalBracketEndCode = 13;

/// The head every primitive record starts with (24 bytes).
struct PrimitiveHead {
    std::int32_t kind;
    std::int32_t reserved1;
    /// The 32-bit pen index record (low 16 bits the pen).
    std::int32_t pen;
    std::int16_t sourceTag;
    std::int16_t reserved2;
    std::int32_t reserved3[2];
};
static_assert(sizeof(PrimitiveHead) == 24);
static_assert(offsetof(PrimitiveHead, pen) == 8);
static_assert(offsetof(PrimitiveHead, sourceTag) == 12);

/// Code 1.
struct PointPrimitive {
    PrimitiveHead head;
    API_Coord location;
};
static_assert(offsetof(PointPrimitive, location) == 24);

/// Code 2.
struct LinePrimitive {
    PrimitiveHead head;
    std::int16_t lineType;
    std::int16_t reserved[7];
    API_Coord begin;
    API_Coord end;
};
static_assert(offsetof(LinePrimitive, lineType) == 24);
static_assert(offsetof(LinePrimitive, begin) == 40);
static_assert(offsetof(LinePrimitive, end) == 56);

/// Code 3: an arc or circle (elliptic when ratio is not 1).
struct ArcPrimitive {
    PrimitiveHead head;
    std::int16_t lineType;
    std::int16_t reserved1[3];
    /// Non-zero for an arc that runs the other way.
    std::uint8_t reflected;
    std::uint8_t reserved2[15];
    API_Coord centre;
    double radius;
    double beginAngle;
    double endAngle;
    double axisAngle;
    double ratio;
};
static_assert(offsetof(ArcPrimitive, reflected) == 32);
static_assert(offsetof(ArcPrimitive, centre) == 48);
static_assert(offsetof(ArcPrimitive, radius) == 64);
static_assert(offsetof(ArcPrimitive, endAngle) == 80);
static_assert(offsetof(ArcPrimitive, ratio) == 96);

/// Code 4: the text itself comes as an argument of the callback.
struct TextPrimitive {
    PrimitiveHead head;
    std::int16_t lineType;
    std::int16_t reserved1[11];
    API_Coord anchor;
    double size;
    double width;
    double angle;
};
static_assert(offsetof(TextPrimitive, anchor) == 48);
static_assert(offsetof(TextPrimitive, angle) == 80);

/// Codes 5, 6 and 7: polylines, triangles and filled polygons.
struct PolyPrimitive {
    PrimitiveHead head;
    std::int16_t lineType;
    std::int16_t reserved1;
    /// Non-zero for a filled shape.
    std::uint8_t filled;
    std::uint8_t reserved2[3];
    /// Code 5: nCoords points and nArcs arcs; code 7: the polygon's counts.
    PolygonHeader polygon;
    std::int32_t reserved3;
    /// Code 6: the three corners.
    API_Coord corners[3];
};
static_assert(offsetof(PolyPrimitive, lineType) == 24);
static_assert(offsetof(PolyPrimitive, filled) == 28);
static_assert(offsetof(PolyPrimitive, polygon) == 32);
static_assert(offsetof(PolyPrimitive, corners) == 48);

/// One primitive record: head.kind tells which view holds. Zero-fill it
/// (PrimitiveRecord record{}) before use.
union PrimitiveRecord {
    std::uint8_t bytes[104];
    PrimitiveHead head;
    PointPrimitive point;
    LinePrimitive line;
    ArcPrimitive arc;
    TextPrimitive text;
    PolyPrimitive poly;
};
static_assert(sizeof(PrimitiveRecord) == 104);

/// The fill of a hatch, handed with code 10 (152 bytes).
struct HatchRecord {
    std::uint8_t contour;
    std::uint8_t reserved1[3];
    /// Fill index (low 16 bits).
    std::int32_t fillIndex;
    /// The 32-bit pen index record of the fill.
    std::int32_t fillPen;
    std::int16_t backgroundPen;
    std::uint8_t reserved2[58];
    std::uint8_t gradient;
    /// Non-zero for a linear gradient, 0 for a radial one.
    std::uint8_t linearGradient;
    std::uint8_t reserved3[6];
    /// Non-zero for a distorted fill.
    std::int32_t distortion;
    std::uint8_t reserved4[12];
    API_Coord distortionOrigin;
    double distortionValues[5];
};
static_assert(sizeof(HatchRecord) == 152);
static_assert(offsetof(HatchRecord, fillIndex) == 4);
static_assert(offsetof(HatchRecord, fillPen) == 8);
static_assert(offsetof(HatchRecord, backgroundPen) == 12);
static_assert(offsetof(HatchRecord, gradient) == 72);
static_assert(offsetof(HatchRecord, linearGradient) == 73);
static_assert(offsetof(HatchRecord, distortion) == 80);
static_assert(offsetof(HatchRecord, distortionOrigin) == 96);
static_assert(offsetof(HatchRecord, distortionValues) == 112);

/// The add-on's primitive callback: the record and three arguments (host
/// pointer blocks or null) whose meaning depends on the code:
/// - 4: first a NUL-terminated UTF-8 text, second a NUL-terminated UTF-16
///   text (either may be null);
/// - 5: first the API_Coord array (entry 0 unused, points from 1), third the
///   PolyArc array;
/// - 7: first the API_Coord array, second the sub-polygon ends
///   (std::int32_t), third the PolyArc array (or null), laid out as in an
///   element memo;
/// - 10: first the HatchRecord (or null).
/// A non-zero answer stops the drawing; the request then answers it.
using PrimitiveCallback = ErrorCode (*)(const PrimitiveRecord* record, const void* first, const void* second,
                                        const void* third);

// 'SHPR' (const ElementPrimitiveRequest*, -): draws the element of header.guid
//   (current database) into the callback, in drawing order. ErrBadId for an
//   element not there; ErrBadParameters without a callback.
// 'SYPR' (const SymbolPrimitiveRequest*, -): draws the 2D symbol of library
//   part libraryPartIndex placed as element guid. ErrNotFound when no symbol
//   is stored for the part.

/// 'SHPR' parameter 1.
struct ElementPrimitiveRequest {
    ElementHeader header;
    PrimitiveCallback callback = nullptr;
};

/// 'SYPR' parameter 1.
struct SymbolPrimitiveRequest {
    std::int32_t libraryPartIndex = 0;
    GuidRecord guid;
    std::int16_t value = 0;
    PrimitiveCallback callback = nullptr;
};

}  // namespace API
