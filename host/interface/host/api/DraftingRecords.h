#pragma once

// The parts of the host element record of the 2D drafting elements: lines
// (type 19), polylines (20), texts (15), splines (23) and pictures (31).
// Each part starts at DraftingPartStart; the host's offset of a field is its
// part offset plus that. The layouts are the host's, reserved bytes included.

#include "host/api/GeometryRecords.h"
#include "host/api/LabelRecords.h"
#include "host/api/PolygonRecords.h"

#include <cstddef>
#include <cstdint>

namespace API {

/// Host element types of the drafting elements.
constexpr std::int32_t TextType = 15;
constexpr std::int32_t LineType = 19;
constexpr std::int32_t PolylineType = 20;
constexpr std::int32_t SplineType = 23;
constexpr std::int32_t PictureType = 31;

/// Where the drafting parts start in the host's record.
constexpr std::size_t DraftingPartStart = 112;

/// The part of a line (136 bytes; with the header, the host's 248-byte line record).
struct LinePart {
    /// Pen of roles 0 and 1, the whole 32-bit index word.
    std::int32_t pen = 0;
    /// Line type of roles 0 and 1.
    std::int32_t lineStyle = 0;
    std::uint8_t lineFlag = 0;
    std::uint8_t reserved9[7] = {};
    /// The arrow of the line's ends; its pen is pen role 17.
    ArrowRecord arrow;
    std::uint8_t reserved32[40] = {};
    API_Coord begin;
    API_Coord end;
    std::uint8_t reserved104[32] = {};
};
static_assert(offsetof(LinePart, pen) + DraftingPartStart == 112);
static_assert(offsetof(LinePart, lineStyle) + DraftingPartStart == 116);
static_assert(offsetof(LinePart, lineFlag) + DraftingPartStart == 120);
static_assert(offsetof(LinePart, arrow) + DraftingPartStart == 128);
static_assert(offsetof(LinePart, arrow) + offsetof(ArrowRecord, pen) + DraftingPartStart == 134);
static_assert(offsetof(LinePart, begin) + DraftingPartStart == 184);
static_assert(offsetof(LinePart, end) + DraftingPartStart == 200);
static_assert(sizeof(LinePart) + DraftingPartStart == 248);

/// The part of a polyline (144 bytes; with the header, the host's 256-byte
/// polyline record).
struct PolylinePart {
    std::int32_t pen = 0;
    std::int32_t lineStyle = 0;
    std::uint8_t lineFlag = 0;
    std::uint8_t reserved9[7] = {};
    ArrowRecord arrow;
    std::uint8_t reserved32[56] = {};
    /// The counts of the memo's polygon, written with the record.
    PolygonHeader polygon;
    std::uint8_t reserved100[44] = {};
};
static_assert(offsetof(PolylinePart, pen) + DraftingPartStart == 112);
static_assert(offsetof(PolylinePart, lineStyle) + DraftingPartStart == 116);
static_assert(offsetof(PolylinePart, lineFlag) + DraftingPartStart == 120);
static_assert(offsetof(PolylinePart, arrow) + DraftingPartStart == 128);
static_assert(offsetof(PolylinePart, polygon) + DraftingPartStart == 200);
static_assert(sizeof(PolylinePart) + DraftingPartStart == 256);

/// The part of a text block (168 bytes; with the header, the host's 280-byte
/// text record). The seven style fields from pen to setting3 are a text style.
struct TextPart {
    /// Pen of roles 0 and 16 and of the text style.
    std::int16_t pen = 0;
    std::int16_t styleValue = 0;
    std::int16_t font = 0;
    std::uint8_t reserved6[2] = {};
    /// Anchor code 0 to 8, three a row, the top row first.
    std::int32_t anchor = 0;
    std::int32_t setting2 = 0;
    /// Text size in millimetres.
    double size = 0.0;
    double setting3 = 0.0;
    double recordValue = 0.0;
    std::uint8_t reserved40[36] = {};
    /// Pen of role 1.
    std::int16_t pen1 = 0;
    /// Pen of role 6.
    std::int16_t pen6 = 0;
    API_Coord location;
    double width = 0.0;
    double height = 0.0;
    std::uint8_t recordFlag = 0;
    /// Set when the content has more than one style run.
    std::uint8_t multiStyle = 0;
    std::uint8_t reserved114[2] = {};
    std::int32_t lineCount = 0;
    std::uint8_t reserved120[48] = {};
};
static_assert(offsetof(TextPart, pen) + DraftingPartStart == 112);
static_assert(offsetof(TextPart, styleValue) + DraftingPartStart == 114);
static_assert(offsetof(TextPart, font) + DraftingPartStart == 116);
static_assert(offsetof(TextPart, anchor) + DraftingPartStart == 120);
static_assert(offsetof(TextPart, setting2) + DraftingPartStart == 124);
static_assert(offsetof(TextPart, size) + DraftingPartStart == 128);
static_assert(offsetof(TextPart, setting3) + DraftingPartStart == 136);
static_assert(offsetof(TextPart, recordValue) + DraftingPartStart == 144);
static_assert(offsetof(TextPart, pen1) + DraftingPartStart == 188);
static_assert(offsetof(TextPart, pen6) + DraftingPartStart == 190);
static_assert(offsetof(TextPart, location) + DraftingPartStart == 192);
static_assert(offsetof(TextPart, width) + DraftingPartStart == 208);
static_assert(offsetof(TextPart, height) + DraftingPartStart == 216);
static_assert(offsetof(TextPart, recordFlag) + DraftingPartStart == 224);
static_assert(offsetof(TextPart, multiStyle) + DraftingPartStart == 225);
static_assert(offsetof(TextPart, lineCount) + DraftingPartStart == 228);
static_assert(sizeof(TextPart) + DraftingPartStart == 280);

/// The host's size of a spline record; the polygon counts follow it.
constexpr std::size_t SplineRecordSize = 200;

/// The part of a spline (88 bytes; with the header, the host's 200-byte
/// spline record), then the polygon counts the host record holds behind it.
struct SplinePart {
    /// Pen index word of roles 0 and 1.
    std::int32_t pen = 0;
    std::int32_t lineStyle = 0;
    std::uint8_t reserved8[8] = {};
    ArrowRecord arrow;
    std::uint8_t reserved32[24] = {};
    /// Set when no direction records are written.
    std::uint8_t omitsDirections = 0;
    std::uint8_t closed = 0;
    std::uint8_t reserved58[30] = {};
    /// The counts of the memo's polygon, written with the record (24 bytes).
    PolygonHeader polygon;
    std::uint8_t reserved100[12] = {};
};
static_assert(offsetof(SplinePart, pen) + DraftingPartStart == 112);
static_assert(offsetof(SplinePart, lineStyle) + DraftingPartStart == 116);
static_assert(offsetof(SplinePart, arrow) + DraftingPartStart == 128);
static_assert(offsetof(SplinePart, omitsDirections) + DraftingPartStart == 168);
static_assert(offsetof(SplinePart, closed) + DraftingPartStart == 169);
static_assert(offsetof(SplinePart, polygon) + DraftingPartStart == SplineRecordSize);
static_assert(sizeof(SplinePart) + DraftingPartStart == SplineRecordSize + 24);

/// One direction record of a spline point (memo bezierDirs, 24 bytes).
struct SplineDirection {
    double lenPrev = 0.0;
    double lenNext = 0.0;
    double angle = 0.0;
};
static_assert(sizeof(SplineDirection) == 24);

/// The part of a picture element (760 bytes; with the header, the host's
/// 872-byte picture record).
struct PicturePart {
    std::uint8_t reserved0[16] = {};
    /// The picture's box in plan.
    API_Box box;
    std::uint8_t reserved48[36] = {};
    /// 4 after a reset to defaults.
    std::int32_t kind = 0;
    std::uint8_t reserved88[672] = {};
};
static_assert(offsetof(PicturePart, box) + DraftingPartStart == 128);
static_assert(offsetof(PicturePart, kind) + DraftingPartStart == 196);
static_assert(sizeof(PicturePart) + DraftingPartStart == 872);

}  // namespace API
