/*
 * Arithmetic for 16-bit screen points and for rectangles built from two of them: sums and
 * differences are computed in int and narrowed back to 16 bits, and every rectangle move is an
 * offset applied to both corners.
 */
#include "foundation/ScreenPoint.h"

#include <cstdlib>

namespace orvanta {

ScreenPoint& ScreenPoint::operator=(const DG::TPoint<short>& point)
{
    x = point.GetX();
    y = point.GetY();
    return *this;
}

ScreenPoint& ScreenPoint::operator+=(const ScreenPoint& p)
{
    // The sum is taken in int and narrowed back, so 30000 plus 5000 does not stay 35000 in the
    // 16-bit field.
    x = static_cast<std::int16_t>(x + p.x);
    y = static_cast<std::int16_t>(y + p.y);
    return *this;
}

ScreenPoint& ScreenPoint::operator-=(const ScreenPoint& p)
{
    x = static_cast<std::int16_t>(x - p.x);
    y = static_cast<std::int16_t>(y - p.y);
    return *this;
}

bool ScreenPoint::isClientSpace(std::int32_t space)
{
    return space == 0 || space == 2 || space == 4;
}

ScreenRect& ScreenRect::operator+=(const ScreenPoint& p)
{
    topLeft += p;
    bottomRight += p;
    return *this;
}

HostRect ScreenRect::toRect() const
{
    // The host order is top, left, bottom, right, so y comes before x: corners (x 10, y 20) and
    // (30, 40) give {20, 10, 40, 30}.
    return HostRect{topLeft.y, topLeft.x, bottomRight.y, bottomRight.x};
}

bool ScreenRect::operator==(const ScreenRect& other) const
{
    return topLeft.x == other.topLeft.x && topLeft.y == other.topLeft.y && bottomRight.x == other.bottomRight.x &&
           bottomRight.y == other.bottomRight.y;
}

std::int16_t ScreenRect::getWidth() const
{
    // The absolute difference makes the size independent of corner order: x values 50 and 20 give
    // a width of 30.
    return static_cast<std::int16_t>(std::abs(bottomRight.x - topLeft.x));
}

std::int16_t ScreenRect::getHeight() const
{
    return static_cast<std::int16_t>(std::abs(bottomRight.y - topLeft.y));
}

// Offsets the rectangle by point minus topLeft, so both corners shift equally. Moving topLeft (5,
// 5) to (20, 8) adds (15, 3) to each corner.
void ScreenRect::moveTo(const ScreenPoint& point)
{
    *this +=
        ScreenPoint(static_cast<std::int16_t>(point.x - topLeft.x), static_cast<std::int16_t>(point.y - topLeft.y));
}

}  // namespace orvanta
