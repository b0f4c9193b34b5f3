#pragma once

// What the 2D drafting elements (lines, polylines, splines, texts, pictures)
// share: their pen and line-type words with the arrow's pen, and how they
// fetch their memo through their drawing.

#include <cstdint>

namespace orvanta {

class Element;
class ElementMemoStore;
class LineStyle;
class Pen;

/// Roles 0 and 1: a new pen of the whole index word; 17: of the arrow's pen;
/// other roles an empty pen. Owned by the caller.
Pen* draftingPen(std::int32_t penWord, std::int16_t arrowPen, std::int32_t role);
/// Roles 0 and 1: the pen's whole index word into penWord; 17: its 16-bit
/// index into arrowPen; other roles nothing.
void setDraftingPen(std::int32_t& penWord, std::int16_t& arrowPen, const Pen& pen, std::int32_t role);
/// Roles 0 and 1: a new line style of the word's 16-bit index; other roles an
/// empty one. Owned by the caller.
LineStyle* draftingLineStyle(std::int32_t styleWord, std::int32_t role);
/// Roles 0 and 1: the style's whole index word into styleWord; other roles nothing.
void setDraftingLineStyle(std::int32_t& styleWord, const LineStyle& style, std::int32_t role);

}  // namespace orvanta
