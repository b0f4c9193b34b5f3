#pragma once

// The dialog library's point of two coordinates.

namespace DG {

/// A point (x, y) in dialog units.
template <typename T>
class TPoint {
public:
    /// The point (0, 0).
    TPoint() = default;
    /// The point (x, y).
    TPoint(T x, T y) : x(x), y(y) {}

    /// Answers x.
    T GetX() const { return x; }
    /// Answers y.
    T GetY() const { return y; }
    /// Sets x.
    void SetX(T value) { x = value; }
    /// Sets y.
    void SetY(T value) { y = value; }

private:
    T x = T();
    T y = T();
};

}  // namespace DG
