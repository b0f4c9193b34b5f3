/*
 * Keeps a cached copy of the host's element selection for a drawing and changes that selection
 * through host requests. loadSelection reads the host selection only when no list is held. It also
 * records the last entry and whether the selection came from a marquee. findInSelection builds a
 * Guid index over the held list on first use. Every change goes through dropSelection, so the next
 * read asks the host again. Only select keeps the list it sent, and only when the host accepted
 * it.
 */
#include "project/Drawing.h"

#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "elements/Element.h"
#include "runtime/Host.h"
#include "attributes/ElementLinkList.h"

#include <memory>
#include <vector>

namespace orvanta {

namespace {

// True for the three marquee selection kinds; loadSelection stores the answer in marqueeSelection.
bool isMarqueeKind(std::int32_t kind)
{
    return kind == API::SelectionMarqueePolygon || kind == API::SelectionMarqueeBox ||
           kind == API::SelectionMarqueeRotatedBox;
}

// Sends a select (add) or deselect (remove) request for entries; answers the
// host's result.
std::int32_t sendSelection(const std::vector<API::Neighbour>& entries, bool add)
{
    // change.items points into entries, which stays alive for the whole host call.
    API::SelectionChange change;
    change.items = entries.data();
    change.count = static_cast<std::int32_t>(entries.size());
    change.add = add;
    return Host::call<Requests::ChangeSelection>(&change);
}

}  // namespace

bool Drawing::loadSelection()
{
    // The host is read only when no list is held. An empty host selection leaves selection null,
    // so the next call asks the host again.
    if (!selection) {
        if (!activate()) {
            return false;
        }
        API::SelectionInfo info;
        info.onlyEditable = false;
        info.ignorePartial = true;
        GSPtr entries = nullptr;
        const std::int32_t code = Host::call<Requests::GetSelection>(&info, &entries);
        if (code == 0) {
            marqueeSelection = isMarqueeKind(info.kind);
            // The host answers a block of info.count neighbour records.
            const auto* neighbours = reinterpret_cast<const API::Neighbour*>(entries);
            if (info.count > 0 && neighbours != nullptr) {
                auto list = std::make_unique<ElementLinkList>(static_cast<std::size_t>(info.count));
                for (std::int32_t index = 0; index < info.count; ++index) {
                    list->append(ElementLink(neighbours[index], this));
                }
                // The last entry is also copied into lastSelected, which getSelectedElement uses
                // when asked for a null type.
                selection = std::move(list);
                *lastSelected = *selection->back();
            }
        }
        // Both host buffers are disposed whether or not the call succeeded or any entries were
        // read.
        if (entries != nullptr) {
            BMKillPtr(&entries);
        }
        if (info.marqueeCoords != nullptr) {
            BMKillHandle(&info.marqueeCoords);
        }
    }
    return selection && !selection->empty();
}

const ElementLinkList* Drawing::getSelectedLinks()
{
    loadSelection();
    return selection.get();
}

bool Drawing::hasSelection()
{
    return loadSelection();
}

bool Drawing::findInSelection(const ElementLink& link, ElementLink& entry)
{
    if (!loadSelection()) {
        return false;
    }
    // The index is built once per held list and reset by dropSelection.
    if (!selectionIndexed) {
        indexSelection();
    }
    // Same answer as a scan for the first equal entry: a link with a Guid
    // equals only entries with that Guid, one without only entries without.
    std::size_t position = selection->size();
    if (link.hasGuid()) {
        const auto found = selectionIndex.find(link.getGuid());
        if (found != selectionIndex.end()) {
            position = found->second;
        }
    } else {
        for (const std::size_t candidate : selectionWithoutGuid) {
            if (*(*selection)[candidate] == link) {
                position = candidate;
                break;
            }
        }
    }
    // position is still size() when no entry matched.
    if (position >= selection->size()) {
        return false;
    }
    entry = *(*selection)[position];
    return true;
}

void Drawing::indexSelection()
{
    // try_emplace keeps only the first position of a repeated Guid, matching a first-match scan.
    // Null entries go into neither container.
    selectionIndex.clear();
    selectionWithoutGuid.clear();
    selectionIndex.reserve(selection->size());
    for (std::size_t position = 0; position < selection->size(); ++position) {
        const ElementLink* entry = (*selection)[position];
        if (entry == nullptr) {
            continue;
        }
        if (entry->hasGuid()) {
            selectionIndex.try_emplace(entry->getGuid(), position);
        } else {
            selectionWithoutGuid.push_back(position);
        }
    }
    selectionIndexed = true;
}

// Every selection change calls this so that the next read asks the host again.
void Drawing::dropSelection()
{
    selection.reset();
    selectionIndex.clear();
    selectionWithoutGuid.clear();
    selectionIndexed = false;
}

bool Drawing::appendSelectedLinks(ElementLinkList& list)
{
    if (!loadSelection()) {
        return false;
    }
    // prepareLink may switch databases, never the held list.
    bool appended = false;
    // Each entry is copied so that prepareLink cannot change the held list. Only copies that
    // prepareLink accepts are appended.
    for (const ElementLink* entry : *selection) {
        if (entry == nullptr) {
            continue;
        }
        ElementLink copy(*entry);
        if (prepareLink(true, copy)) {
            list.append(copy);
            appended = true;
        }
    }
    return appended;
}

Element* Drawing::getSelectedElement(const element_id& type, bool useThisDrawing)
{
    if (!loadSelection()) {
        return nullptr;
    }
    ElementLink link;
    // A null type takes the last selected link. Otherwise the scan runs from the back and takes
    // the newest entry with that element id.
    if (type.isNull()) {
        link = *lastSelected;
    } else {
        for (auto entry = selection->rbegin(); entry != selection->rend(); ++entry) {
            if (*entry != nullptr && (*entry)->getElementId() == type) {
                link = **entry;
                break;
            }
        }
    }
    // A link without a Guid, such as when no entry matched, answers null.
    if (!link.hasGuid()) {
        return nullptr;
    }
    // Unless useThisDrawing is set, the element is read from the database that prepareLink
    // resolves. If that fails, it is read from this drawing.
    if (!useThisDrawing && prepareLink(true, link)) {
        if (Drawing* database = link.getDatabase()) {
            return database->getElement(link);
        }
    }
    return getElement(link);
}

void Drawing::changeSelection(ElementLinkList& list, bool sectionElements, bool add, bool recordError)
{
    // In a cut plane the list is run through resolveProxies, so the caller's list may change.
    if (isCutPlane()) {
        list.resolveProxies(*this);
    }
    if (!activate()) {
        return;
    }
    // The cache is dropped before sending, so a failed request still forces a re-read.
    dropSelection();
    const std::int32_t code = sendSelection(list.toNeigArray(sectionElements), add);
    // Only the add overloads pass recordError true; removals leave lastError as it was.
    if (recordError) {
        lastError = code;
    }
}

void Drawing::select(ElementLinkList& list)
{
    if (isCutPlane()) {
        list.resolveProxies(*this);
    }
    if (!activate()) {
        return;
    }
    // select replaces the whole host selection: everything is deselected first, and an empty list
    // leaves nothing selected.
    Host::call<Requests::DeselectAll>();
    dropSelection();
    if (list.empty()) {
        return;
    }
    lastError = sendSelection(list.toNeigArray(isCutPlane()), true);
    // Held only when the host took it: otherwise the host's selection is
    // unknown and must be read again.
    if (lastError == 0) {
        selection.reset(list.clone());
    }
}

void Drawing::select(const ElementLinkList& list)
{
    // The const overloads work on a clone because resolveProxies and changeSelection take the list
    // by non-const reference.
    std::unique_ptr<ElementLinkList> copy(list.clone());
    if (copy) {
        select(*copy);
    }
}

void Drawing::addToSelection(const ElementLink& link)
{
    // Both non-const add overloads pass true for sectionElements. The const add and the list
    // removals pass isCutPlane().
    ElementLinkList list(1);
    list.append(link);
    changeSelection(list, true, true, true);
}

void Drawing::addToSelection(ElementLinkList& list)
{
    changeSelection(list, true, true, true);
}

void Drawing::addToSelection(const ElementLinkList& list)
{
    std::unique_ptr<ElementLinkList> copy(list.clone());
    if (copy) {
        changeSelection(*copy, isCutPlane(), true, true);
    }
}

void Drawing::removeFromSelection(const ElementLink& link)
{
    if (!activate()) {
        return;
    }
    dropSelection();
    // Removing a single link neither resolves proxies nor records lastError.
    sendSelection({link.getNeig()}, false);
}

void Drawing::removeFromSelection(ElementLinkList& list)
{
    changeSelection(list, isCutPlane(), false, false);
}

void Drawing::removeFromSelection(const ElementLinkList& list)
{
    std::unique_ptr<ElementLinkList> copy(list.clone());
    if (copy) {
        changeSelection(*copy, isCutPlane(), false, false);
    }
}

void Drawing::deselectAll()
{
    if (!activate()) {
        return;
    }
    // The host deselects everything and the cache is dropped, so the next read asks the host
    // again.
    Host::call<Requests::DeselectAll>();
    dropSelection();
}

}  // namespace orvanta
