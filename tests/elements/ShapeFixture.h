#pragma once

// Shapes, byte strings and handle entries that the element tests place in stand-in records
// and memos.

#include "host/gsroot/MemoryManager.h"
#include "geometry/CadPolygon.h"
#include "geometry/PolyPoint.h"

#include <string>
#include <utility>
#include <vector>

namespace shapes {

/// A counter-clockwise square of size with its first corner at (x, y).
inline orvanta::CadPolygon squareOf(double size, double x = 0.0, double y = 0.0)
{
    using namespace orvanta;
    CadPolygon square(0, 0, true);
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}})
        square.push_back(new PolyPoint(CadPoint(x + dx, y + dy, 0.0), 0.0, 0));
    return square;
}

/// The bytes of values, as a stand-in memo field holds them.
template <typename T>
std::string bytesOf(const std::vector<T>& values)
{
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

/// The whole entries of T that the bytes of a stored memo field hold.
template <typename T>
std::int32_t countOf(const std::string& bytes)
{
    return static_cast<std::int32_t>(bytes.size() / sizeof(T));
}

/// The whole entries of T that a handle holds; none for null.
template <typename T>
std::vector<T> entriesOf(GSHandle handle)
{
    if (handle == nullptr)
        return {};
    const auto* data = reinterpret_cast<const T*>(*handle);
    return std::vector<T>(data, data + static_cast<std::size_t>(BMGetHandleSize(handle)) / sizeof(T));
}

}  // namespace shapes
