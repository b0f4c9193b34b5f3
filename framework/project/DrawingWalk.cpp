/*
 * Collects the links of elements in a drawing that pass a Filter and starts iterators over them.
 * collectLinks either lists elements from the host, one query per distinct type byte, or filters
 * the cached selection. In a cut plane it instead takes every candidate and tests the links
 * prepareLink resolves, erasing those that fail. A null list asks only for a count. The begin
 * functions collect into a new shared list once and hand it to the iterator with the filter.
 */
#include "project/Drawing.h"

#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "elements/Element.h"
#include "runtime/Host.h"
#include "project/DrawingFilter.h"
#include "project/ElementIterator.h"
#include "attributes/ElementLinkList.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvanta {

namespace {

// Room for the links of a walk before the first query.
constexpr std::size_t WalkCapacity = 50;

// Answers the Guids of a host Guid array handle, which it disposes.
std::vector<API::GuidRecord> takeGuids(GSHandle& handle)
{
    std::vector<API::GuidRecord> guids;
    if (handle != nullptr) {
        // The record count is the handle's byte size divided by the record size. The handle is
        // disposed after copying, so the answer owns its data.
        const std::size_t count = static_cast<std::size_t>(BMGetHandleSize(handle)) / sizeof(API::GuidRecord);
        const auto* records = reinterpret_cast<const API::GuidRecord*>(*handle);
        guids.assign(records, records + count);
        BMKillHandle(&handle);
    }
    return guids;
}

}  // namespace

// Gives the copy the filter's first type; a filter without types leaves the link's id unchanged.
ElementLink Drawing::retypeLink(const ElementLink& link, const Filter& filter)
{
    ElementLink copy(link);
    const element_id type = filter.getType(0);
    if (!type.isNull()) {
        copy.setElementId(type);
    }
    return copy;
}

std::int32_t Drawing::collectLinks(const Filter& filter, ElementLinkList* list)
{
    if (!activate()) {
        return 0;
    }
    // Resolution runs only in a cut plane, and only when the filter asks for it.
    const bool cutPlane = isCutPlane() && filter.resolveSectionElements;
    if (cutPlane && list == nullptr) {
        // In a cut plane the types are tested on the resolved links only, so
        // a count needs the links too.
        ElementLinkList links;
        return collectLinks(filter, &links);
    }
    // before lets the answer count only the links added by this call when the list already holds
    // some.
    const std::size_t before = list != nullptr ? list->size() : 0;
    std::int32_t count = 0;

    if (!filter.selectedOnly) {
        // One query per type byte: the host lists by type, so two variations
        // of one type would otherwise list its elements twice.
        std::vector<std::int32_t> queryTypes;
        // In a cut plane no type is queried, because types are tested after resolution.
        if (!cutPlane) {
            for (std::size_t index = 0; index < filter.getTypeCount(); ++index) {
                const std::int32_t type = filter.getType(index).type;
                if (std::find(queryTypes.begin(), queryTypes.end(), type) == queryTypes.end()) {
                    queryTypes.push_back(type);
                }
            }
        }
        // No types, or a cut plane, gives a single query with type 0.
        if (queryTypes.empty()) {
            queryTypes.push_back(0);
        }
        API::ElementListQuery query;
        query.flags = filter.flags;
        // The renovation filter is sent only when flags are set, and even then
        // getQueryRenovationFilter answers null without RenovationTest.
        query.renovationFilter = Host::toGuidRecord(filter.flags != 0 ? filter.getQueryRenovationFilter() : Guid());
        for (std::int32_t type : queryTypes) {
            query.typeId = type;
            GSHandle answer = nullptr;
            const std::int32_t code = Host::call<Requests::ListElements>(&query, &answer);
            // The handle is taken and disposed before the code is checked, so a failed query also
            // frees it.
            const std::vector<API::GuidRecord> guids = takeGuids(answer);
            if (code != 0) {
                continue;
            }
            if (list != nullptr) {
                list->appendGuids(guids, this);
            } else {
                count += static_cast<std::int32_t>(guids.size());
            }
        }
    } else if (loadSelection()) {
        if (list != nullptr) {
            list->reserve(list->size() + selection->size());
        }
        for (const ElementLink* entry : *selection) {
            if (entry == nullptr) {
                continue;
            }
            // Every selected link is kept for the resolution pass below; list is not null here
            // because a count in a cut plane was redirected at the top.
            if (cutPlane) {
                list->append(*entry);
                continue;
            }
            // With flags 0 the host test is skipped entirely.
            if (!filter.matchesType(entry->getElementId()) || (filter.flags != 0 && !filter.passesHostTest(*entry))) {
                continue;
            }
            ++count;
            if (list != nullptr) {
                list->append(*entry);
            }
        }
    }

    if (cutPlane) {
        // The stored links stay on the section elements; the tests see the
        // model elements they stand for.
        std::size_t position = before;
        // An erase leaves position unchanged, because the next link moves into that slot.
        while (position < list->size()) {
            const ElementLink* link = (*list)[position];
            bool keep = false;
            if (link != nullptr) {
                ElementLink copy(*link);
                keep = prepareLink(true, copy) && filter.matchesType(copy.getElementId()) &&
                       (filter.flags == 0 || filter.passesHostTest(copy));
            }
            if (keep) {
                ++position;
            } else {
                list->erase(position);
            }
        }
    }
    return list != nullptr ? static_cast<std::int32_t>(list->size() - before) : count;
}

std::int32_t Drawing::countElements(const Filter& filter)
{
    if (!activate()) {
        return 0;
    }
    return collectLinks(filter, nullptr);
}

void Drawing::begin(iterator& it, bool writeBack, const Filter& filter)
{
    // The walk sees the links collected at this moment, held in a list shared with the iterator.
    auto links = std::make_shared<ElementLinkList>(WalkCapacity);
    collectLinks(filter, links.get());
    it = iterator(std::move(links), filter);
    it.setWriteBack(writeBack);
}

void Drawing::rbegin(reverse_iterator& it, bool writeBack, const Filter& filter)
{
    auto links = std::make_shared<ElementLinkList>(WalkCapacity);
    collectLinks(filter, links.get());
    it = reverse_iterator(std::move(links), filter);
    it.setWriteBack(writeBack);
}

void Drawing::begin(const_iterator& it, const Filter& filter)
{
    auto links = std::make_shared<ElementLinkList>(WalkCapacity);
    collectLinks(filter, links.get());
    it = const_iterator(std::move(links), filter);
}

}  // namespace orvanta
