#pragma once

#include "geometry/CadPoint.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace orvanta {

class Line;

/// A polygon vertex: a point, the signed arc angle of the edge that ends here
/// (positive counter-clockwise; straight when |arcAngle| <= 1e-5) and a tag.
class PolyPoint : public CadPoint {
public:
    /// The origin, straight, tag 0.
    PolyPoint();
    /// A vertex at point ending an edge bent by arcAngle, with a tag.
    PolyPoint(const CadPoint& point, double arcAngle, std::int32_t tag);
    /// A host plan coordinate at z 0.
    PolyPoint(const API_Coord& coord, double arcAngle, std::int32_t tag);
    /// A copy of other.
    PolyPoint(const PolyPoint& other);
    /// Takes other's value; answers this one.
    PolyPoint& operator=(const PolyPoint& other);
    /// Takes x, y and z of a point; arc angle and tag stay.
    using CadPoint::operator=;

    /// Memory for a vertex: a plain one's from the vertex blocks, a larger one's from the
    /// general heap.
    static void* operator new(std::size_t size);
    /// Gives back a vertex's memory to where operator new took it from.
    static void operator delete(void* vertex, std::size_t size) noexcept;
    /// Over-aligned vertices take the general heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    /// Frees an over-aligned vertex's memory.
    static void operator delete(void* vertex, std::size_t, std::align_val_t alignment) noexcept
    {
        ::operator delete(vertex, alignment);
    }
    /// Makes a vertex in given memory.
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    /// Matches the placement form.
    static void operator delete(void*, void*) noexcept {}

    /// A new heap PolyPoint with the same point, arc angle and tag.
    PolyPoint* clone() const override;

    /// Answers the arc angle of the edge this vertex ends (0: straight).
    double getArcAngle() const { return arcAngle; }
    /// Sets the arc angle of the edge this vertex ends.
    void setArcAngle(double angle) { arcAngle = angle; }
    /// Answers the tag.
    std::int32_t getTag() const { return tag; }
    /// Sets the tag.
    void setTag(std::int32_t value) { tag = value; }
    /// Whether the edge ending here is straight (|arcAngle| <= 1e-5).
    bool isStraight() const;

    /// The shorter arc about the radius line's start from the line's end to
    /// this point; 2 pi when this point is the line's end.
    void setArcFromRadius(const Line& radius);
    /// The arc that leaves the tangent line's end in its direction and ends here.
    void setArcFromTangent(const Line& tangent);

    /// The arc angle of the edge this vertex ends (0: straight).
    double arcAngle;
    /// A number the caller keeps with the vertex.
    std::int32_t tag;
};

}  // namespace orvanta
