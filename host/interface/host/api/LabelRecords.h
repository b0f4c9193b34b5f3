#pragma once

// The label's part of the host element record (type 16) and the arrow record
// that labels, lines, splines and dimensions hold.

#include "host/api/GeometryRecords.h"

#include <cstdint>

namespace API {

/// Host element type of labels.
constexpr std::int32_t LabelType = 16;
/// Class codes of a label: a styled text, or a placed label library part.
constexpr std::int32_t TextLabelClass = 0x54455854;    // 'TEXT'
constexpr std::int32_t SymbolLabelClass = 0x53594D42;  // 'SYMB'

/// The arrow of a line, spline, label or dimension (16 bytes).
struct ArrowRecord {
    std::int32_t type = 0;
    /// Two flags the element keeps with its arrow.
    std::uint8_t flag4 = 0;
    std::uint8_t flag5 = 0;
    std::int16_t pen = 0;
    double size = 0.0;
};
static_assert(sizeof(ArrowRecord) == 16);

/// The part of a label. A text label keeps its text style in the text
/// fields, a symbol label in the symbol fields; the host keeps both.
struct LabelPart {
    /// Pen of the leader's text (role 16) and of a text label's style.
    std::int16_t textPen = 0;
    std::int16_t textStyleValue = 0;
    std::int16_t textFont = 0;
    std::int32_t textSetting1 = 0;
    std::int32_t textSetting2 = 0;
    double textSize = 0.0;
    double textSetting3 = 0.0;
    /// A symbol label's symbol flag.
    std::uint8_t symbolFlag = 0;
    /// The symbol's sizes are absolute (else ratios to the part's A and B).
    std::uint8_t fixedSize = 0;
    /// Radians.
    double angle = 0.0;
    double sizeA = 0.0;
    double sizeB = 0.0;
    double textMeasureA = 0.0;
    double textMeasureB = 0.0;
    /// The library part of a symbol label.
    std::int32_t libraryPartIndex = 0;
    API_Coord pointA;
    /// TextLabelClass or SymbolLabelClass.
    std::int32_t labelClass = 0;
    std::int16_t symbolFont = 0;
    std::int16_t symbolStyleValue = 0;
    double symbolTextSize = 0.0;
    std::int16_t pen8 = 0;
    /// The label's contour pen (roles 0 and 1), also of a symbol label's style.
    std::int16_t contourPen = 0;
    std::int32_t lineStyle = 0;
    ArrowRecord arrow;
    /// A third of a symbol label's first further text setting.
    std::int32_t symbolSetting = 0;
    API_Coord location;
    API_Coord pointB;
    API_Coord pointC;
};

}  // namespace API
