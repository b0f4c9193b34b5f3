#pragma once

// What the solid bodies answer alike by role: the pen fields of their parts
// (free forms, shells, penetrations, meshes, roofs), the cut fill pens that
// are their own or their building material's, the surfaces that are their
// own or the material's, and their two line styles.

#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

class Finish;
class LineStyle;
class Pen;

/// The roles' helpers.
namespace solidroles {

/// Answers the pen field of part that role reads and its single-role setter
/// writes: roles 0 and 1 the contour pen; 2, 5, 6, 8 and 10 the pen of that
/// number; 11 the cut fill pen and 12 its background pen; each only where
/// the part has it, null otherwise. A const part gives a const field.
template <class Part>
auto penField(Part& part, std::int32_t role) -> decltype(&part.contourPen)
{
    switch (role) {
    case 0:
    case 1:
        return &part.contourPen;
    case 2:
        if constexpr (requires { part.pen2; })
            return &part.pen2;
        break;
    case 5:
        if constexpr (requires { part.pen5; })
            return &part.pen5;
        break;
    case 6:
        return &part.pen6;
    case 8:
        return &part.pen8;
    case 10:
        return &part.pen10;
    case 11:
        if constexpr (requires { part.cutFillPen; })
            return &part.cutFillPen;
        break;
    case 12:
        if constexpr (requires { part.cutFillBackgroundPen; })
            return &part.cutFillBackgroundPen;
        break;
    default:
        break;
    }
    return nullptr;
}

/// Answers the own surface of part that role reads: roles 0, 1 and 6 the
/// top surface, 5 the side and 7 the bottom surface; null otherwise. A const
/// part gives a const surface.
template <class Part>
auto surfaceField(Part& part, std::int32_t role) -> decltype(&part.topSurface)
{
    switch (role) {
    case 0:
    case 1:
    case 6:
        return &part.topSurface;
    case 5:
        return &part.sideSurface;
    case 7:
        return &part.bottomSurface;
    default:
        return nullptr;
    }
}

/// Answers a new pen (caller owns): ownPen when own, else the cut fill pen
/// (background: its background pen) of the building material of index.
Pen* cutFillPen(std::int16_t material, bool own, std::int16_t ownPen, bool background);
/// Answers a new surface (caller owns): surface's index marked overridden
/// when it is given and in force, else the material's surface.
Finish* finishOf(const API::OwnSurface* surface, std::int16_t material);
/// Writes finish's 16-bit index (sign-extended) and overridden mark.
void write(const Finish& finish, API::OwnSurface& surface);
/// Answers a new line style (caller owns): lineStyle for roles 0 and 1,
/// lineStyle4 for role 4, index 0 for the other roles.
LineStyle* lineStyleOf(std::int32_t lineStyle, std::int32_t lineStyle4, std::int32_t role);
/// Writes style's index into lineStyle for roles 0 and 1 and into lineStyle4
/// for roles 0 and 4.
void writeLineStyle(const LineStyle& style, std::int32_t role, std::int32_t& lineStyle, std::int32_t& lineStyle4);

}  // namespace solidroles

}  // namespace orvanta
