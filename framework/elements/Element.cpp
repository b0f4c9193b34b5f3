/*
 * Supplies the behaviour shared by all element kinds. This covers identity taken from an
 * ElementLink, host data read lazily and cached, default quantities and attribute getters that
 * subclasses override, and host calls for links, relations, user data and defaults. Most host
 * reads first make the link's drawing current through activate, then build a header from the link,
 * call a Host request and treat code 0 as success. The const getters fill the cached state (user
 * data with its loaded and changed flags, the ID texts, the 3D model) on first use. A process-wide
 * bulk-loading flag, set through the BulkLoad guard, makes loadMemo skip reading user data.
 */
#include "elements/Element.h"

#include "host/api/AttributeRecords.h"
#include "host/api/EditRecords.h"
#include "host/api/ElementRecords.h"
#include "attributes/ComplexProfile.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/Phase.h"
#include "attributes/Storey.h"
#include "elements/Element3D.h"
#include "geometry/CadPolygon.h"
#include "elements/Composite.h"
#include "elements/ElementQuantities.h"
#include "elements/ElementMemoStore.h"
#include "elements/PrimitiveCollector.h"
#include "elements/ElementRelationIndex.h"
#include "runtime/Host.h"
#include "foundation/System.h"
#include "geometry/Transformation.h"
#include "attributes/ElementLinkList.h"
#include "attributes/PlanPort.h"
#include "elements/DrawingPort.h"
#include "elements/ProjectPort.h"
#include "runtime/User.h"

#include <cstring>
#include <vector>

namespace orvanta {

namespace {

// Read by loadMemo. BulkLoad saves this value on construction and restores it on destruction.
bool bulkLoading = false;

/// The platform sign the host records for Macintosh data ('MM').
constexpr std::uint16_t MacPlatformSign = 0x4D4D;
/// The type code of a typed relation that does not exist.
constexpr std::uint32_t NoRelation = 'TRNO';

// The summed field of the element's composite skins of a building material.
double sumCompositeSkins(const ElementLink& link, std::int16_t index, double API::CompositeQuantity::*field)
{
    // Only volume, area and building-material index are requested for the composite skins.
    ElementQuantities quantities;
    quantities.markWanted(&quantities.compositeMask()->volume);
    quantities.markWanted(&quantities.compositeMask()->area);
    quantities.markWanted(&quantities.compositeMask()->buildMatIndex);
    // If the quantities cannot be fetched, the sum is 0.
    if (!quantities.fetch(link))
        return 0.0;
    double sum = 0.0;
    // Sums the field over the skins whose material matches. For example, skins of material 4 with
    // volumes 0.2 and 0.3, plus one of material 5, give 0.5 for index 4.
    for (const API::CompositeQuantity& skin : quantities.getComposites()) {
        if (skin.buildMatIndex == index)
            sum += skin.*field;
    }
    return sum;
}

bool succeeded(std::int32_t code)
{
    return code == 0;
}

bool userDataSucceeded(std::int32_t code)
{
    // NoUserData counts as success, so an element without user data is not treated as a host
    // error.
    return code == 0 || code == NoUserData;
}

/// Makes the drawing the host's current database; nothing without one.
void activate(Drawing* drawing)
{
    if (drawing != nullptr)
        Host::get().activateDrawing(drawing);
}

/// Answers the Guids of a host Guid array handle and disposes it.
std::vector<API::GuidRecord> takeGuids(GSHandle& handle)
{
    std::vector<API::GuidRecord> guids;
    if (handle != nullptr) {
        // The record count is the handle's byte size divided by the record size; any trailing
        // partial record is dropped.
        const auto count = static_cast<std::size_t>(BMGetHandleSize(handle)) / sizeof(API::GuidRecord);
        guids.resize(count);
        if (count > 0)
            std::memcpy(guids.data(), *handle, count * sizeof(API::GuidRecord));
        // The handle is disposed here, so callers of takeGuids never free it.
        BMKillHandle(&handle);
    }
    return guids;
}

/// Answers the Guids the host lists for guid with request; false on a host error.
bool listGuids(Requests::Choice<const API::GuidRecord*, GSHandle*> request, const Guid& guid,
               std::vector<API::GuidRecord>& guids)
{
    API::GuidRecord record = Host::toGuidRecord(guid);
    GSHandle handle = nullptr;
    const std::int32_t code = Host::call(request, &record, &handle);
    // takeGuids runs even when the call failed, so any handle the host returned is still disposed.
    guids = takeGuids(handle);
    return succeeded(code);
}

/// Answers the text the host gives for guid with request; false on a host error.
bool readText(Requests::Choice<const API::GuidRecord*, GS::UniString*> request, const Guid& guid, String& text)
{
    API::GuidRecord record = Host::toGuidRecord(guid);
    GS::UniString answer;
    if (!succeeded(Host::call(request, &record, &answer)))
        return false;
    text = String(answer);
    return true;
}

double extent(const std::unique_ptr<Cube>& bounds, int axis)
{
    return bounds ? bounds->getSize(axis) : 0.0;
}

}  // namespace

// ---- Bulk load --------------------------------------------------------------

Element::BulkLoad::BulkLoad(bool value) : previous(setBulkLoading(value)) {}

Element::BulkLoad::~BulkLoad()
{
    // Putting back the saved value lets nested guards unwind in order.
    setBulkLoading(previous);
}

bool Element::isBulkLoading()
{
    return bulkLoading;
}

bool Element::setBulkLoading(bool value)
{
    // The previous value is returned so that a BulkLoad can restore it later.
    const bool previous = bulkLoading;
    bulkLoading = value;
    return previous;
}

// ---- Construction -----------------------------------------------------------

Element::Element(const ElementLink& link)
    : link(link), userDataFlags(12), userDataVersion(1), userDataPlatform(System::getPlatformSign())
{
}

// Deep-copies the transform list and the user data, but shares the same 3D model. The ID texts
// start empty and are read again on demand.
Element::Element(const Element& other)
    : link(other.link), transforms(other.transforms ? std::make_unique<TransformList>(*other.transforms) : nullptr),
      model3D(other.model3D), userData(other.userData ? std::make_unique<MemoryBlock>(*other.userData) : nullptr),
      userDataFlags(other.userDataFlags), userDataVersion(other.userDataVersion),
      userDataPlatform(other.userDataPlatform), userDataLoaded(other.userDataLoaded),
      userDataChanged(other.userDataChanged)
{
}

Element& Element::operator=(const Element& other)
{
    if (this == &other)
        return *this;
    transforms = other.transforms ? std::make_unique<TransformList>(*other.transforms) : nullptr;
    userData = other.userData ? std::make_unique<MemoryBlock>(*other.userData) : nullptr;
    userDataFlags = other.userDataFlags;
    userDataVersion = other.userDataVersion;
    userDataPlatform = other.userDataPlatform;
    userDataLoaded = other.userDataLoaded;
    userDataChanged = other.userDataChanged;
    link = other.link;
    model3D = other.model3D;
    // The ID texts belonged to the element this one named before.
    elementID.clear();
    elementIDPrefix.clear();
    return *this;
}

Element::~Element() = default;

// ---- Identity ---------------------------------------------------------------

bool Element::isValid() const
{
    return link.hasGuid();
}

Guid Element::getGuid() const
{
    return link.getGuid();
}

Drawing* Element::getDatabase() const
{
    return link.getDatabase();
}

DrawingPort* Element::getDrawingPort() const
{
    return DrawingPort::of(getDatabase());
}

element_id Element::getType() const
{
    return link.getElementId();
}

std::int32_t Element::getVariation() const
{
    return link.getHostVariation();
}

const ElementLink& Element::getLink() const
{
    return link;
}

ElementLink Element::getOwnerLink() const
{
    return ElementLink();
}

Storey* Element::getStorey() const
{
    return link.getDatabaseLink().getStorey();
}

ElementFillRecord Element::getLevelReference(bool) const
{
    return ElementFillRecord();
}

std::int32_t Element::getSubKind() const
{
    return 0;
}

String Element::getElementID(bool withPrefix) const
{
    // Reads two host texts at most once and caches them. A failed read leaves the cache empty, so
    // the next call tries again.
    if (elementID.isEmpty() && link.hasGuid()) {
        String full;
        String id;
        if (readText(Requests::GetElementFullId{}, link.getGuid(), full) &&
            readText(Requests::GetElementId{}, link.getGuid(), id)) {
            elementID = id;
            // A full text shorter than the ID has no prefix.
            const std::int32_t prefixLength = std::max(0, full.getLength() - id.getLength());
            elementIDPrefix = full.substring(0, prefixLength);
        }
    }
    return withPrefix ? elementIDPrefix + elementID : elementID;
}

bool Element::isAssembly() const
{
    return false;
}

bool Element::isPart() const
{
    return false;
}

bool Element::isOpening() const
{
    return false;
}

bool Element::isOnStorey(const Storey& storey) const
{
    const Storey* home = getStorey();
    // Compares storey indices; an element without a home storey is on none.
    return home != nullptr && home->getIndex() == storey.getIndex();
}

bool Element::isHomeStoreyOnly() const
{
    return true;
}

// ---- User data --------------------------------------------------------------

std::unique_ptr<MemoryBlock> Element::getUserData() const
{
    // Answers a copy owned by the caller, or null when the element has no user data.
    loadUserData(false);
    return userData ? std::make_unique<MemoryBlock>(*userData) : nullptr;
}

std::uint32_t Element::getUserDataFlags() const
{
    return userDataFlags;
}

std::int32_t Element::getUserDataVersion() const
{
    return userDataVersion;
}

std::int32_t Element::getUserDataPlatform() const
{
    return userDataPlatform;
}

bool Element::isUserDataChanged() const
{
    return userDataChanged;
}

std::unique_ptr<MemoryBlock> Element::fetchUserData(std::int32_t* version, std::int32_t* platformKind) const
{
    // The cached block wins. In that case the host is not asked and version and platformKind are
    // left untouched.
    if (userData)
        return std::make_unique<MemoryBlock>(*userData);
    activate(link.getDatabase());
    API::ElementHeader header = link.getElemHead();
    API::ElementUserData record;
    const std::int32_t code = Host::call<Requests::GetElementUserData>(&header, &record);
    // On failure the host handle is freed and both outputs are set to 0.
    if (!userDataSucceeded(code)) {
        if (record.dataHdl != nullptr)
            BMKillHandle(&record.dataHdl);
        if (version != nullptr)
            *version = 0;
        if (platformKind != nullptr)
            *platformKind = 0;
        return nullptr;
    }
    auto block = std::make_unique<MemoryBlock>();
    // The block takes over the host's handle.
    block->adopt(record.dataHdl);
    if (version != nullptr)
        *version = record.dataVersion;
    // Reports 1 for the Macintosh sign and 2 for any other sign.
    if (platformKind != nullptr)
        *platformKind = record.platformSign == MacPlatformSign ? 1 : 2;
    return block;
}

const ElementLinkList* Element::getRelations() const
{
    ProjectPort* project = ProjectPort::of(link.getProject());
    // Answers null when the link's project has no ProjectPort.
    return project != nullptr ? project->getRelationIndex()->getRelated(link) : nullptr;
}

bool Element::isUserDataLoaded() const
{
    return userDataLoaded;
}

void Element::loadUserData(bool force) const
{
    // Does nothing when the data is already loaded and the call is not forced, and never reads for
    // an element without a Guid.
    if ((userDataLoaded && !force) || !link.hasGuid())
        return;
    // Marked first, so that a failed read is not repeated unless forced.
    userDataLoaded = true;
    DrawingPort* database = DrawingPort::of(link.getDatabase());
    if (database == nullptr)
        return;
    std::unique_ptr<MemoryBlock> block(database->getUserData(link, nullptr, nullptr, nullptr));
    if (!block)
        return;
    // An empty block is kept as null, so hasUserData answers false.
    if (block->isEmpty())
        block.reset();
    userData = std::move(block);
    // The freshly read data matches the host, so nothing is pending.
    userDataChanged = false;
}

void Element::setUserData(std::unique_ptr<MemoryBlock> block)
{
    userData = std::move(block);
    userDataLoaded = true;
    userDataChanged = true;
}

void Element::setUserDataFlags(std::uint32_t flags)
{
    userDataFlags = flags;
}

void Element::setUserDataVersion(std::int32_t version)
{
    userDataVersion = version;
}

void Element::setUserDataPlatform(std::int32_t platform)
{
    userDataPlatform = platform;
}

void Element::setUserDataChanged(bool changed)
{
    userDataChanged = changed;
}

bool Element::writeUserData(const MemoryBlock& block, bool, bool observe, std::uint32_t flags)
{
    // An empty block is refused without calling the host.
    if (block.getHandle() == nullptr || block.getSize() == 0)
        return false;
    activate(link.getDatabase());
    API::ElementHeader header = link.getElemHead();
    API::ElementUserData record;
    // The record always carries version 1 and this platform's sign, whatever userDataVersion and
    // userDataPlatform hold.
    record.dataVersion = 1;
    record.platformSign = static_cast<std::uint16_t>(System::getPlatformSign());
    record.flags = flags;
    record.dataHdl = block.getHandle();
    const bool written = userDataSucceeded(Host::call<Requests::SetElementUserData>(&header, &record));
    // Observation is requested even when the write failed.
    if (observe)
        setObserved(true);
    if (written) {
        // The element now holds what the host holds.
        if (&block != userData.get())
            userData = std::make_unique<MemoryBlock>(block);
        userDataLoaded = true;
    }
    return written;
}

bool Element::setObserved(bool observed)
{
    API::GuidRecord guid = Host::toGuidRecord(link.getGuid());
    // The host takes a pointer, so the flag is passed through a local.
    bool attach = observed;
    return succeeded(Host::call<Requests::ObserveElement>(&guid, &attach));
}

// ---- Quantities -------------------------------------------------------------

double Element::getSideAreaA() const
{
    return 0.0;
}

double Element::getSideAreaB() const
{
    return 0.0;
}

double Element::getSideAreaC() const
{
    return 0.0;
}

double Element::getSurfaceArea() const
{
    // Without a 3D model the area is 0.
    const std::shared_ptr<Element3D> model = get3DModel();
    if (!model)
        return 0.0;
    double area = 0.0;
    for (std::int32_t index = 0; index < model->getBodyCount(); ++index) {
        const Body body = model->getBody(index);
        for (std::int32_t face = 0; face < body.getFaceCount(); ++face) {
            CadPolygon polygon;
            body.getFacePolygon(face, polygon, true);
            // Faces whose polygon fails the validity check at 1e-5 add nothing to the sum.
            if (polygon.isValid(true, 1e-5))
                area += polygon.getArea(true);
        }
    }
    return area;
}

double Element::getVolume() const
{
    return 0.0;
}

double Element::getGrossVolume() const
{
    // The base class has no separate gross volume, so it answers the net volume.
    return getVolume();
}

double Element::getMinHeight() const
{
    // Both the minimum and maximum height default to the bounding-box height.
    return getHeight();
}

double Element::getMaxHeight() const
{
    return getHeight();
}

std::int32_t Element::getHoleCount() const
{
    return 0;
}

double Element::getHolesArea() const
{
    return 0.0;
}

double Element::getHolesVolume() const
{
    return 0.0;
}

double Element::getHolesPerimeter() const
{
    return 0.0;
}

// ---- Changing identity ------------------------------------------------------

void Element::assignLink(const ElementLink& other)
{
    // The element keeps its own type and takes everything else from other. The record header is
    // then rewritten from the merged link.
    const element_id ownType = link.getElementId();
    link = other;
    link.setElementId(ownType);
    link.fillElemHead(editHostRecord().header, true);
}

void Element::detach()
{
    // Clears the Guid, database, view Guid, sub-index and both hotlink Guids, leaving an element
    // not yet stored anywhere.
    link.setGuid(Guid(), nullptr);
    link.setDatabase(nullptr);
    link.setViewGuid(Guid());
    link.setSubIndex(0);
    API::ElementHeader& header = editHostRecord().header;
    header.hotlinkInstanceGuid = API::GuidRecord();
    header.hotlinkGuid = API::GuidRecord();
    // Any user data kept is marked changed.
    if (userData)
        userDataChanged = true;
}

void Element::setVariation(std::int32_t variation)
{
    link.setHostVariation(variation);
}

void Element::setLevelReference(const ElementFillRecord&, bool) {}

String Element::getStoredElementID() const
{
    return elementID;
}

// ---- Attributes by role -----------------------------------------------------

Pen* Element::getPen(std::int32_t) const
{
    return new Pen;
}

LineStyle* Element::getLineStyle(std::int32_t) const
{
    return new LineStyle;
}

Finish* Element::getFinish(std::int32_t) const
{
    return new Finish;
}

Pattern* Element::getFillOrComposite(std::int32_t) const
{
    return nullptr;
}

TextStyle* Element::getTextStyle(std::int32_t) const
{
    return nullptr;
}

ArrowStyle* Element::getArrowStyle(std::int32_t) const
{
    return nullptr;
}

ComplexProfile* Element::getProfile(std::int32_t) const
{
    return new ComplexProfile;
}

Material* Element::getBuildingMaterial(std::int32_t) const
{
    return new Material;
}

double Element::getMaterialVolume(std::int16_t index) const
{
    // Kind 0 gives the whole volume when the single building material matches index. Kind 1 sums
    // the composite skins of that material, and any other kind gives 0.
    switch (getStructureKind()) {
    case 0: {
        const std::unique_ptr<Material> material(getBuildingMaterial(0));
        return material && material->getIndex() == index ? getVolume() : 0.0;
    }
    case 1:
        return sumCompositeSkins(link, index, &API::CompositeQuantity::volume);
    default:
        return 0.0;
    }
}

double Element::getMaterialArea(std::int16_t index) const
{
    // An area is answered only for kind 1 whose fill is a Composite.
    if (getStructureKind() != 1)
        return 0.0;
    const std::unique_ptr<Pattern> pattern(getFillOrComposite(1));
    if (dynamic_cast<const Composite*>(pattern.get()) == nullptr)
        return 0.0;
    return sumCompositeSkins(link, index, &API::CompositeQuantity::area);
}

std::int32_t Element::getStructureKind() const
{
    return 0;
}

void Element::setPen(const Pen&, std::int32_t) {}
void Element::setFillOrComposite(const Pattern&, std::int32_t) {}
void Element::setLineStyle(const LineStyle&, std::int32_t) {}
void Element::setFinish(const Finish&, std::int32_t) {}
void Element::setTextStyle(const TextStyle&, std::int32_t) {}
void Element::setArrowStyle(const ArrowStyle&, std::int32_t) {}
void Element::setProfile(const ComplexProfile&, std::int32_t) {}
void Element::setBuildingMaterial(const Material&, std::int32_t) {}
void Element::setStructureKind(std::int32_t) {}

// ---- Geometry ---------------------------------------------------------------

CadPoint Element::getLocation() const
{
    return CadPoint();
}

double Element::getBottomElevation(bool) const
{
    return 0.0;
}

double Element::getHeight() const
{
    // Axis 2 is the vertical axis. Without bounds the extent is 0.
    return extent(getBounds(false), 2);
}

double Element::getExtentX() const
{
    return extent(getBounds(false), 0);
}

double Element::getExtentY() const
{
    return extent(getBounds(false), 1);
}

double Element::getLength() const
{
    return getExtentX();
}

double Element::getOutlinePerimeter() const
{
    const std::unique_ptr<CadPolygon> outline = getOutline();
    return outline ? outline->getPerimeter() : 0.0;
}

double Element::getOutlineArea() const
{
    const std::unique_ptr<CadPolygon> outline = getOutline();
    return outline ? outline->getArea(true) : 0.0;
}

std::unique_ptr<Cube> Element::getBounds(bool fromHost) const
{
    // Unless fromHost is set, the 3D model's bounds come first. The host box is used when there is
    // no model or it has no bounds.
    if (!fromHost) {
        if (const std::shared_ptr<Element3D> model = get3DModel()) {
            if (std::unique_ptr<Cube> bounds = model->getBounds())
                return bounds;
        }
    }
    activate(link.getDatabase());
    API::ElementHeader header = link.getElemHead();
    API_Box box;
    if (!succeeded(Host::call<Requests::GetElementBox>(&header, &box)))
        return nullptr;
    auto bounds = std::make_unique<Cube>(box);
    // Both the minimum and maximum points of the host box take the bottom elevation as their
    // height; for example, a bottom of 3.0 gives z 3.0 at both ends.
    const double bottom = getBottomElevation(true);
    bounds->setMin(CadPoint(bounds->getMin(), bottom));
    bounds->setMax(CadPoint(bounds->getMax(), bottom));
    bounds->normalise();
    return bounds;
}

std::unique_ptr<CadPolygon> Element::getOutline() const
{
    return nullptr;
}

std::int32_t Element::getTransformCount() const
{
    // A missing list counts as 0.
    return transforms ? static_cast<std::int32_t>(transforms->size()) : 0;
}

bool Element::collectPrimitives(std::list<std::shared_ptr<Primitive>>& receiver, bool flag)
{
    return collectElementPrimitives(link, receiver, flag);
}

std::shared_ptr<Element3D> Element::get3DModel() const
{
    // The model is built once and cached. A null result is not cached, so building is tried again
    // on the next call.
    if (!model3D) {
        activate(link.getDatabase());
        model3D = build3DModel();
    }
    return model3D;
}

std::shared_ptr<Element3D> Element::build3DModel() const
{
    // No model is built without a valid Guid, and an empty model also yields null.
    if (!link.getGuid().isValid())
        return nullptr;
    auto model = std::make_shared<Element3D>(link, nullptr);
    if (model->isEmpty())
        return nullptr;
    return model;
}

void Element::reset3DModel()
{
    model3D.reset();
}

void Element::setLocation(const CadPoint&) {}

void Element::setBottomElevation(double, bool) {}

std::int32_t Element::addTransform(Transformation* transformation)
{
    // The unique_ptr frees the transformation if push_back throws. Ownership passes to the list
    // only after the push succeeds.
    std::unique_ptr<Transformation> owned(transformation);
    if (!transforms)
        transforms = std::make_unique<TransformList>();
    transforms->push_back(owned.get());
    owned.release();
    // Answers the new count, so the first transformation added answers 1.
    return static_cast<std::int32_t>(transforms->size());
}

Transformation* Element::takeTransform()
{
    if (!transforms)
        return nullptr;
    Transformation* first = nullptr;
    // Removes the first transformation and hands it to the caller, who then owns it.
    if (!transforms->empty())
        first = transforms->release(transforms->begin());
    if (transforms->empty())
        transforms.reset();
    return first;
}

void Element::clearTransforms()
{
    transforms.reset();
}

// ---- Changes, settings, links -----------------------------------------------

void Element::applyChanges(const Element& modified, const Element& unchanged)
{
    // The storey changes only when all three links are storey-based and modified's storey differs
    // from unchanged's. The top link is then reset.
    if (link.getDatabaseLink().isStoreyBased() && modified.link.getDatabaseLink().isStoreyBased() &&
        unchanged.link.getDatabaseLink().isStoreyBased()) {
        Storey* modifiedStorey = modified.getStorey();
        const Storey* unchangedStorey = unchanged.getStorey();
        if (modifiedStorey != nullptr &&
            (unchangedStorey == nullptr || modifiedStorey->getIndex() != unchangedStorey->getIndex()))
            setStorey(*modifiedStorey, true);
    }
    const API::ElementHeader& from = modified.getHostRecord().header;
    const API::ElementHeader& before = unchanged.getHostRecord().header;
    API::ElementHeader& header = editHostRecord().header;
    // A three-way merge: a header field is taken from modified only where it differs from
    // unchanged, so this element's own values survive elsewhere.
    if (from.layerIndex != before.layerIndex)
        header.layerIndex = from.layerIndex;
    if (from.renovationStatus != before.renovationStatus)
        header.renovationStatus = from.renovationStatus;
    if (std::memcmp(&from.renovationFilterGuid, &before.renovationFilterGuid, sizeof(API::GuidRecord)) != 0)
        header.renovationFilterGuid = from.renovationFilterGuid;
}

bool Element::openSettings()
{
    return Host::get().openElementSettings(link);
}

bool Element::copyTypedRelations(const Element& other)
{
    std::vector<API::GuidRecord> related;
    // For each relation target of other, the host is asked for the relation type, and a relation
    // of that type is created from this element.
    if (!listGuids(Requests::GetTypedRelations{}, other.getGuid(), related))
        return false;
    API::GuidRecord own = Host::toGuidRecord(getGuid());
    for (const API::GuidRecord& target : related) {
        API::TypedRelationRecord pair;
        pair.first = Host::toGuidRecord(other.getGuid());
        pair.second = target;
        pair.typeCode = NoRelation;
        if (!succeeded(Host::call<Requests::GetTypedRelationType>(&pair)))
            return false;
        // A pair whose type stays NoRelation has no typed relation to copy, so it is skipped.
        if (pair.typeCode == NoRelation)
            continue;
        API::TypedRelationCreation creation;
        creation.typeCode = pair.typeCode;
        creation.elements.guids = &own;
        creation.elements.count = 1;
        creation.target = target;
        if (!succeeded(Host::call<Requests::CreateTypedRelation>(&creation)))
            return false;
    }
    return true;
}

bool Element::copyLinks(const Element& other, bool replace)
{
    std::vector<API::GuidRecord> otherTargets;
    std::vector<API::GuidRecord> ownTargets;
    if (!listGuids(Requests::GetElementLinks{}, other.getGuid(), otherTargets) ||
        !listGuids(Requests::GetElementLinks{}, getGuid(), ownTargets))
        return false;
    // When other has no links nothing changes, even if replace is set.
    if (otherTargets.empty())
        return true;
    const API::GuidRecord own = Host::toGuidRecord(getGuid());
    const API::GuidRecord source = Host::toGuidRecord(other.getGuid());
    bool allDone = true;
    if (replace) {
        // With replace, every link of this element is removed first.
        for (const API::GuidRecord& target : ownTargets) {
            API::ElementLinkRecord removal;
            removal.from = own;
            removal.to = target;
            allDone = succeeded(Host::call<Requests::RemoveElementLink>(&removal)) && allDone;
        }
    }
    for (const API::GuidRecord& target : otherTargets) {
        API::ElementLinkRecord values;
        values.from = source;
        values.to = target;
        // Each link's values are read from other's link, and the link is recreated with this
        // element as the source. Failures are counted rather than stopping the loop, so the result
        // is false when any step failed.
        if (!succeeded(Host::call<Requests::GetElementLinkValues>(&values))) {
            allDone = false;
            continue;
        }
        API::ElementLinkRecord creation = values;
        creation.from = own;
        allDone = succeeded(Host::call<Requests::CreateElementLink>(&creation)) && allDone;
    }
    return allDone;
}

bool Element::linkTo(const Element& other, std::uint32_t flags)
{
    API::ElementLinkRecord creation;
    creation.from = Host::toGuidRecord(getGuid());
    creation.to = Host::toGuidRecord(other.getGuid());
    creation.flags = flags;
    // Links this element to other with the given flags.
    return succeeded(Host::call<Requests::CreateElementLink>(&creation));
}

// ---- Host records and memo --------------------------------------------------

void Element::loadMemo(std::uint64_t, ElementMemoStore*&)
{
    // During bulk loading the user data is not read.
    if (!bulkLoading)
        loadUserData(false);
}

bool Element::loadDefaults(API::Element& record, API::ElementMemo* memo) const
{
    // The record and memo are cleared, the header is filled from the link and its variation, and
    // the host then fills in the defaults.
    record = API::Element();
    link.fillElemHead(record.header, false);
    record.header.variationId = link.getHostVariation();
    if (memo != nullptr)
        *memo = API::ElementMemo();
    return succeeded(Host::call<Requests::GetDefaultElement>(&record, memo));
}

// ---- Header values and helpers ----------------------------------------------

Layer Element::getLayer() const
{
    // The layer index is narrowed to 16 bits to make the attribute link.
    const auto index = static_cast<std::int16_t>(getHostRecord().header.layerIndex);
    return Layer(AttributeLink(index, AttributeType::Layer));
}

void Element::setLayer(const Layer& layer)
{
    editHostRecord().header.layerIndex = layer.getIndex();
}

Phase Element::getPhase() const
{
    return Phase(AttributeLink(getHostRecord().header.renovationStatus, AttributeType::None));
}

void Element::setPhase(const Phase& phase)
{
    editHostRecord().header.renovationStatus = static_cast<std::int16_t>(phase.getIndex());
}

bool Element::isLocked() const
{
    return getHostRecord().header.lockId != 0;
}

void Element::setLocked(bool locked)
{
    ProjectPort* project = ProjectPort::of(Host::get().getProject());
    // In a teamwork project setLocked changes nothing.
    if (project != nullptr && project->isTeamwork())
        return;
    editHostRecord().header.lockId = locked ? 1 : 0;
}

Guid Element::getHotlinkGuid() const
{
    return Host::toGuid(getHostRecord().header.hotlinkGuid);
}

void Element::setHotlinkGuid(const Guid& guid)
{
    editHostRecord().header.hotlinkGuid = Host::toGuidRecord(guid);
}

std::uint64_t Element::getModificationStamp() const
{
    return getHostRecord().header.modificationStamp;
}

void Element::setModificationStamp(std::uint64_t stamp)
{
    editHostRecord().header.modificationStamp = stamp;
}

Guid Element::getHotlinkInstanceGuid() const
{
    return Host::toGuid(getHostRecord().header.hotlinkInstanceGuid);
}

void Element::setHotlinkInstanceGuid(const Guid& guid)
{
    editHostRecord().header.hotlinkInstanceGuid = Host::toGuidRecord(guid);
}

std::int16_t Element::getDrawIndex() const
{
    return getHostRecord().header.drawIndex;
}

void Element::setDrawIndex(std::int16_t index)
{
    editHostRecord().header.drawIndex = index;
}

std::uint8_t Element::getDisplayFlag() const
{
    return getHostRecord().header.displayFlag;
}

void Element::setDisplayFlag(std::uint8_t flag)
{
    editHostRecord().header.displayFlag = flag;
}

bool Element::pairWith(const Element& other)
{
    API::ElementPair pair;
    pair.first = Host::toGuidRecord(getGuid());
    pair.second = Host::toGuidRecord(other.getGuid());
    pair.flags = 0;
    // Pairs this element with other, passing flags 0.
    return succeeded(Host::call<Requests::PairElements>(&pair));
}

bool Element::unpairFrom(const Element& other)
{
    API::ElementPair pair;
    pair.first = Host::toGuidRecord(getGuid());
    pair.second = Host::toGuidRecord(other.getGuid());
    return succeeded(Host::call<Requests::UnpairElements>(&pair));
}

bool Element::isEditable() const
{
    const API::ElementHeader& header = getHostRecord().header;
    // A hotlinked element is never editable.
    if (Host::toGuid(header.hotlinkGuid).isValid())
        return false;
    ProjectPort* project = ProjectPort::of(Host::get().getProject());
    // In teamwork the element must be owned by the current user; otherwise it must not be locked.
    // In both cases its layer must be neither hidden nor locked.
    if (project != nullptr && project->isTeamwork()) {
        if (header.ownerUserId != Host::get().getCurrentUser()->getId())
            return false;
    } else if (header.lockId != 0) {
        return false;
    }
    return (getLayer().getFlags() & (API::LayerHidden | API::LayerLocked)) == 0;
}

bool Element::hasUserData() const
{
    loadUserData(false);
    return userData != nullptr;
}

String Element::getElementIDPrefix() const
{
    // Called for its side effect, which fills the cached prefix.
    getElementID(true);
    return elementIDPrefix;
}

void Element::setStorey(const Storey& storey, bool resetTopLink)
{
    link.setStoreyIndex(static_cast<std::int16_t>(storey.getIndex()));
    if (resetTopLink) {
        // When resetTopLink is set, valueC of the level reference is set to 0 and the reference
        // written back.
        ElementFillRecord reference = getLevelReference(false);
        reference.valueC = 0;
        setLevelReference(reference, false);
    }
}

std::int32_t Element::appendLinkedElements(ElementLinkList& list) const
{
    DrawingPort* database = getDrawingPort();
    // Without a DrawingPort no elements are appended and the answer is 0.
    return database != nullptr ? database->appendLinkedElements(link, list) : 0;
}

void Element::getTypedRelations(ElementLinkList& list) const
{
    Drawing* database = getDatabase();
    if (database == nullptr)
        return;
    std::vector<API::GuidRecord> related;
    // A host error leaves list unchanged.
    if (listGuids(Requests::GetTypedRelations{}, getGuid(), related))
        list.appendGuids(related, database);
}

std::int32_t Element::collectNeighbourPoints(std::vector<CadPoint>& points, bool fallback) const
{
    API::Neighbour neighbour = link.getNeig(true, true);
    std::int32_t found = 0;
    // Special points are asked from 1 upward until the host fails, and each is appended at height
    // 0.
    for (std::int32_t index = 1;; ++index) {
        neighbour.inIndex = index;
        API_Coord point;
        if (!succeeded(Host::call<Requests::GetNeighbourPoint>(&neighbour, &point)))
            break;
        points.emplace_back(point, 0.0);
        ++found;
    }
    // Host points, or no fallback, answer the count found.
    if (found > 0 || !fallback)
        return found;
    const std::unique_ptr<CadPolygon> outline = getOutline();
    // The fallback appends the outline's bounding-box centre, then its vertices; for example, a
    // four-vertex outline adds 5 points.
    if (outline && outline->getVertexCount() > 0) {
        if (const std::unique_ptr<Cube> bounds = outline->getBounds())
            points.push_back(bounds->getCentre());
        for (std::int32_t i = 0; i < outline->getVertexCount(); ++i)
            points.emplace_back((*outline)[i]);
    }
    if (points.empty())
        points.push_back(getLocation());
    // In the fallback the answer is the list's full size, including any points it held before the
    // call.
    return static_cast<std::int32_t>(points.size());
}

void Element::loadAllMemoParts()
{
    // Clears the bulk flag for this call, so loadMemo also reads user data. The previous value
    // returns when the guard ends.
    BulkLoad cleared(false);
    ElementMemoStore* store = nullptr;
    try {
        loadMemo(0, store);
    } catch (...) {
        // The store that loadMemo may have created is deleted whether it throws or not.
        delete store;
        throw;
    }
    delete store;
}

bool Element::storeAsDefault(bool withUserData)
{
    std::unique_ptr<API::Element> record = makeHostElement();
    if (!record)
        return false;
    std::uint64_t memoMask = 0;
    const HostMemoPointer memo(makeHostMemo(memoMask));
    record->header.variationId = link.getHostVariation();
    API::Element changeMask;
    // Every byte of the change mask is set, so every record field applies to the default.
    std::memset(static_cast<void*>(&changeMask), 0xFF, sizeof(changeMask));
    API::ElementChange change;
    change.mask = &changeMask;
    change.memo = memo.get();
    change.memoMask = memoMask;
    change.withMemo = memo != nullptr;
    const bool accepted = succeeded(Host::call<Requests::ChangeDefaultElement>(record.get(), &change));
    // User data is written only when asked for and already loaded; otherwise the answer is whether
    // the host took the record.
    if (!accepted || !withUserData || !userDataLoaded)
        return accepted;

    Host& host = Host::get();
    Drawing* current = host.getCurrentDrawing();
    PlanPort* planPort = host.getPlanPort();
    DrawingPort* plan = planPort != nullptr ? planPort->getDrawingPort() : nullptr;
    if (plan == nullptr)
        return true;
    // A link without a Guid addresses the default element of this type and variation.
    const ElementLink defaultLink(link.getElementId(), nullptr, link.getHostVariation());
    const std::unique_ptr<MemoryBlock> copy = userData ? std::make_unique<MemoryBlock>(*userData) : nullptr;
    const bool written =
        plan->setUserData(defaultLink, copy.get(), false, static_cast<std::int32_t>(userDataFlags),
                          static_cast<std::int16_t>(userDataVersion), static_cast<std::int16_t>(userDataPlatform));
    // The drawing that was current before is made current again.
    if (current != nullptr)
        host.activateDrawing(current);
    return written;
}

}  // namespace orvanta
