#pragma once

// The side of beams and columns that owns segments: the attribute migration
// walks an assembly's segments through it and changes each like an element
// of its own.

#include <cstdint>

namespace orvanta {

class Element;

/// An element that owns an ordered list of segment elements.
class Assembly {
public:
    virtual ~Assembly() = default;

    /// Answers the number of segments (0 when they cannot be loaded).
    virtual std::uint32_t getSegmentCount() const = 0;
    /// Answers the segment at index, kept by the assembly; null when the
    /// segments cannot be loaded. Throws TracedException "out_of_range" for
    /// an index at or past the count.
    virtual Element* getSegment(std::uint32_t index) = 0;

protected:
    Assembly() = default;
    Assembly(const Assembly&) = default;
    Assembly& operator=(const Assembly&) = default;
};

}  // namespace orvanta
