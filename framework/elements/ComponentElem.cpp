/*
 * Implements the base for elements that place a library part. It keeps a ComponentLink, resolves
 * it lazily to a cached ComponentSource, and moves the parameter and gable memo parts between the
 * element and the host. Loading goes through loadMemo, which adds to the requested mask any part
 * that is unloaded or invalid. It then reads from a given store, from the drawing's memo, or from
 * the part's defaults. makeHostMemo goes the other way: it stores both parts into a fresh store
 * and reports through mask which parts it holds. setComponent drops the cached source and 3D model
 * before reloading, so later lookups see the new part.
 */
#include "elements/ComponentElem.h"
#include "elements/DrawingPort.h"

#include "host/api/LibraryRecords.h"

#include "host/api/ElementRecords.h"
#include "host/api/PrimitiveRecords.h"
#include "elements/ComponentSource.h"
#include "elements/ElementMemoStore.h"
#include "elements/LibraryPort.h"
#include "elements/PrimitiveCollector.h"
#include "runtime/Host.h"
#include "parameters/ParameterListPopulator.h"

namespace orvanta {

namespace {

// These are the memo bits of the two parts this class adds; loadMemo and makeHostMemo test and set
// these.
constexpr std::uint64_t gablesBit = GableMemo::MemoMask;
constexpr std::uint64_t parametersBit = ParameterMemo::PartMask;

// Host calls answer an error code, and only API::NoError counts as success.
bool succeeded(std::int32_t result)
{
    return result == API::NoError;
}

/// The library-part index a record names: placed parts keep it in the part
/// of the record that belongs to their type.
std::int32_t partIndexOf(const API::Element& record, std::int32_t type)
{
    // Windows, doors and skylights read the opening part, zones read the stamp index, and every
    // other type reads the object part; for example, a door record answers
    // record.opening.libraryPartIndex.
    switch (type) {
    case API::WindowType:
    case API::DoorType:
    case API::SkylightType:
        return record.opening.libraryPartIndex;
    case API::ZoneType:
        return record.zone.stampIndex;
    default:
        return record.object.libraryPartIndex;
    }
}

}  // namespace

ComponentElem::ComponentElem(const ElementLink& link, const ComponentLink& component)
    : Element(link), component(component)
{
}

ComponentElem::ComponentElem(const ComponentElem& other)
    : Element(other), ComponentParameterMemo(other), GableMemo(other), component(other.component)
{
}

ComponentElem::~ComponentElem() = default;

double ComponentElem::getAngle() const
{
    return 0.0;
}

bool ComponentElem::isFlipped() const
{
    return false;
}

bool ComponentElem::getComponentFlag() const
{
    return false;
}

void ComponentElem::setComponentFlag(bool) {}

// The cache is dropped before reload, so getComponent looks up the new link from then on instead
// of answering the old source.
void ComponentElem::setComponent(const ComponentLink& link, bool reloadParameters, bool replaceParameters)
{
    component = link;
    cachedSource.reset();
    reset3DModel();
    reload(reloadParameters, replaceParameters, false);
}

void ComponentElem::loadDefaultParameters(bool sameComponentOnly, bool mergeFlag1, bool mergeFlag2, bool mergeFlag3)
{
    auto defaults = std::make_unique<API::Element>();
    HostMemoPointer memo(new API::ElementMemo());
    // The record and memo are filled from the host's default element of this type; when the host
    // refuses, nothing is merged and the list stays as it is.
    if (!Element::loadDefaults(*defaults, memo.get()))
        return;
    // With sameComponentOnly, a default element placing another part leaves the list alone; for
    // example, defaults naming part 12 while this link has index 7 return here.
    if (sameComponentOnly && partIndexOf(*defaults, getType().type) != component.getIndex())
        return;
    // The default memo is released from its pointer and handed to the store the populator reads
    // from.
    ElementMemoStore store(memo.release());
    ParameterListPopulator populator;
    populator.clear();
    populator.populate(getList(), store, mergeFlag1, mergeFlag2, mergeFlag3);
}

void ComponentElem::takeHostDefaults(API::Element& record, bool withMemo)
{
    // Without withMemo no memo is requested, so only the record is filled.
    HostMemoPointer memo(withMemo ? new API::ElementMemo() : nullptr);
    if (!Element::loadDefaults(record, memo.get())) {
        // On refusal the record becomes a value-initialized API::Element and no memo part is
        // touched.
        record = API::Element();
        return;
    }
    if (memo != nullptr) {
        ElementMemoStore store(memo.release());
        // loadMemo takes the store by pointer reference, so a named pointer is passed; since it is
        // non-null, loadMemo reads from it instead of asking the drawing.
        ElementMemoStore* slot = &store;
        loadMemo(FullMemoMask, slot);
    }
}

ComponentLink ComponentElem::getComponentLink() const
{
    return component;
}

ComponentSource* ComponentElem::getComponent() const
{
    // cachedSource is mutable so this const lookup can fill it; a miss leaves it null to be
    // retried, and a link without a library never looks anything up.
    if (cachedSource == nullptr && component.getLibrary() != nullptr)
        cachedSource.reset(LibraryPort::of(component.getLibrary())->getSource(component));
    return cachedSource.get();
}

bool ComponentElem::hasComponent() const
{
    return getComponent() != nullptr;
}

String ComponentElem::getComponentName() const
{
    // A resolved part gives its document name directly; otherwise the host is asked for the name
    // by the element's Guid.
    if (const ComponentSource* source = getComponent())
        return source->getName();
    API::GuidRecord guid = Host::toGuidRecord(getGuid());
    GS::UniString name;
    if (!succeeded(Host::call<Requests::GetElementPartName>(&guid, &name)))
        return String();
    return String(name);
}

FamilyGuid ComponentElem::getFamilyGuid() const
{
    const ComponentSource* source = getComponent();
    return source != nullptr ? source->getUniqueId() : FamilyGuid();
}

FamilyGuid ComponentElem::getParentFamilyGuid() const
{
    const ComponentSource* source = getComponent();
    return source != nullptr ? source->getParentUniqueId() : FamilyGuid();
}

bool ComponentElem::collectSymbolPrimitives(std::list<std::shared_ptr<Primitive>>& receiver, std::int16_t value,
                                            bool includeFlag)
{
    // The request names the part by this link's index and the element by its Guid, and sets
    // receivePrimitive as the callback; collectPrimitivesWith runs the lambda that sends it.
    API::SymbolPrimitiveRequest request;
    request.libraryPartIndex = component.getIndex();
    request.guid = Host::toGuidRecord(getGuid());
    request.value = value;
    request.callback = &receivePrimitive;
    return collectPrimitivesWith(receiver, includeFlag,
                                 [&] { return Host::call<Requests::DrawSymbolPrimitives>(&request); });
}

bool ComponentElem::refresh() const
{
    API::ElementHeader header;
    // The header is filled from the element's link before the redraw request is sent.
    link.fillElemHead(header, true);
    return succeeded(Host::call<Requests::RedrawElement>(&header));
}

double ComponentElem::getHeight() const
{
    return getParameterZZYZX();
}

void ComponentElem::applyChanges(const Element& modified, const Element& unchanged)
{
    // The part is switched first, with reload and replace, so the new part's defaults are in place
    // before the element's changes and then the parameter-part changes are applied over them; if
    // either side is not a ComponentElem, both component steps are skipped.
    const auto* changed = dynamic_cast<const ComponentElem*>(&modified);
    const auto* before = dynamic_cast<const ComponentElem*>(&unchanged);
    if (changed != nullptr && before != nullptr && changed->component != before->component)
        setComponent(changed->component, true, true);
    Element::applyChanges(modified, unchanged);
    if (changed != nullptr && before != nullptr)
        ComponentParameterMemo::applyChanges(static_cast<const ComponentParameterMemo&>(*changed),
                                             static_cast<const ComponentParameterMemo&>(*before));
}

void ComponentElem::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // Example: in a non-bulk load with mask 0, where the gables are loaded and valid but the
    // parameters are not, parametersBit is added; with no store and no database link, an empty
    // store is built, filled with the part's defaults, and the parameters are loaded from it.
    Element::loadMemo(mask, store);
    // During bulk loading the mask is taken as given; otherwise any part not yet loaded, or no
    // longer valid, is added so it is read along with the rest.
    if (!isBulkLoading()) {
        if (!GableMemo::isLoaded() || !GableMemo::isPartValid())
            mask |= gablesBit;
        if (!ComponentParameterMemo::isLoaded() || !ComponentParameterMemo::isPartValid())
            mask |= parametersBit;
    }
    // Only an element with a defined database link and a drawing port asks the drawing for its
    // memo, using the widened mask.
    if (store == nullptr && link.getDatabaseLink().isDefined()) {
        if (DrawingPort* database = getDrawingPort())
            store = new ElementMemoStore(database->getMemo(link, mask));
    }
    if (store == nullptr) {
        // With no source and no parameters to load, the gables are marked loaded even though
        // nothing was read, so they are not requested again.
        if ((mask & parametersBit) == 0) {
            if ((mask & gablesBit) != 0)
                GableMemo::setLoaded(true);
            return;
        }
        store = new ElementMemoStore();
        // A fresh store always gets the defaults, even when the sizes were read before.
        ComponentParameterMemo::loadDefaults(*store, false);
    }
    // Whichever store was chosen, each part is read only when its bit is set in mask.
    if ((mask & gablesBit) != 0)
        GableMemo::loadFrom(*store);
    if ((mask & parametersBit) != 0)
        ComponentParameterMemo::loadFrom(*store);
}

API::ElementMemo* ComponentElem::makeHostMemo(std::uint64_t& mask) const
{
    auto store = std::make_unique<ElementMemoStore>();
    // If either part fails to store, the result is null with mask 0, so the caller never receives
    // a memo without knowing what it holds.
    if (!GableMemo::storeTo(*store) || !ComponentParameterMemo::storeTo(*store)) {
        mask = 0;
        return nullptr;
    }
    store->setBorrowed(true);
    API::ElementMemo* memo = store->getMemo();
    // The mask reports only the parts that landed in the memo; for example, with parameters stored
    // but no gables, mask is parametersBit alone.
    mask = 0;
    if (memo->params != nullptr)
        mask |= parametersBit;
    if (memo->gables != nullptr)
        mask |= gablesBit;
    return memo;
}

bool ComponentElem::storeOwnerAsDefault()
{
    return storeAsDefault(true);
}

void ComponentElem::fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const
{
    // Example: a placed element with useDefault false is referred to by Guid; an unplaced one
    // falls back to its variation and forces useDefault to true.
    record.typeCode = static_cast<std::uint32_t>(getType().type);
    if (isValid() && !useDefault) {
        record.guid = Host::toGuidRecord(getGuid());
        return;
    }
    record.variation = getVariation();
    if (!isValid())
        useDefault = true;
}

bool ComponentElem::isFixedSizePart(std::int32_t partIndex)
{
    API::LibraryPartDetails details;
    // Both a host error and a part not marked fixedSize answer false.
    return Host::call<Requests::GetLibraryPartDetails>(&partIndex, &details) == API::NoError && details.fixedSize;
}

}  // namespace orvanta
