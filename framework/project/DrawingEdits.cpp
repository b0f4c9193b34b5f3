// Element changes by field mask, header changes, edits (drag, rotate ...),
// deleting elements, the host's element tools (lock, unlock, group ...),
// observation, pairs and two single-element host requests.

#include "host/api/EditRecords.h"
#include "host/api/ElementRecords.h"
#include "attributes/Layer.h"
#include "attributes/Storey.h"
#include "elements/Element.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "project/ElementEdit.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"

#include <cstring>
#include <memory>
#include <vector>

namespace orvanta {

namespace {

// The host carries out edits of the 3D window in the floor plan.
constexpr std::int32_t Model3DWindowType = 4;

// Builds the host's view of guids without copying them: the list points into the vector's storage,
// so the vector must outlive the request. An empty vector gives a null pointer and a count of 0.
API::GuidList toGuidList(const std::vector<API::GuidRecord>& guids)
{
    API::GuidList list;
    list.guids = guids.empty() ? nullptr : guids.data();
    list.count = static_cast<std::int32_t>(guids.size());
    return list;
}

// Lets a unique_ptr free a memo through disposeMemo, so its handles are released on every early
// return in changeElement.
struct MemoDisposer {
    void operator()(API::ElementMemo* memo) const { Drawing::disposeMemo(memo); }
};
using MemoPointer = std::unique_ptr<API::ElementMemo, MemoDisposer>;

// Marks one field of a change mask.
template <typename Field>
void markField(Field& field)
{
    // Every byte of the field is set to 0xFF, which marks it as one to write. Fields left zero in
    // a value-initialised mask record are not marked.
    std::memset(static_cast<void*>(&field), 0xFF, sizeof field);
}

// Sends one edit request for count elements; answers the host's code.
std::int32_t sendEdit(const API::Neighbour* items, std::size_t count, const ElementEdit& edit)
{
    // The list and record are locals that only live for this one call. items may hold several
    // neighbours, so one request covers the whole batch.
    API::NeighbourList list;
    list.items = items;
    list.count = static_cast<std::int32_t>(count);
    API::EditRecord record = edit.getRecord();
    return Host::call<Requests::EditElements>(&list, &record);
}

// Sends one pair or pair-removal request per entry; every entry is tried.
bool sendPairs(Requests::Choice<const API::ElementPair*> request, const ElementLink& link, const ElementLinkList& list)
{
    // Null entries are skipped. The call comes before && succeeded, so each entry is still sent
    // after a failure: with three entries where the second fails, all three are sent and the
    // answer is false. No drawing is activated here and the last error is not recorded.
    bool succeeded = true;
    for (const ElementLink* entry : list) {
        if (entry == nullptr)
            continue;
        API::ElementPair pair;
        pair.first = Host::toGuidRecord(link.getGuid());
        pair.second = Host::toGuidRecord(entry->getGuid());
        succeeded = Host::call(request, &pair) == API::NoError && succeeded;
    }
    return succeeded;
}

}  // namespace

bool Drawing::changeElement(Element& element, const Element* source, const Element* mask)
{
    // The host changes elements only in its current database, so nothing is built until this
    // drawing is current.
    if (!activate())
        return false;
    const Element& from = source != nullptr ? *source : element;
    std::unique_ptr<API::Element> record = from.makeHostElement();
    if (!record)
        return false;
    // makeHostMemo fills memoMask, and that value is sent with the memo as its part mask.
    std::uint64_t memoMask = 0;
    MemoPointer memo(from.makeHostMemo(memoMask));
    // A record that declares a memo cannot be changed without one, so a failed memo build ends the
    // change before any request.
    if (record->header.hasMemo && !memo)
        return false;
    std::unique_ptr<API::Element> maskRecord;
    if (mask != nullptr) {
        maskRecord = mask->makeHostElement();
        if (!maskRecord)
            return false;
    } else {
        // With no mask element, every byte is 0xFF, so every field of the record is written.
        maskRecord = std::make_unique<API::Element>();
        std::memset(static_cast<void*>(maskRecord.get()), 0xFF, sizeof(API::Element));
    }
    if (memo) {
        // The element-info text of the memo is replaced with the changed element's id; the old
        // string is deleted first.
        delete memo->elemInfoString;
        memo->elemInfoString = new GS::UniString(element.getElementID().toUniString());
    }
    // The element changed is element itself: a source only lends its values
    // (it may be another placed element, or none at all).
    record->header.guid = Host::toGuidRecord(element.getGuid());
    API::ElementChange change;
    change.mask = maskRecord.get();
    change.memo = memo.get();
    // The memo mask and the memo flag are only set when a memo exists, so a record without one is
    // changed by field mask alone.
    change.memoMask = memo ? memoMask : 0;
    change.withMemo = memo != nullptr;
    setLastError(Host::call<Requests::ChangeElement>(record.get(), &change));
    const bool changed = getLastError() == API::NoError;
    // The header is taken from the record the host was given, so the element's record and link
    // follow what the call left in it.
    if (changed) {
        element.editHostRecord().header = record->header;
        element.assignLink(ElementLink(record->header, this));
    }
    // Pending transformations run only after a successful change; a refused change leaves them all
    // pending.
    if (!changed || element.getTransformCount() < 1)
        return changed;
    return applyTransforms(element);
}

bool Drawing::changeHeader(Element& element, const Layer* layer, const Storey* storey, const Guid* guid)
{
    // The database check comes before the no-values case, so an element of another database is
    // refused even when nothing would be written.
    if (!getDatabaseLink().isSameDatabase(element.getLink().getDatabaseLink()))
        return false;
    if (layer == nullptr && storey == nullptr && guid == nullptr)
        return true;
    if (!activate())
        return false;
    // Value-initialised, so only the fields marked below are written; everything else in the
    // record is left unchanged in the host.
    API::Element mask{};
    if (layer != nullptr) {
        // The element's own record takes the new values before the request, so a refusal leaves
        // them set there.
        element.setLayer(*layer);
        markField(mask.header.layerIndex);
    }
    if (storey != nullptr) {
        element.setStorey(*storey, true);
        markField(mask.header.floorIndex);
    }
    if (guid != nullptr) {
        element.editHostRecord().header.renovationFilterGuid = Host::toGuidRecord(*guid);
        markField(mask.header.renovationFilterGuid);
    }
    std::unique_ptr<API::Element> record = element.makeHostElement();
    if (!record)
        return false;
    API::ElementChange change;
    change.mask = &mask;
    setLastError(Host::call<Requests::ChangeElement>(record.get(), &change));
    if (getLastError() != API::NoError)
        return false;
    element.editHostRecord().header = record->header;
    // The link is rebuilt from the Guid, not from the header the host returned.
    element.assignLink(ElementLink(element.getGuid(), this));
    return true;
}

bool Drawing::applyTransform(ElementLink& link, const Transformation& transformation)
{
    // Only ElementEdit transformations have a host edit record to send; any other kind fails
    // without contacting the host.
    const auto* edit = dynamic_cast<const ElementEdit*>(&transformation);
    if (edit == nullptr)
        return false;
    Drawing* target = this;
    // The 3D window's edits are sent to the floor plan, which is activated instead of this
    // drawing; a missing plan fails.
    if (getWindowType() == Model3DWindowType)
        target = Host::get().getPlan();
    if (target == nullptr || !target->activate())
        return false;
    const API::Neighbour neighbour = link.getNeig(true, false);
    setLastError(sendEdit(&neighbour, 1, *edit));
    if (getLastError() != API::NoError)
        return false;
    // Even when the edit ran in the floor plan, the link is rebuilt in this drawing.
    link = ElementLink(link.getGuid(), this);
    return true;
}

bool Drawing::applyTransform(Element& element, const Transformation& transformation)
{
    // A copy of the link is moved into this drawing, so the element's own link is replaced only
    // after the edit succeeds.
    ElementLink moved(element.getLink());
    moved.setDatabase(this);
    if (!applyTransform(moved, transformation))
        return false;
    element.assignLink(moved);
    return true;
}

bool Drawing::applyTransforms(Element& element)
{
    ElementLink moved(element.getLink());
    moved.setDatabase(this);
    while (true) {
        // takeTransform removes the next pending transformation, and the unique_ptr deletes it
        // after use or on failure. With three pending where the second fails, the first is
        // applied, the second is deleted, the third stays pending and the element keeps its old
        // link.
        std::unique_ptr<Transformation> transformation(element.takeTransform());
        if (!transformation) {
            element.assignLink(moved);
            return true;
        }
        if (!applyTransform(moved, *transformation))
            return false;
    }
}

bool Drawing::applyTransform(const ElementLinkList& links, const Transformation& transformation)
{
    // An empty list succeeds without activating the drawing or contacting the host.
    if (links.empty())
        return true;
    const auto* edit = dynamic_cast<const ElementEdit*>(&transformation);
    if (edit == nullptr || !activate())
        return false;
    // All links go in one request, so the host answers once for the whole list.
    const std::vector<API::Neighbour> neighbours = links.toNeigArray(true);
    setLastError(sendEdit(neighbours.data(), neighbours.size(), *edit));
    return getLastError() == API::NoError;
}

bool Drawing::pairElements(const ElementLink& link, const ElementLinkList& list)
{
    return sendPairs(Requests::PairElements{}, link, list);
}

bool Drawing::pairElement(const ElementLink& link, const ElementLink& other)
{
    // The single element is wrapped in a one-entry list so it goes through the same loop and null
    // check as the list form.
    ElementLinkList list;
    list.append(other);
    return sendPairs(Requests::PairElements{}, link, list);
}

bool Drawing::unpairElements(const ElementLink& link, const ElementLinkList& list)
{
    return sendPairs(Requests::UnpairElements{}, link, list);
}

bool Drawing::unpairElement(const ElementLink& link, const ElementLink& other)
{
    ElementLinkList list;
    list.append(other);
    return sendPairs(Requests::UnpairElements{}, link, list);
}

bool Drawing::requestRPAS(const ElementLink& link)
{
    if (!activate())
        return false;
    // The header is taken from the link as it stands; the link is not refreshed first.
    API::ElementHeader header = link.getElemHead();
    setLastError(Host::call<Requests::ElementRequestRPAS>(&header));
    return getLastError() == API::NoError;
}

bool Drawing::requestDRWE(const ElementLinkList& list)
{
    if (!activate())
        return false;
    bool succeeded = true;
    for (const ElementLink* link : list) {
        if (link == nullptr)
            continue;
        API::ElementHeader header = link->getElemHead();
        // Each element is sent on its own and every one is tried; unlike most requests here, the
        // last error is not recorded.
        succeeded = Host::call<Requests::ElementRequestDRWE>(&header) == API::NoError && succeeded;
    }
    return succeeded;
}

bool Drawing::deleteElement(const ElementLink& link)
{
    if (!activate())
        return false;
    // The host's delete request takes a Guid list, so a single element goes as a list of one.
    const std::vector<API::GuidRecord> guids{Host::toGuidRecord(link.getGuid())};
    API::GuidList list = toGuidList(guids);
    setLastError(Host::call<Requests::DeleteElements>(&list));
    return getLastError() == API::NoError;
}

bool Drawing::deleteElements(ElementLinkList& links)
{
    if (!activate())
        return false;
    const std::vector<API::GuidRecord> guids = links.toGuidArray(false);
    API::GuidList list = toGuidList(guids);
    setLastError(Host::call<Requests::DeleteElements>(&list));
    return getLastError() == API::NoError;
}

bool Drawing::deleteElements(const ElementLinkList& links)
{
    // The host's refusal is reported, as for a list given directly.
    ElementLinkList copy(links);
    return deleteElements(copy);
}

bool Drawing::sendElementTool(Requests::ElementTool tool, const ElementLinkList& links)
{
    if (!activate())
        return false;
    const std::vector<API::GuidRecord> guids = links.toGuidArray(false);
    API::GuidList list = toGuidList(guids);
    // The tool request takes a second value, and 0 is passed for it on every tool.
    std::int32_t zero = 0;
    setLastError(Host::call(tool, &list, &zero));
    return getLastError() == API::NoError;
}

bool Drawing::groupElements(ElementLinkList& links)
{
    return sendElementTool(Requests::GroupElements{}, links);
}

bool Drawing::groupElements(const ElementLinkList& links)
{
    return sendElementTool(Requests::GroupElements{}, links);
}

bool Drawing::ungroupElements(const ElementLinkList& links)
{
    return sendElementTool(Requests::UngroupElements{}, links);
}

bool Drawing::lockElements(ElementLinkList& links)
{
    return sendElementTool(Requests::LockElements{}, links);
}

bool Drawing::lockElements(const ElementLinkList& links)
{
    return sendElementTool(Requests::LockElements{}, links);
}

bool Drawing::unlockElements(ElementLinkList& links)
{
    return sendElementTool(Requests::UnlockElements{}, links);
}

bool Drawing::unlockElements(const ElementLinkList& links)
{
    return sendElementTool(Requests::UnlockElements{}, links);
}

bool Drawing::applyTool(std::int32_t code, const ElementLinkList& links)
{
    // code is compared with the selectors of the four drawing-order tools, and only a match is
    // turned into a request.
    switch (static_cast<API::Selector>(code)) {
    case Requests::BringToFront::selector:
        return sendElementTool(Requests::BringToFront{}, links);
    case Requests::BringForward::selector:
        return sendElementTool(Requests::BringForward{}, links);
    case Requests::SendToBack::selector:
        return sendElementTool(Requests::SendToBack{}, links);
    case Requests::SendBackward::selector:
        return sendElementTool(Requests::SendBackward{}, links);
    default:
        // Not a drawing-order tool: nothing is sent.
        setLastError(API::ErrBadParameters);
        return false;
    }
}

bool Drawing::rewriteLayer(const ElementLink& link)
{
    if (!activate())
        return false;
    // Only the header is filled in, from the link, with its layer index taken from the link as
    // well.
    API::Element record{};
    record.header = link.getElemHead();
    record.header.layerIndex = link.getLayerIndex();
    API::Element mask{};
    // Only the layer index is marked, so the host changes nothing but the element's layer.
    std::memset(&mask.header.layerIndex, 0xFF, sizeof mask.header.layerIndex);
    API::ElementChange change;
    change.mask = &mask;
    setLastError(Host::call<Requests::ChangeElement>(&record, &change));
    return getLastError() == API::NoError;
}

bool Drawing::setObserved(const ElementLink& link, bool on)
{
    // No drawing is activated and the last error is not recorded.
    API::GuidRecord guid = Host::toGuidRecord(link.getGuid());
    bool attach = on;
    const std::int32_t code = Host::call<Requests::ObserveElement>(&guid, &attach);
    // Each benign code counts only for its own direction: with on false, ErrAlreadyObserved still
    // gives false, and with on true, ErrNotObserved does.
    return code == API::NoError || code == (on ? API::ErrAlreadyObserved : API::ErrNotObserved);
}

}  // namespace orvanta
