#pragma once

#include "geometry/CadPoint.h"

#include "foundation/Containers.h"

#include <cstdint>
#include <list>

namespace orvanta {

/// A point where two edges cross, with a reference to each edge telling where
/// on it the point lies.
class InterPoint : public CadPoint {
public:
    /// Where the point lies on one edge; as a collector filter, position is a
    /// mask of accepted position codes.
    struct Reference {
        /// The position code of the point on the edge.
        std::int32_t position = 0;
        /// The index of the edge's end vertex in its contour.
        std::int32_t index = 0;
        /// The edge's contour (0 the outline, k hole k-1).
        std::int32_t contour = 0;
    };

    /// The point with references {position1, 0, 0} and {position2, 0, 0}.
    InterPoint(const CadPoint& point, std::int32_t position1, std::int32_t position2);
    /// A copy of other, references included.
    InterPoint(const InterPoint& other);
    /// Takes other's value; answers this one.
    InterPoint& operator=(const InterPoint& other);
    /// x, y and z only; the references stay.
    InterPoint& operator=(const CadPoint& point);

    /// A new heap InterPoint with the same point and references.
    InterPoint* clone() const override;
    /// Exchanges the two references.
    void swapReferences();

    /// Where the point lies on the first and on the second edge.
    Reference refs[2];
};

/// The intersection collector: an owning list of crossings that keeps only
/// the points whose positions pass its two filters and labels them with the
/// filters' index and contour.
template <>
class List<InterPoint> : public std::list<InterPoint*> {
public:
    /// The filter of one side: a position mask, the index and the contour to label with.
    using Reference = InterPoint::Reference;

    /// Accepts every position and computes none.
    List();
    /// Keeps the points that pass both filters, labelled with theirs.
    List(const Reference& filter1, const Reference& filter2);
    /// Not copied: the list owns its points.
    List(const List&) = delete;
    /// Not assigned: the list owns its points.
    List& operator=(const List&) = delete;
    /// Deletes every point.
    virtual ~List();

    /// Whether the routine should compute a position for its side 0 (its own
    /// edge) or 1 (the other edge); while swapped, the sides are exchanged.
    bool wantsPosition(int side) const;
    /// Whether the side's mask is 0 or shares a bit with the position.
    bool accepts(int side, std::int32_t position) const;
    /// Toggles the swapped flag (a routine works for the second side).
    void swap();
    /// Whether calls are served for the second side.
    bool isSwapped() const { return swapped; }
    /// The filter of side 0 or 1.
    Reference& getFilter(int side) { return filters[side == 0 ? 0 : 1]; }
    /// The filter of side 0 or 1, to read.
    const Reference& getFilter(int side) const { return filters[side == 0 ? 0 : 1]; }
    /// Takes ownership; answers true when the point was kept, false when deleted.
    bool add(InterPoint* point);
    /// Whether add would keep a point with these positions (as a routine passes them).
    bool keeps(std::int32_t position1, std::int32_t position2) const;
    /// Removes earlier points that a later one of the same contours repeats in plan.
    void removeDuplicates(double tolerance);
    /// Deletes every point and empties the list.
    void deleteAll();

private:
    Reference filters[2];
    bool swapped = false;
};

}  // namespace orvanta
