/*
 * Copies and searches an owning list of polygons. The copy constructor clones each polygon in
 * order and keeps null entries as null. getLargest hands both iterator kinds to largestOf, which
 * finds the polygon of greatest area.
 */
#include "geometry/PolyList.h"

#include <memory>

namespace orvanta {

namespace {

// Starts at last with area 0, so only a strictly positive area is picked, and with > the first of
// equal areas wins; a null entry counts as 0. Example: areas 0, 5, 5 give the second item.
template <typename Iterator>
Iterator largestOf(Iterator first, Iterator last)
{
    Iterator largest = last;
    double largestArea = 0.0;
    for (Iterator item = first; item != last; ++item) {
        const double area = *item != nullptr ? (*item)->getArea(true, false) : 0.0;
        if (area > largestArea) {
            largestArea = area;
            largest = item;
        }
    }
    return largest;
}

}  // namespace

PolyList::PolyList(const PolyList& other) : List<CadPolygon>()
{
    for (const CadPolygon* polygon : other) {
        // The unique_ptr holds the clone until push_back returns, so a throwing push_back deletes
        // it; release then leaves it to the list alone.
        std::unique_ptr<CadPolygon> item(polygon != nullptr ? polygon->clone() : nullptr);
        push_back(item.get());
        item.release();
    }
}

PolyList::~PolyList() = default;

PolyList* PolyList::clone() const
{
    return new PolyList(*this);
}

PolyList::iterator PolyList::getLargest()
{
    return largestOf(begin(), end());
}

PolyList::const_iterator PolyList::getLargest() const
{
    return largestOf(begin(), end());
}

}  // namespace orvanta
