/*
 * Implements the crossing point with its two edge references, and the owning collector that
 * filters crossings by position masks. A routine asks wantsPosition before computing positions,
 * then hands a heap point to add. add labels both references with the filters' index and contour,
 * then keeps or deletes the point. The swapped flag lets one routine serve the second side:
 * positions are exchanged on the way in, so the stored references follow the collector's own side
 * order.
 */
#include "geometry/InterPoint.h"

#include <iterator>
#include <utility>

namespace orvanta {

InterPoint::InterPoint(const CadPoint& point, std::int32_t position1, std::int32_t position2) : CadPoint(point)
{
    refs[0].position = position1;
    refs[1].position = position2;
}

InterPoint::InterPoint(const InterPoint& other) : CadPoint(other)
{
    refs[0] = other.refs[0];
    refs[1] = other.refs[1];
}

InterPoint& InterPoint::operator=(const InterPoint& other)
{
    if (this != &other) {
        CadPoint::operator=(other);
        refs[0] = other.refs[0];
        refs[1] = other.refs[1];
    }
    return *this;
}

InterPoint& InterPoint::operator=(const CadPoint& point)
{
    CadPoint::operator=(point);
    return *this;
}

InterPoint* InterPoint::clone() const
{
    return new InterPoint(*this);
}

void InterPoint::swapReferences()
{
    std::swap(refs[0], refs[1]);
}

List<InterPoint>::List() = default;

List<InterPoint>::List(const Reference& filter1, const Reference& filter2) : filters{filter1, filter2} {}

List<InterPoint>::~List()
{
    deleteAll();
}

// A zero mask accepts every position, so the routine can skip computing a position for that side.
bool List<InterPoint>::wantsPosition(int side) const
{
    // A routine serving the second side asks with its own side numbers.
    return getFilter(swapped ? 1 - side : side).position != 0;
}

// Example: mask 6 accepts position 4 (shared bit 4) but rejects 16; mask 0 accepts everything,
// including position 0.
bool List<InterPoint>::accepts(int side, std::int32_t position) const
{
    const std::int32_t mask = getFilter(side).position;
    return mask == 0 || (mask & position) != 0;
}

void List<InterPoint>::swap()
{
    swapped = !swapped;
}

// The keep test reads the routine's positions before they are reordered. Both references are
// labelled whether kept or not, and a rejected point is deleted here, so the caller must not use
// the pointer after a false answer.
bool List<InterPoint>::add(InterPoint* point)
{
    const bool kept = keeps(point->refs[0].position, point->refs[1].position);
    for (int side = 0; side < 2; ++side) {
        point->refs[side].index = filters[side].index;
        point->refs[side].contour = filters[side].contour;
    }
    // Swapping after labelling leaves index and contour in filter order and moves each position
    // onto the reference of the collector's side.
    if (swapped)
        std::swap(point->refs[0].position, point->refs[1].position);
    if (kept) {
        push_back(point);
        return true;
    }
    delete point;
    return false;
}

bool List<InterPoint>::keeps(std::int32_t position1, std::int32_t position2) const
{
    if (swapped)
        std::swap(position1, position2);
    return accepts(0, position1) && accepts(1, position2);
}

// Each item is compared with every later one and dropped when a later point has the same two
// contours and the same plan position within tolerance, so only the last of each repeated group
// survives.
void List<InterPoint>::removeDuplicates(double tolerance)
{
    for (auto item = begin(); item != end();) {
        const InterPoint* point = *item;
        bool repeated = false;
        for (auto later = std::next(item); later != end() && !repeated; ++later) {
            const InterPoint* other = *later;
            repeated = other->refs[0].contour == point->refs[0].contour &&
                       other->refs[1].contour == point->refs[1].contour && other->isEqual2D(*point, tolerance);
        }
        if (repeated) {
            delete point;
            item = erase(item);
        } else {
            ++item;
        }
    }
}

void List<InterPoint>::deleteAll()
{
    // The points are deleted before clear; clearing alone would drop the owned pointers without
    // freeing them.
    for (InterPoint* point : static_cast<std::list<InterPoint*>&>(*this))
        delete point;
    clear();
}

}  // namespace orvanta
