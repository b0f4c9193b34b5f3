/*
 * Implements the list of element links that keeps one heap copy per entry and converts it to and
 * from host Guid and neighbour arrays. Every append goes through append, which makes the copy.
 * find, contains and erase work on positions, with size() as the not-found and past-the-end
 * answer. sort orders the list once, guarded by the sorted mark.
 */
#include "attributes/ElementLinkList.h"

#include "host/api/ElementRecords.h"
#include "runtime/Host.h"

#include <algorithm>
#include <memory>

namespace orvanta {

ElementLinkList::ElementLinkList(std::size_t capacity)
{
    reserve(capacity);
}

ElementLinkList* ElementLinkList::clone() const
{
    return new ElementLinkList(*this);
}

std::vector<API::GuidRecord> ElementLinkList::toGuidArray(bool viewElements) const
{
    std::vector<API::GuidRecord> guids;
    // Reserving size() is only an upper bound: null entries are skipped, so the array can be
    // shorter than the list and its positions need not line up with the list's.
    guids.reserve(size());
    for (const ElementLink* link : *this) {
        if (link != nullptr) {
            guids.push_back(link->getElemHead(viewElements).guid);
        }
    }
    return guids;
}

std::vector<API::Neighbour> ElementLinkList::toNeigArray(bool sectionElements) const
{
    std::vector<API::Neighbour> neighbours;
    neighbours.reserve(size());
    for (const ElementLink* link : *this) {
        if (link != nullptr) {
            neighbours.push_back(link->getNeig(sectionElements, false));
        }
    }
    return neighbours;
}

std::size_t ElementLinkList::appendGuids(const std::vector<API::GuidRecord>& array, Drawing* database)
{
    // Reserves room for every Guid, though only Guids that pass the check below are kept. With 5
    // links and 3 Guids, one of which has no element in database, the list grows to 7 and 2 is
    // answered.
    reserve(size() + array.size());
    std::size_t kept = 0;
    for (const API::GuidRecord& guid : array) {
        ElementLink link(Host::toGuid(guid), database);
        if (link.hasGuid() && link.getDatabaseLink().isDefined()) {
            append(link);
            ++kept;
        }
    }
    return kept;
}

std::size_t ElementLinkList::appendCopies(const Vector<ElementLink>& other)
{
    std::size_t appended = 0;
    for (const ElementLink* link : other) {
        if (link != nullptr) {
            append(*link);
            ++appended;
        }
    }
    return appended;
}

void ElementLinkList::append(const ElementLink& link)
{
    // The unique_ptr frees the copy if push_back throws; release comes only after the list holds
    // the pointer.
    auto copy = std::make_unique<ElementLink>(link);
    push_back(copy.get());
    copy.release();
}

std::size_t ElementLinkList::find(const ElementLink& link) const
{
    for (std::size_t position = 0; position < size(); ++position) {
        const ElementLink* entry = (*this)[position];
        if (entry != nullptr && *entry == link) {
            return position;
        }
    }
    return size();
}

bool ElementLinkList::contains(const ElementLink& link) const
{
    return find(link) < size();
}

std::size_t ElementLinkList::erase(std::size_t position)
{
    if (position >= size()) {
        return size();
    }
    eraseAt(position);
    // After eraseAt the following link moves into this position, so the answered index names it.
    return position;
}

void ElementLinkList::sort()
{
    if (sorted) {
        return;
    }
    // Null entries go last; the links order by the sound key order.
    std::stable_sort(begin(), end(), [](const ElementLink* a, const ElementLink* b) {
        if (a == nullptr || b == nullptr) {
            // When either side is null, this is true only when a alone is non-null, so nulls sort
            // last and two nulls count as equal.
            return a != nullptr;
        }
        return ElementLinkOrder()(*a, *b);
    });
    sorted = true;
}

}  // namespace orvanta
