#pragma once

// What beams and columns share as assemblies: the segment memo part, and
// the assembly and path sides answering from it. Self is the element class.

#include "elements/Assembly.h"
#include "elements/AssemblyPath.h"
#include "attributes/ElementLink.h"

#include <cstdint>

namespace orvanta {

/// The assembly side of the element class Self whose segments its memo part
/// SegmentPart holds.
template <class Self, class SegmentPart>
class AssemblyElement : public Assembly, public SegmentPart, public AssemblyPath {
public:
    /// Answers the number of segments.
    std::uint32_t getSegmentCount() const override
    {
        return const_cast<AssemblyElement*>(this)->SegmentPart::getSegmentCount();
    }
    /// Answers the segment at index (out_of_range past the count).
    Element* getSegment(std::uint32_t index) override { return SegmentPart::getSegment(index); }
    /// Answers the assembly side of the segment at index.
    AssemblySegment* getSegment(std::uint32_t index) const override
    {
        return const_cast<AssemblyElement*>(this)->SegmentPart::getSegment(index);
    }
    /// Answers the element's link.
    ElementLink getAssemblyLink() const override { return static_cast<const Self&>(*this).getLink(); }
    /// Answers the element.
    AssemblyPath* getAssemblyPath() override { return this; }
};

}  // namespace orvanta
