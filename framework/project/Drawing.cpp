/*
 * Drawing carries element traffic between a project database and the host. It reads elements by
 * link, optionally through a filter, builds Element objects through ElementRegistry and loads
 * their memo parts. It writes elements, memos and user data back to the host. Almost every host
 * request is preceded by activate(), which fails without a project and otherwise asks the project
 * to activate this drawing. Several methods keep the host's last result code in lastError.
 * prepareLink rewrites section-element links so that they point at the element they represent.
 */
#include "project/Drawing.h"

#include "host/api/ElementRecords.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "attributes/Layer.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/PropertyMemo.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"
#include "project/DrawingFilter.h"
#include "project/ElementIterator.h"
#include "attributes/ElementLinkList.h"
#include "project/ElementRegistry.h"
#include "project/MemoLoading.h"
#include "project/Plan.h"
#include "project/Project.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace orvanta {

// Global switch for loadAllMemoParts: true loads the full memo once through loadMemo, false calls
// the element's own loadAllMemoParts.
bool deferMemoLoading = true;

namespace {

// NoUserData counts as success, so an element without user data is not an error when reading or
// clearing it.
bool userDataSucceeded(std::int32_t code)
{
    return code == 0 || code == NoUserData;
}

// Commits the memo of kind M that element carries (as-default clear, all =
// created); true when it carries none.
template <class M>
bool commitMemo(Element& element, bool created)
{
    // An element that is not an M has nothing to commit and counts as success.
    auto* memo = dynamic_cast<M*>(&element);
    return memo == nullptr || memo->commit(false, created);
}

// Disposes a host memo made by an element or by getMemo.
struct MemoDisposer {
    // Routes through disposeMemo, which frees the memo's host-owned parts before deleting the
    // struct.
    void operator()(API::ElementMemo* memo) const { Drawing::disposeMemo(memo); }
};
using MemoPointer = std::unique_ptr<API::ElementMemo, MemoDisposer>;

// Room for a get request's answer. The request reads only the header and
// writes the whole record when it succeeds, so only the header is set here
// rather than 15 KB the answer overwrites. After a failed request the record
// is not read.
class AnswerRecord {
public:
    AnswerRecord() : record(std::launder(reinterpret_cast<API::Element*>(bytes))) { record->header = {}; }
    // record points into this object's own bytes, so copying is deleted to keep a copy from
    // pointing at another object's storage.
    AnswerRecord(const AnswerRecord&) = delete;
    AnswerRecord& operator=(const AnswerRecord&) = delete;

    API::Element& operator*() const { return *record; }
    API::Element* operator->() const { return record; }
    API::Element* get() const { return record; }

private:
    // A byte array makes the record, a plain aggregate, without setting it.
    alignas(API::Element) std::byte bytes[sizeof(API::Element)];
    API::Element* record;
};

}  // namespace

// lastSelected starts as an empty link, so it is never null.
Drawing::Drawing(Project* project, const Guid& guid)
    : project(project), guid(guid), lastSelected(std::make_unique<ElementLink>())
{
}

Drawing::~Drawing() = default;

// Both ports are bases of Drawing, so the upcast is implicit and a null drawing stays null.
DrawingLinkPort* DrawingLinkPort::of(Drawing* drawing)
{
    return drawing;
}

DrawingPort* DrawingPort::of(Drawing* drawing)
{
    return drawing;
}

void Drawing::reset()
{
    // Only the selection is dropped; project and guid stay as constructed.
    dropSelection();
}

DatabaseLink Drawing::getDatabaseLink() const
{
    // Pairs the subclass's window type with this drawing's Guid.
    return DatabaseLink(getWindowType(), guid, 0);
}

Library* Drawing::getLibrary() const
{
    return project != nullptr ? project->getLibrary() : nullptr;
}

Specification* Drawing::getSpecification() const
{
    return project != nullptr ? project->getSpecification() : nullptr;
}

bool Drawing::isCutPlane() const
{
    const std::int32_t type = getWindowType();
    // Only sections and elevations answer true; every other window type answers false.
    return type == DatabaseLink::Section || type == DatabaseLink::Elevation;
}

bool Drawing::activate()
{
    // Fails without a project; otherwise the project decides whether this drawing can be
    // activated.
    return project != nullptr && project->activateDrawing(this);
}

// ---- Element input ----------------------------------------------------------

Element* Drawing::getElement(const ElementLink& link)
{
    // Works on a copy so prepareLink cannot change the caller's link.
    ElementLink copy(link);
    // No section resolving here, so a section element stays itself; a link without a Guid skips
    // the any-database lookup.
    if (prepareLink(false, copy) && copy.hasGuid()) {
        AnswerRecord record;
        record->header.guid = Host::toGuidRecord(copy.getGuid());
        if (Host::call<Requests::GetElementAnyDatabase>(record.get()) == 0) {
            // The prepared copy names the given link's database, or this
            // drawing when the link named none, so that a later store changes
            // the element in place instead of creating a copy.
            ElementLink fresh(record->header, copy.getDatabase());
            ElementLink entry;
            // The selection entry's neig part is copied only when it names the same element, so
            // selection state carries over.
            if (findInSelection(link, entry) && entry.getGuid() == fresh.getGuid()) {
                fresh.copyNeigPart(entry);
            }
            // A null element means no creator accepted the record, and control then falls back to
            // loadElement.
            std::unique_ptr<Element> element(ElementRegistry::makeElement(*record, fresh, nullptr));
            if (element) {
                loadAllMemoParts(*element);
                return element.release();
            }
        }
    }
    // Reached when the link has no Guid, preparation fails, the any-database get fails or no
    // element is made.
    return loadElement(link, nullptr);
}

Element* Drawing::loadElement(const ElementLink& link, const Filter* filter)
{
    // Checks run from the cheapest to the full read: selection, link preparation, type, host-side
    // test, user data, and only then the full get.
    if (!activate()) {
        return nullptr;
    }
    ElementLink copy(link);
    ElementLink entry;
    const bool selected = findInSelection(copy, entry);
    if (filter != nullptr && filter->selectedOnly) {
        if (!selected) {
            return nullptr;
        }
        // With selectedOnly, the selection entry replaces the given link, so the stored selection
        // state is what gets read.
        copy = entry;
    }
    // A filter turns on section resolving, so a section element is read as the plan element it
    // represents.
    if (!prepareLink(filter != nullptr, copy)) {
        return nullptr;
    }
    if (filter != nullptr && !filter->matchesType(copy.getElementId())) {
        return nullptr;
    }
    AnswerRecord record;
    record->header.guid = Host::toGuidRecord(copy.getGuid());
    record->header.typeId = copy.getElementId().type;
    if (filter != nullptr) {
        if (!filter->passesHostTest(copy)) {
            return nullptr;
        }
        // The user data is read only to see whether any exists and is freed at once.
        if (filter->userDataOnly) {
            API::ElementHeader header = copy.getElemHead();
            API::ElementUserData data;
            Host::call<Requests::GetElementUserData>(&header, &data);
            if (data.dataHdl == nullptr) {
                return nullptr;
            }
            BMKillHandle(&data.dataHdl);
        }
    }
    // Any nonzero host code rejects the element.
    if (Host::call<Requests::GetElement>(record.get()) != 0) {
        return nullptr;
    }
    // The header the host returned replaces the prepared link, bringing it up to the element's
    // current state.
    copy = record->header;
    if (selected && entry.getGuid() == copy.getGuid()) {
        copy.copyNeigPart(entry);
    }
    std::unique_ptr<Element> element(ElementRegistry::makeElement(*record, copy, nullptr));
    // The filter's final accept sees the built element; a rejected element is deleted by the
    // unique_ptr.
    if (!element || (filter != nullptr && !filter->accept(*element))) {
        return nullptr;
    }
    loadAllMemoParts(*element);
    return element.release();
}

void Drawing::loadAllMemoParts(Element& element)
{
    if (!deferMemoLoading) {
        element.loadAllMemoParts();
        return;
    }
    // During bulk loading, nothing is loaded here.
    if (Element::isBulkLoading()) {
        return;
    }
    ElementMemoStore* store = nullptr;
    // loadMemo may set store; the store is deleted whether loadMemo returns or throws.
    try {
        element.loadMemo(FullMemoMask, store);
    } catch (...) {
        delete store;
        throw;
    }
    delete store;
}

bool Drawing::prepareLink(bool resolveSectionElement, ElementLink& link)
{
    // A link that names no database is taken as one of this drawing.
    if (!link.getDatabaseLink().isDefined()) {
        link.setDatabase(this);
    }
    // Ordinary elements only get their view fields cleared, and the project is asked to activate
    // the link's own database for later requests.
    if (link.getElementId().type != ElementLink::SectionElementType) {
        if (project != nullptr) {
            project->activateDrawing(link.getDatabase());
        }
        link.setViewElementId(element_id());
        link.setViewDatabase(nullptr);
        return true;
    }

    if (!activate()) {
        return false;
    }
    API::Element record;
    record.header.typeId = ElementLink::SectionElementType;
    record.header.guid = Host::toGuidRecord(link.getGuid());
    // Reads the section element itself to learn which element it represents.
    if (Host::call<Requests::GetElement>(&record) != 0) {
        return false;
    }
    const Guid sectionGuid = link.getGuid();
    const Guid representedGuid = Host::toGuid(record.sectionElement.parentGuid);
    const auto representedType = static_cast<std::uint8_t>(record.sectionElement.parentTypeId);
    // Without resolving, the link keeps its own Guid and database, while its view fields carry the
    // represented element's type and Guid.
    if (!resolveSectionElement) {
        link.setViewElementId(element_id(representedType, 0));
        link.setViewGuid(representedGuid);
        link.setViewDatabase(nullptr);
        return true;
    }

    // Here the link is reversed: it names the plan element, and its view fields keep the section
    // element in this drawing. project is non-null here because activate() succeeded.
    Plan* plan = project->getPlan();
    if (plan == nullptr) {
        return false;
    }
    // Fills the link from the plan first; the setters below then overwrite its ids, Guids and
    // databases.
    plan->getElementHead(representedGuid, &link);
    link.setViewElementId(element_id(ElementLink::SectionElementType, 0));
    link.setViewDatabase(this);
    link.setElementId(element_id(representedType, 0));
    link.setViewGuid(sectionGuid);
    link.setGuid(representedGuid, plan);
    link.setDatabase(plan);
    // Leaves the plan active, since the element will now be read from there.
    project->activateDrawing(plan);
    return true;
}

// ---- Memo and user data -------------------------------------------------------

API::ElementMemo* Drawing::getMemo(const ElementLink& link, std::uint64_t mask)
{
    if (!activate()) {
        return nullptr;
    }
    // Held in a MemoPointer so that a failed request disposes of it.
    MemoPointer memo(new API::ElementMemo());
    API::ElementMemoRequest memoRequest;
    memoRequest.guid = Host::toGuidRecord(link.getGuid());
    // A mask of 0 asks for every memo part.
    memoRequest.mask = mask != 0 ? mask : FullMemoMask;
    lastError = Host::call<Requests::GetElementMemo>(&memoRequest, memo.get());
    if (lastError != 0) {
        return nullptr;
    }
    // The caller owns the memo and must free it with disposeMemo.
    return memo.release();
}

void Drawing::disposeMemo(API::ElementMemo* memo)
{
    if (memo != nullptr) {
        API::disposeElementMemo(memo);
        delete memo;
    }
}

MemoryBlock* Drawing::getUserData(const ElementLink& link, std::int32_t* flagsOut, std::int32_t* versionOut,
                                  std::int32_t* platformOut)
{
    if (!activate()) {
        return nullptr;
    }
    API::ElementHeader header = link.getElemHead();
    API::ElementUserData data;
    const std::int32_t code = Host::call<Requests::GetElementUserData>(&header, &data);
    std::unique_ptr<MemoryBlock> block;
    // Success includes NoUserData, so the caller gets a block then as well; on failure any
    // returned handle is freed and null is answered.
    if (userDataSucceeded(code)) {
        block = std::make_unique<MemoryBlock>();
        block->adopt(data.dataHdl);
    } else if (data.dataHdl != nullptr) {
        BMKillHandle(&data.dataHdl);
    }
    // The out values are written even on failure, from whatever the data record holds.
    if (flagsOut != nullptr) {
        *flagsOut = static_cast<std::int32_t>(data.flags);
    }
    if (versionOut != nullptr) {
        *versionOut = data.dataVersion;
    }
    if (platformOut != nullptr) {
        *platformOut = data.platformSign;
    }
    return block.release();
}

bool Drawing::setUserData(const ElementLink& link, const MemoryBlock* block, bool writeEmpty, std::int32_t flags,
                          std::int16_t version, std::int16_t platform)
{
    // A link without Guid names the default element of its type, which needs
    // no current database.
    if (link.hasGuid() && !activate()) {
        return false;
    }
    API::ElementHeader header = link.getElemHead();
    // There is nothing to write when the block is null, or empty without writeEmpty; for example,
    // a 0-byte block with writeEmpty false sends no data record, which clears the user data.
    const bool write = block != nullptr && (writeEmpty || block->getSize() > 0);
    if (!write) {
        lastError = Host::call<Requests::SetElementUserData>(&header, nullptr);
        return userDataSucceeded(lastError);
    }
    API::ElementUserData data;
    data.dataVersion = version;
    data.platformSign = static_cast<std::uint16_t>(platform);
    data.flags = static_cast<std::uint32_t>(flags);
    // An empty block still goes out as a (0-byte) handle: no handle would
    // delete the user data.
    GSHandle empty = nullptr;
    if (block->getSize() > 0) {
        // The block keeps its own handle; only the 0-byte handle made here is freed after the
        // call.
        data.dataHdl = block->getHandle();
    } else {
        empty = allocateHandle(0);
        data.dataHdl = empty;
    }
    lastError = Host::call<Requests::SetElementUserData>(&header, &data);
    if (empty != nullptr) {
        disposeHandle(empty);
    }
    return userDataSucceeded(lastError);
}

bool Drawing::writeUserData(Element& element)
{
    // Unchanged user data is not written and counts as success.
    if (!element.isUserDataChanged()) {
        return true;
    }
    const std::unique_ptr<MemoryBlock> block = element.getUserData();
    const bool written =
        setUserData(element.getLink(), block.get(), false, static_cast<std::int32_t>(element.getUserDataFlags()),
                    static_cast<std::int16_t>(element.getUserDataVersion()),
                    static_cast<std::int16_t>(element.getUserDataPlatform()));
    if (written) {
        // The changed flag stays set after a failure, so a later store tries again.
        element.setUserDataChanged(false);
    }
    return written;
}

// ---- Element output -----------------------------------------------------------

bool Drawing::storeElement(Element& element, bool asNew, bool withMemo)
{
    if (!activate()) {
        return false;
    }
    // A store runs in order: build the host record, choose create or change, attach the memo, send
    // it, adopt the returned header and Guid, then write user data, classifications and
    // properties.
    std::unique_ptr<API::Element> record = element.makeHostElement();
    if (!record) {
        return false;
    }
    // Creates when asked to, when the record has no valid Guid, or when the element's link names
    // another database; for example, an element read from the plan and stored into a section
    // drawing is created there as a new element.
    const bool created = asNew || !Host::toGuid(record->header.guid).isValid() ||
                         !getDatabaseLink().isSameDatabase(element.getLink().getDatabaseLink());
    if (created) {
        // A new element always gets its memo and its user data.
        withMemo = true;
        element.setUserDataChanged(true);
    }
    MemoPointer memo;
    std::uint64_t memoMask = 0;
    if (withMemo) {
        memo.reset(element.makeHostMemo(memoMask));
        if (memo) {
            // Replaces the info string that makeHostMemo set with the element's ID, deleting the
            // old one.
            delete memo->elemInfoString;
            memo->elemInfoString = nullptr;
            memo->elemInfoString = new GS::UniString(element.getElementID().toUniString());
        } else if (record->header.hasMemo) {
            return false;
        }
    }
    if (created) {
        lastError = Host::call<Requests::CreateElement>(record.get(), memo.get());
    } else {
        // Every field is taken: one all-ones record made once serves every
        // store, rather than two fills of a whole record per store.
        static const API::Element allFields = [] {
            API::Element mask;
            std::memset(static_cast<void*>(&mask), 0xFF, sizeof mask);
            return mask;
        }();
        API::ElementChange change;
        change.mask = &allFields;
        change.memo = memo.get();
        // The mask from makeHostMemo limits which memo parts change; without a memo it is 0.
        change.memoMask = memo ? memoMask : 0;
        change.withMemo = true;
        lastError = Host::call<Requests::ChangeElement>(record.get(), &change);
    }
    if (lastError != 0) {
        return false;
    }

    // The host wrote the stored header back into record; copying it gives the element its current,
    // possibly new, Guid.
    element.editHostRecord().header = record->header;
    ElementLink stored(element.getLink());
    // The link is rebased on this drawing, so a newly created element now names its new Guid here.
    stored.setGuid(Host::toGuid(record->header.guid), this);
    stored.setDatabase(this);
    element.assignLink(stored);

    // All three writes run even after an earlier failure, and the result is true only when each
    // one succeeded.
    bool succeeded = writeUserData(element);
    succeeded = commitClassifications(element, created) && succeeded;
    succeeded = commitProperties(element, created) && succeeded;
    return succeeded;
}

bool Drawing::commitClassifications(Element& element, bool created)
{
    return commitMemo<ClassificationMemo>(element, created);
}

bool Drawing::commitProperties(Element& element, bool created)
{
    return commitMemo<PropertyMemo>(element, created);
}

// ---- Headers and links --------------------------------------------------------

bool Drawing::getElementHead(const Guid& elementGuid, ElementLink* linkOut, Layer* layerOut, Storey** storeyOut)
{
    if (!activate()) {
        return false;
    }
    API::ElementHeader header;
    header.guid = Host::toGuidRecord(elementGuid);
    lastError = Host::call<Requests::GetElementHeader>(&header);
    // A failed lookup still fills every out: an empty link, layer index 0 and no storey.
    const bool found = lastError == 0;
    if (linkOut != nullptr) {
        *linkOut = found ? ElementLink(header, this) : ElementLink();
    }
    if (layerOut != nullptr) {
        const auto index = static_cast<std::int16_t>(found ? header.layerIndex : 0);
        *layerOut = Layer(AttributeLink(index, AttributeType::Layer, getSpecification()));
    }
    if (storeyOut != nullptr) {
        *storeyOut = nullptr;
        const std::int32_t window = getWindowType();
        // Only floor plan and 3D model drawings look up a storey; other drawings answer null.
        if (found && (window == DatabaseLink::FloorPlan || window == DatabaseLink::Model3D) && project != nullptr &&
            project->getPlan() != nullptr) {
            *storeyOut = project->getPlan()->findStorey(header.floorIndex);
        }
    }
    return found;
}

bool Drawing::refreshLink(ElementLink& link, API::ElementHeader* headerOut)
{
    if (!activate()) {
        return false;
    }
    AnswerRecord record;
    record->header.guid = Host::toGuidRecord(link.getGuid());
    record->header.typeId = link.getElementId().type;
    lastError = Host::call<Requests::GetElement>(record.get());
    if (lastError != 0) {
        return false;
    }
    // The link is rebuilt from the fresh header and bound to this drawing.
    link = ElementLink(record->header, this);
    if (headerOut != nullptr) {
        *headerOut = record->header;
    }
    return true;
}

std::int32_t Drawing::appendLinkedElements(const ElementLink& link, ElementLinkList& list)
{
    if (!activate()) {
        return 0;
    }
    API::GuidRecord source = Host::toGuidRecord(link.getGuid());
    GSHandle targets = nullptr;
    lastError = Host::call<Requests::GetElementLinks>(&source, &targets);
    std::int32_t appended = 0;
    if (lastError == 0 && targets != nullptr) {
        // As with the database lists, byte size over GuidRecord size gives the number of linked
        // Guids.
        const std::size_t count = static_cast<std::size_t>(BMGetHandleSize(targets)) / sizeof(API::GuidRecord);
        const auto* guids = reinterpret_cast<const API::GuidRecord*>(*targets);
        list.reserve(list.size() + count);
        for (std::size_t index = 0; index < count; ++index) {
            ElementLink target(Host::toGuid(guids[index]), this);
            // Entries that yield no Guid are skipped and not counted.
            if (target.hasGuid()) {
                list.append(target);
                ++appended;
            }
        }
    }
    if (targets != nullptr) {
        // The handle is freed even when the request failed.
        BMKillHandle(&targets);
    }
    return appended;
}

// ---- Element creators -----------------------------------------------------------

void Drawing::initCreators(bool skipFrameworkElements)
{
    // These are static and forward to ElementRegistry, so one creator table serves every drawing.
    ElementRegistry::initCreators(skipFrameworkElements);
}

void Drawing::clearCreators()
{
    ElementRegistry::clearCreators();
}

bool Drawing::hasCreators()
{
    return ElementRegistry::hasCreators();
}

Element* Drawing::makeElement(const API::Element& record, ElementLink& link, ElementMemoStore* store)
{
    return ElementRegistry::makeElement(record, link, store);
}

// Declared with the link lists; defined here, as it walks a drawing.
void ElementLinkList::resolveProxies(Drawing& drawing)
{
    // Only the links are needed, so the walk stores nothing back.
    Drawing::iterator it;
    drawing.begin(it, false, Drawing::Filter());
    // For each element shown as a section element, the first link with the same Guid takes that
    // section as its view.
    for (; !it.isEnd(); ++it) {
        const ElementLink& shown = it->getLink();
        if (shown.getViewElementId().type != ElementLink::SectionElementType) {
            continue;
        }
        // Only the first matching link is updated; later links with the same Guid keep their view
        // fields.
        for (ElementLink* link : *this) {
            if (link != nullptr && link->getGuid() == shown.getGuid()) {
                link->setViewDatabase(&drawing);
                link->setViewGuid(shown.getViewGuid());
                link->setViewElementId(element_id(ElementLink::SectionElementType, 0));
                break;
            }
        }
    }
}

}  // namespace orvanta
