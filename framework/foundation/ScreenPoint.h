#pragma once

// Screen and dialog coordinates: 16-bit points and rectangles in the units of
// the host's dialog library, not model geometry.

#include "host/dg/TPoint.h"

#include <cstdint>

namespace orvanta {

/// A screen or dialog position with its coordinate-space code.
class ScreenPoint {
public:
    /// The point (0, 0) with codes 0.
    ScreenPoint() = default;
    /// The point (x, y) in the given coordinate space; extra is copied along.
    ScreenPoint(std::int16_t x, std::int16_t y, std::int32_t space = 0, std::int32_t extra = 0)
        : x(x), y(y), space(space), extra(extra)
    {
    }
    ScreenPoint(const ScreenPoint&) = default;
    ScreenPoint& operator=(const ScreenPoint&) = default;
    /// Its operators are virtual, so a derived point is destroyed whole.
    virtual ~ScreenPoint() = default;

    /// Takes x and y of a dialog-library point; the codes stay.
    ScreenPoint& operator=(const DG::TPoint<short>& point);
    /// Adds p's coordinates (codes ignored); answers this point.
    virtual ScreenPoint& operator+=(const ScreenPoint& p);
    /// Subtracts p's coordinates (codes ignored); answers this point.
    virtual ScreenPoint& operator-=(const ScreenPoint& p);

    /// Answers whether a coordinate-space code means client-area units, used
    /// as they are (0, 2 and 4), rather than frame units that the dialog
    /// framework scales.
    static bool isClientSpace(std::int32_t space);

    std::int16_t x = 0;
    std::int16_t y = 0;
    /// The coordinate-space code.
    std::int32_t space = 0;
    /// A second code copied along with the point.
    std::int32_t extra = 0;
};

/// The host's rectangle: top, left, bottom, right.
struct HostRect {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
};

/// A rectangle given by two corners, in any order.
class ScreenRect {
public:
    /// Both corners (0, 0) with codes 0.
    ScreenRect() = default;
    /// The rectangle from topLeft to bottomRight.
    ScreenRect(const ScreenPoint& topLeft, const ScreenPoint& bottomRight) : topLeft(topLeft), bottomRight(bottomRight)
    {
    }
    ScreenRect(const ScreenRect&) = default;
    ScreenRect& operator=(const ScreenRect&) = default;

    /// Offsets both corners by p; answers this rectangle.
    virtual ScreenRect& operator+=(const ScreenPoint& p);

    /// Answers (top, left, bottom, right) = (topLeft.y, topLeft.x,
    /// bottomRight.y, bottomRight.x).
    HostRect toRect() const;
    /// Answers whether the coordinates of both corners are equal (codes ignored).
    bool operator==(const ScreenRect& other) const;
    /// Answers |bottomRight.x - topLeft.x|.
    std::int16_t getWidth() const;
    /// Answers |bottomRight.y - topLeft.y|.
    std::int16_t getHeight() const;
    /// Moves the rectangle so that topLeft lands on point; the size stays.
    void moveTo(const ScreenPoint& point);

    /// The first corner.
    ScreenPoint topLeft;
    /// The second corner.
    ScreenPoint bottomRight;
};

}  // namespace orvanta
