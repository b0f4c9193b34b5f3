#pragma once

// The path of an assembly (a beam's reference line, a column's section
// edge) and the rule by which each segment finds its own piece of it.

#include "geometry/PolyEdge.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class AssemblySegment;
class ElementLink;

/// An assembly's path, shared out among its segments.
class AssemblyPath {
public:
    /// Answers the assembly's whole path.
    virtual PolyEdge getPathEdge() const = 0;
    /// Answers the number of segments.
    virtual std::uint32_t getSegmentCount() const = 0;
    /// Answers the assembly side of the segment at index, kept by the
    /// assembly; null when the segments cannot be loaded.
    virtual AssemblySegment* getSegment(std::uint32_t index) const = 0;

    /// Answers the piece of the path of the segment whose link equals link,
    /// owned by the caller; null when there is no such segment, a segment is
    /// missing, the proportions do not add up to 1, there is no length to
    /// share out or the fixed lengths exceed it.
    std::unique_ptr<PolyEdge> build(const ElementLink& link) const;

protected:
    AssemblyPath() = default;
    AssemblyPath(const AssemblyPath&) = default;
    AssemblyPath& operator=(const AssemblyPath&) = default;
    ~AssemblyPath() = default;
};

}  // namespace orvanta
