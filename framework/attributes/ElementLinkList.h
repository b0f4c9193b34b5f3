#pragma once

// An owned list of element links: the unit in which element sets move
// (selections, filter results, edit records, relations), with conversions to
// the host's Guid and neighbour arrays.

#include "attributes/ElementLink.h"
#include "foundation/Containers.h"

#include <cstddef>
#include <vector>

namespace API {
struct GuidRecord;
struct Neighbour;
}  // namespace API

namespace orvanta {

class Drawing;

/// An owning vector of heap-allocated element links.
class ElementLinkList : public Vector<ElementLink> {
public:
    /// An empty list.
    ElementLinkList() = default;
    /// An empty list with room for capacity links.
    explicit ElementLinkList(std::size_t capacity);
    /// A list with a copy of every link of other (null entries stay null) and its sorted mark.
    ElementLinkList(const ElementLinkList& other) = default;
    ElementLinkList& operator=(const ElementLinkList& other) = default;
    ~ElementLinkList() override = default;

    /// Answers a new deep copy owned by the caller.
    virtual ElementLinkList* clone() const;

    /// Answers the Guid of every link's element header in order; with
    /// viewElements the section element in a view database stands for a link.
    std::vector<API::GuidRecord> toGuidArray(bool viewElements) const;
    /// Answers every link's host neighbour record in order; with
    /// sectionElements the section element stands for a link shown in a view.
    std::vector<API::Neighbour> toNeigArray(bool sectionElements) const;
    /// Appends a link read in database for every Guid that has an element
    /// there; answers the number appended.
    std::size_t appendGuids(const std::vector<API::GuidRecord>& array, Drawing* database);
    /// Appends a copy of every non-null link of other; answers the number appended.
    std::size_t appendCopies(const Vector<ElementLink>& other);
    /// Appends a heap copy of link.
    void append(const ElementLink& link);
    /// Answers the position of the first link equal to link, or size() when none.
    std::size_t find(const ElementLink& link) const;
    /// Answers whether a link equals link.
    bool contains(const ElementLink& link) const;
    /// Deletes the link at position and closes the gap; answers the position after it.
    std::size_t erase(std::size_t position);
    using Vector<ElementLink>::erase;
    /// Sorts the links by their order once; later calls do nothing.
    void sort();
    /// Answers whether the list was sorted.
    bool isSorted() const { return sorted; }
    /// Marks links reached through section elements of drawing (a cut plane)
    /// as shown there, so that the host sees the section elements: walks
    /// every element of drawing.
    void resolveProxies(Drawing& drawing);

private:
    bool sorted = false;
};

}  // namespace orvanta
