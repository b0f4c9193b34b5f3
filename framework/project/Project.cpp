/*
 * Ties a host project to its framework objects: the library, model, plan, specification, property
 * and classification databases, and package store are made with the project. The document lists,
 * team users, relation index and navigator are built lazily on first use and dropped by
 * resetCaches. currentDrawing and currentWindow are cached pointers into these objects, so every
 * operation that deletes a list or a layout clears them first. The other methods are thin host
 * requests covering teamwork reservations, layer checks, default element settings, place and note
 * settings, and project packages.
 */
#include "project/Project.h"

#include "host/api/ElementRecords.h"
#include "host/api/RequestRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/City.h"
#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "attributes/LayerMap.h"
#include "elements/LayerCombination.h"
#include "attributes/Layer.h"
#include "elements/ClassificationMemo.h"
#include "project/EditManager.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementRelationIndex.h"
#include "elements/IFCData.h"
#include "elements/PropertyMemo.h"
#include "runtime/CustomAlert.h"
#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"
#include "persistence/PackageStore.h"
#include "project/DocumentList.h"
#include "project/ClassificationDatabase.h"
#include "attributes/ElementLinkList.h"
#include "project/ElementRegistry.h"
#include "project/Library.h"
#include "project/Navigator.h"
#include "project/PropertyDatabase.h"
#include "project/Specification.h"
#include "runtime/User.h"

#include <algorithm>

namespace orvanta {

namespace {

// The longest name or reference text the host takes for a new database: a
// 256-byte UTF-16 field.
constexpr std::int32_t DatabaseTextBytes = 256;

// The host's lockable set of the layer settings, the only attribute settings
// that teamwork reserves.
constexpr const char* LayerSettingsSet = "LayerSettingsDialog";

// The framework's texts of the layer check.
constexpr std::int32_t FrameworkStrings = 32700;
constexpr std::int32_t CancelItem = 6;
constexpr std::int32_t HiddenLayerItem = 11;
constexpr std::int32_t LockedLayerItem = 12;
constexpr std::int32_t OutsideWorkspaceItem = 13;
constexpr std::int32_t MissingLayerItem = 14;
constexpr std::int32_t ShowLayerItem = 15;
constexpr std::int32_t UnlockLayerItem = 16;
constexpr std::int32_t EditingTitleItem = 17;
constexpr std::int32_t ChooseLayerItem = 18;
// Rights checked on a lockable set before reserving or releasing it.
constexpr std::int32_t ReserveRight = 1;
constexpr std::int32_t ReleaseRight = 2;
// Reservation status of a lockable set.
constexpr std::int32_t SetFree = 1;
constexpr std::int32_t SetReservedByMe = 2;

// Whether the project is shared and online; both false when the host fails.
struct Sharing {
    bool shared = false;
    bool online = false;
};

Sharing readSharing()
{
    API::ProjectInfo info;
    Sharing sharing;
    if (Host::call<Requests::GetProjectInfo>(&info) == API::NoError)
        sharing = Sharing{info.shared, info.online};
    // The path the request may fill is freed on both outcomes, since only the sharing flags are
    // kept.
    BMKillPtr(&info.path);
    return sharing;
}

// Answers the Guid records of the links' elements in list order.
std::vector<API::GuidRecord> guidsOf(const ElementLinkList& links)
{
    std::vector<API::GuidRecord> guids;
    guids.reserve(links.size());
    for (const ElementLink* link : links) {
        // Null links are skipped, so the result can be shorter than the list.
        if (link != nullptr)
            guids.push_back(Host::toGuidRecord(link->getGuid()));
    }
    return guids;
}

// Answers a header that names the default element of link's type.
API::ElementHeader defaultHeader(const ElementLink& link)
{
    API::ElementHeader header;
    link.fillElemHead(header, false);
    // Clearing the Guid makes the header name its type's default settings rather than a placed
    // element.
    header.guid = API::GuidRecord();
    return header;
}

}  // namespace

Project::Project()
    : library(std::make_unique<Library>(this, 0)), model(std::make_unique<Model>(this)),
      plan(std::make_unique<Plan>(this)), specification(std::make_unique<Specification>(this, 0)),
      propertyDatabase(std::make_unique<PropertyDatabase>(this)),
      classificationDatabase(std::make_unique<ClassificationDatabase>(this)),
      packageStore(std::make_unique<PackageStore>(PackageStoreName))
{
}

Project::~Project() = default;

void Project::resetCaches()
{
    library->reset();
    model->reset();
    plan->reset();
    // Every lazily built list and index is dropped so that the next access rebuilds it from the
    // host.
    userList.reset();
    detailList.reset();
    document3DList.reset();
    elevationList.reset();
    interiorElevationList.reset();
    layoutList.reset();
    sectionList.reset();
    worksheetList.reset();
    if (specification != nullptr)
        specification->reset();
    propertyDatabase->reset();
    classificationDatabase->reset();
    relationIndex.reset();
    navigator.reset();
    // This runs after the lists are dropped because the cached current drawing or window may point
    // into them.
    forgetCurrentDrawing();
    IFCData::resetRegistries();
}

ProjectPort* ProjectPort::of(Project* project)
{
    return project;
}

const FinishLookup* FinishLookup::of(const Project* project)
{
    // A null project answers null.
    return project != nullptr ? project->getModel() : nullptr;
}

ElementRelationIndex* Project::getRelationIndex() const
{
    // The index is made on first request, even from const callers, and lives until resetCaches.
    if (relationIndex == nullptr)
        relationIndex = std::make_unique<ElementRelationIndex>();
    return relationIndex.get();
}

Navigator* Project::getNavigator() const
{
    if (navigator == nullptr)
        navigator = std::make_unique<Navigator>();
    return navigator.get();
}

// ---- Drawings ----

Drawing* Project::findDrawing(std::int32_t typeCode, const DatabaseGuid& guid)
{
    // Plan and model are single databases, so the guid is ignored for them. Layouts and master
    // layouts share one list, and an unknown type code answers null.
    switch (typeCode) {
    case DatabaseLink::FloorPlan:
        return plan.get();
    case DatabaseLink::Model3D:
        return model.get();
    case DatabaseLink::Section:
        return findSection(guid);
    case DatabaseLink::Detail:
        return findDetail(guid);
    case DatabaseLink::Layout:
    case DatabaseLink::MasterLayout:
        return findLayout(guid);
    case DatabaseLink::Elevation:
        return findElevation(guid);
    case DatabaseLink::InteriorElevation:
        return findInteriorElevation(guid);
    case DatabaseLink::Worksheet:
        return findWorksheet(guid);
    case DatabaseLink::Document3D:
        return findDocument3D(guid);
    default:
        return nullptr;
    }
}

Drawing* Project::findDrawing(const DatabaseLink& link)
{
    return findDrawing(link.getType(), link.getGuid());
}

Drawing* Project::getCurrentDrawing()
{
    // Only a found drawing is cached; when the host fails or no drawing matches, the next call
    // asks the host again.
    if (currentDrawing == nullptr) {
        API::DatabaseInfo info;
        if (Host::call<Requests::GetCurrentDatabase>(&info) == API::NoError)
            currentDrawing = findDrawing(info.typeCode, Host::toGuid(info.guid));
    }
    return currentDrawing;
}

Drawing* Project::getCurrentWindow()
{
    if (currentWindow == nullptr) {
        API::DatabaseInfo info;
        if (Host::call<Requests::GetCurrentWindow>(&info) == API::NoError)
            currentWindow = findDrawing(info.typeCode, Host::toGuid(info.guid));
    }
    return currentWindow;
}

bool Project::switchTo(Requests::Choice<const API::DatabaseInfo*> request, Drawing* drawing, Drawing*& current)
{
    if (drawing == nullptr)
        return false;
    // Switching to the drawing already cached as current needs no host request.
    if (drawing == current)
        return true;
    // Both caches are cleared before the request, so a failed switch leaves both unknown until
    // they are asked again. After a successful switch, only the cache passed in is set again.
    forgetCurrentDrawing();
    API::DatabaseInfo info;
    info.typeCode = drawing->getWindowType();
    info.guid = Host::toGuidRecord(drawing->getGuid());
    if (Host::call(request, &info) != API::NoError)
        return false;
    current = drawing;
    return true;
}

bool Project::activateDrawing(Drawing* drawing)
{
    return switchTo(Requests::ChangeCurrentDatabase{}, drawing, currentDrawing);
}

bool Project::activateModel(Drawing* drawing)
{
    return switchTo(Requests::ChangeCurrentWindow{}, drawing, currentWindow);
}

void Project::forgetCurrentDrawing()
{
    currentDrawing = nullptr;
    currentWindow = nullptr;
}

// ---- Document lists ----

template <class List>
List& Project::listOf(std::unique_ptr<List>& list, Requests::DatabaseListing request)
{
    // The list is made from its listing request on first use and is kept until resetCaches, or
    // until forgetLayouts for layouts.
    if (list == nullptr)
        list = std::make_unique<List>(request, *this);
    return *list;
}

DetailList& Project::details()
{
    return listOf(detailList, Requests::ListDetails{});
}

Document3DList& Project::documents3D()
{
    return listOf(document3DList, Requests::List3DDocuments{});
}

ElevationList& Project::elevations()
{
    return listOf(elevationList, Requests::ListElevations{});
}

InteriorElevationList& Project::interiorElevations()
{
    return listOf(interiorElevationList, Requests::ListInteriorElevations{});
}

LayoutList& Project::layouts()
{
    return listOf(layoutList, Requests::ListLayouts{});
}

SectionList& Project::sections()
{
    return listOf(sectionList, Requests::ListSections{});
}

WorksheetList& Project::worksheets()
{
    return listOf(worksheetList, Requests::ListWorksheets{});
}

std::int32_t Project::getDetailCount()
{
    return details().getCount();
}

Detail* Project::getDetail(std::int32_t position)
{
    return details().at(position);
}

Detail* Project::findDetail(const DatabaseGuid& guid)
{
    return details().find(guid);
}

std::int32_t Project::getElevationCount()
{
    return elevations().getCount();
}

Elevation* Project::getElevation(std::int32_t position)
{
    return elevations().at(position);
}

Elevation* Project::findElevation(const DatabaseGuid& guid)
{
    return elevations().find(guid);
}

std::int32_t Project::getInteriorElevationCount()
{
    return interiorElevations().getCount();
}

InteriorElevation* Project::getInteriorElevation(std::int32_t position)
{
    return interiorElevations().at(position);
}

InteriorElevation* Project::findInteriorElevation(const DatabaseGuid& guid)
{
    return interiorElevations().find(guid);
}

std::int32_t Project::getLayoutCount()
{
    return layouts().getCount();
}

Layout* Project::getLayout(std::int32_t position)
{
    return layouts().at(position);
}

Layout* Project::findLayout(const DatabaseGuid& guid)
{
    return layouts().find(guid);
}

std::int32_t Project::getSectionCount()
{
    return sections().getCount();
}

Section* Project::getSection(std::int32_t position)
{
    return sections().at(position);
}

Section* Project::findSection(const DatabaseGuid& guid)
{
    return sections().find(guid);
}

std::int32_t Project::getWorksheetCount()
{
    return worksheets().getCount();
}

Worksheet* Project::getWorksheet(std::int32_t position)
{
    return worksheets().at(position);
}

Worksheet* Project::findWorksheet(const DatabaseGuid& guid)
{
    return worksheets().find(guid);
}

std::int32_t Project::getDocument3DCount()
{
    return documents3D().getCount();
}

Document3D* Project::getDocument3D(std::int32_t position)
{
    return documents3D().at(position);
}

Document3D* Project::findDocument3D(const DatabaseGuid& guid)
{
    return documents3D().find(guid);
}

Layout* Project::newLayout(const String& name, const DatabaseLink& master, const String& layoutText)
{
    // While any transaction is open no database is created, and null is answered.
    if (Host::get().getTransactionCount() != 0)
        return nullptr;
    API::DatabaseInfo info;
    info.typeCode = DatabaseLink::Layout;
    info.masterLayoutGuid = Host::toGuidRecord(master.getGuid());
    // The name is copied into the host's 256-byte UTF-16 field.
    name.copyToUTF16(info.name, DatabaseTextBytes);
    if (Host::call<Requests::CreateDatabase>(&info) != API::NoError)
        return nullptr;
    auto layout = std::make_unique<Layout>(this, Host::toGuid(info.guid), false);
    // The layout text is set before the layout is listed and handed out.
    if (!layoutText.isEmpty())
        layout->setLayoutText(layoutText, true);
    // The list may have been read after the host made the database.
    Layout* made = layout.get();
    layouts().set(made->getGuid(), layout.release());
    return made;
}

bool Project::deleteLayout(const DatabaseGuid& guid)
{
    // findLayout builds the layout list if needed, so layoutList is non-null at the erase below.
    Layout* layout = findLayout(guid);
    if (layout == nullptr)
        return false;
    API::DatabaseInfo info;
    info.typeCode = layout->getWindowType();
    info.guid = Host::toGuidRecord(guid);
    if (Host::call<Requests::DeleteDatabase>(&info) != API::NoError)
        return false;
    // The deleted layout is no drawing any more: it must not stay listed.
    if (currentDrawing == layout || currentWindow == layout)
        forgetCurrentDrawing();
    layoutList->erase(guid);
    return true;
}

Worksheet* Project::newWorksheet(const String& name, const String& reference)
{
    if (Host::get().getTransactionCount() != 0)
        return nullptr;
    API::DatabaseInfo info;
    info.typeCode = DatabaseLink::Worksheet;
    name.copyToUTF16(info.name, DatabaseTextBytes);
    reference.copyToUTF16(info.reference, DatabaseTextBytes);
    if (Host::call<Requests::CreateDatabase>(&info) != API::NoError)
        return nullptr;
    auto worksheet = std::make_unique<Worksheet>(this, Host::toGuid(info.guid));
    Worksheet* made = worksheet.get();
    worksheets().set(made->getGuid(), worksheet.release());
    return made;
}

void Project::forgetLayouts()
{
    // The current drawing or window must not point into a deleted list.
    if (dynamic_cast<Layout*>(currentDrawing) != nullptr || dynamic_cast<Layout*>(currentWindow) != nullptr)
        forgetCurrentDrawing();
    layoutList.reset();
}

// ---- Teamwork ----

bool Project::isTeamwork() const
{
    // Each call asks the host again; sharing is not cached.
    return readSharing().shared;
}

bool Project::isTeamworkOnline() const
{
    const Sharing sharing = readSharing();
    return sharing.shared && sharing.online;
}

Project::UserList& Project::users()
{
    if (userList == nullptr) {
        API::SharingInfo sharing;
        // Users are read only for a shared project; otherwise, or when the host fails, the list
        // stays unbuilt here.
        if (isTeamwork() && Host::call<Requests::GetSharingInfo>(&sharing) == API::NoError &&
            sharing.users != nullptr) {
            const auto* records = reinterpret_cast<const API::TeamworkUser*>(sharing.users);
            userList = std::make_unique<UserList>(static_cast<std::size_t>(std::max(sharing.userCount, 0)));
            for (std::int32_t index = 0; index < sharing.userCount; ++index) {
                auto user = std::make_unique<User>(records[index]);
                userList->push_back(user.get());
                user.release();
            }
        }
        // The host's user records are freed on every path once copied into User objects.
        BMKillPtr(&sharing.users);
        if (userList == nullptr)
            userList = std::make_unique<UserList>();
    }
    return *userList;
}

std::int32_t Project::getUserCount()
{
    return static_cast<std::int32_t>(users().size());
}

const User* Project::getUser(std::int32_t index)
{
    // getUserCount builds userList first, so the index below is made on a built list.
    if (index < 0 || index >= getUserCount())
        return nullptr;
    return (*userList)[static_cast<std::size_t>(index)];
}

bool Project::reserveOrRelease(const ElementLinkList& links, bool reserve)
{
    const std::vector<API::GuidRecord> guids = guidsOf(links);
    // No Guids, whether from an empty list or one of null links only, counts as success with no
    // host request.
    if (guids.empty())
        return true;
    API::GuidList list;
    list.guids = guids.data();
    list.count = static_cast<std::int32_t>(guids.size());
    if (!reserve)
        return Host::call<Requests::ReleaseElements>(&list) == API::NoError;
    GSHandle conflicts = nullptr;
    const bool reserved = Host::call<Requests::ReserveElements>(&list, &conflicts) == API::NoError &&
                          (conflicts == nullptr || getHandleSize(conflicts) == 0);
    disposeHandle(conflicts);
    return reserved;
}

bool Project::reserveElements(const ElementLinkList& links)
{
    return reserveOrRelease(links, true);
}

bool Project::releaseElements(const ElementLinkList& links)
{
    return reserveOrRelease(links, false);
}

bool Project::lockSettings(std::int32_t attributeType, bool reserve)
{
    // Only the layer settings can be reserved; any other attribute type answers false.
    if (attributeType != AttributeType::Layer)
        return false;
    API::GuidRecord set;
    if (Host::call<Requests::GetLockableSet>(LayerSettingsSet, &set) != API::NoError)
        return false;
    // Both rights must be granted, whichever of the two actions was asked for.
    for (std::int32_t right : {ReserveRight, ReleaseRight}) {
        API::LockableRight check;
        check.set = set;
        check.right = right;
        if (Host::call<Requests::CheckLockableRight>(&check) != API::NoError || !check.granted)
            return false;
    }
    std::int32_t status = 0;
    if (Host::call<Requests::GetLockableStatus>(&set, &status) != API::NoError)
        return false;
    std::int32_t flag = 1;
    // Reserving is attempted only on a free set, releasing only on a set this user holds; any
    // other status answers false without a request.
    if (reserve)
        return status == SetFree && Host::call<Requests::ReserveLockable>(&set, &flag) == API::NoError;
    return status == SetReservedByMe && Host::call<Requests::ReleaseLockable>(&set, &flag) == API::NoError;
}

bool Project::reserveAttributeSettings(std::int32_t attributeType)
{
    return lockSettings(attributeType, true);
}

bool Project::releaseAttributeSettings(std::int32_t attributeType)
{
    return lockSettings(attributeType, false);
}

// ---- Layers ----

Project::LayerCheck Project::checkLayer(Layer& layer, bool silent, EditManager* editManager)
{
    const bool valid = layer.isValid();
    // A layer is usable only when it exists and is neither locked, hidden nor outside the
    // workspace.
    if (valid && !layer.isLocked() && !layer.isHidden() && !layer.isOutsideWorkspace())
        return LayerUsable;
    // In silent mode an unusable layer is refused without asking the user.
    if (silent)
        return LayerRefused;

    // The message and the button that would make the layer usable.
    std::int32_t messageItem = MissingLayerItem;
    std::int32_t buttonItem = 0;
    // The first matching case picks the message: missing, then outside the workspace, then locked,
    // then hidden. The first two get no fix button. A layer that is both locked and hidden gets
    // the locked message, but the fix below clears both.
    if (!valid) {
        messageItem = MissingLayerItem;
    } else if (layer.isOutsideWorkspace()) {
        messageItem = OutsideWorkspaceItem;
    } else if (layer.isLocked()) {
        messageItem = LockedLayerItem;
        buttonItem = UnlockLayerItem;
    } else {
        messageItem = HiddenLayerItem;
        buttonItem = ShowLayerItem;
    }
    Host& host = Host::get();
    String message = host.getResourceString(FrameworkStrings, messageItem);
    // The texts' "$1" placeholder receives the layer's name.
    message.replaceAll("$1", layer.getName());
    CustomAlert alert(host.getResourceString(FrameworkStrings, EditingTitleItem),
                      host.getResourceString(FrameworkStrings, ChooseLayerItem),
                      host.getResourceString(FrameworkStrings, CancelItem),
                      buttonItem == 0 ? String() : host.getResourceString(FrameworkStrings, buttonItem));
    // Answer 1 chooses another layer and answer 3 applies the fix; any other answer refuses.
    switch (alert.ask(message, String())) {
    case 1:
        return ChooseOtherLayer;
    case 3:
        if (editManager != nullptr) {
            // With an edit manager, it prepares the layer; otherwise the layer is unlocked, shown
            // and stored back through the specification directly.
            editManager->prepareLayer(layer, false);
        } else {
            layer.setLocked(false);
            layer.setHidden(false);
            if (specification != nullptr)
                specification->storeAttribute(layer);
        }
        return LayerUsable;
    default:
        return LayerRefused;
    }
}

bool Project::checkToolLayer(ElementLink& tool, bool silent, EditManager* editManager)
{
    // The tool's default is read again on each round because opening its settings may have changed
    // its layer. The loop ends only when the layer is usable, is refused, or the settings cannot
    // be opened.
    for (;;) {
        API::Element record{};
        if (!getDefaultElement(tool, record, nullptr))
            return false;
        Layer layer(AttributeLink(record.header.layerIndex, AttributeType::Layer, specification.get()));
        switch (checkLayer(layer, silent, editManager)) {
        case LayerUsable:
            return true;
        case LayerRefused:
            return false;
        case ChooseOtherLayer:
            // The user picks another layer in the tool's settings; check again.
            if (!Host::get().openElementSettings(tool))
                return false;
            break;
        }
    }
}

std::unique_ptr<LayerCombination> Project::getCurrentLayerCombination()
{
    std::int32_t index = 0;
    if (Host::call<Requests::GetLayerCombination>(&index) != API::NoError)
        return nullptr;
    return std::make_unique<LayerCombination>(
        AttributeLink(index, AttributeType::LayerCombination, specification.get()));
}

std::unique_ptr<LayerMap> Project::getCurrentLayerMap()
{
    if (std::unique_ptr<LayerCombination> combination = getCurrentLayerCombination())
        if (const LayerMap* map = combination->getLayerMap())
            return std::make_unique<LayerMap>(*map);
    // Without a current combination or its layer map, a new map is built from true.
    return std::make_unique<LayerMap>(true);
}

// ---- Default settings of element types ----

bool Project::getDefaultElement(ElementLink& link, API::Element& record, API::ElementMemo* memo)
{
    // An element type of 0 stands for the toolbox's current tool, and the caller's link is
    // replaced by it.
    if (link.getElementId().type == 0) {
        std::unique_ptr<ElementLink> tool = Host::get().getToolboxItem();
        if (tool == nullptr)
            return false;
        link = *tool;
    }
    API::ElementMemo local;
    // A caller that passes no memo gets a local one, which is the only memo disposed here; a memo
    // passed in stays the caller's to dispose.
    if (memo == nullptr)
        memo = &local;
    record = API::Element();
    *memo = API::ElementMemo();
    // The record and memo are emptied first, so the request fills only fresh fields.
    record.header = defaultHeader(link);
    const bool read = Host::call<Requests::GetDefaultElement>(&record, memo) == API::NoError;
    if (read)
        link = record.header;
    API::disposeElementMemo(&local);
    return read;
}

std::unique_ptr<Element> Project::makeDefaultElement(std::uint8_t elementType, std::int32_t variation)
{
    ElementMemoStore store;
    ElementLink link{element_id(elementType), variation};
    API::Element record;
    if (!getDefaultElement(link, record, store.getMemo()))
        return nullptr;
    // The store holding the default memo is handed over so that the element can read it.
    std::unique_ptr<Element> element(ElementRegistry::makeElement(record, link, &store));
    if (element == nullptr)
        return nullptr;
    // Elements that carry property or classification memos also get those defaults.
    if (auto* properties = dynamic_cast<PropertyMemo*>(element.get()))
        properties->loadDefaults();
    if (auto* classifications = dynamic_cast<ClassificationMemo*>(element.get()))
        classifications->loadDefaults();
    std::int32_t flags = 0;
    std::int32_t version = 0;
    std::int32_t platform = 0;
    // The user data and its flags, version and platform are set only when a block is answered.
    if (std::unique_ptr<MemoryBlock> data = getDefaultUserData(link, &flags, &version, &platform)) {
        element->setUserData(std::move(data));
        element->setUserDataFlags(static_cast<std::uint32_t>(flags));
        element->setUserDataVersion(version);
        element->setUserDataPlatform(platform);
    }
    return element;
}

bool Project::storeDefaultElement(Element& element, bool withUserData, bool withProperties, bool withClassifications)
{
    // When the element itself cannot be stored, properties and classifications are not stored
    // either.
    if (!element.storeAsDefault(withUserData))
        return false;
    // Their answers are not checked: the element itself is stored.
    if (auto* properties = dynamic_cast<PropertyMemo*>(&element); properties != nullptr && withProperties)
        properties->storeAsDefault();
    if (auto* classifications = dynamic_cast<ClassificationMemo*>(&element);
        classifications != nullptr && withClassifications)
        classifications->storeAsDefault();
    return true;
}

std::unique_ptr<MemoryBlock> Project::getDefaultUserData(const ElementLink& link, std::int32_t* flags,
                                                         std::int32_t* version, std::int32_t* platform)
{
    const API::ElementHeader header = defaultHeader(link);
    API::ElementUserData data;
    const std::int32_t result = Host::call<Requests::GetElementUserData>(&header, &data);
    auto block = std::make_unique<MemoryBlock>();
    // The handle is adopted before the result is checked, so it is handled the same way on
    // failure. The outputs below are written whatever the result.
    block->adopt(data.dataHdl);
    if (flags != nullptr)
        *flags = static_cast<std::int32_t>(data.flags);
    if (version != nullptr)
        *version = data.dataVersion;
    if (platform != nullptr)
        *platform = data.platformSign;
    // Missing user data is not a failure: an empty block is answered.
    if (result != API::NoError && result != API::ErrNoUserData)
        return nullptr;
    return block;
}

bool Project::setDefaultUserData(const ElementLink& link, const MemoryBlock* block, bool force, std::int32_t flags,
                                 std::int16_t version, std::int16_t platform)
{
    // A link without Guid names the default element of its type.
    const ElementLink type(link.getElementId(), link.getHostVariation());
    return plan->setUserData(type, block, force, flags, version, platform);
}

// ---- Project settings and files ----

std::unique_ptr<DataFile> Project::getProjectFile() const
{
    API::ProjectInfo info;
    std::unique_ptr<DataFile> file;
    // An untitled project, or one with no or an empty path, answers null.
    if (Host::call<Requests::GetProjectInfo>(&info) == API::NoError && !info.untitled && info.path != nullptr &&
        *static_cast<const char*>(info.path) != 0)
        file = std::make_unique<DataFile>(String(static_cast<const char*>(info.path)));
    BMKillPtr(&info.path);
    return file;
}

bool Project::isMetric() const
{
    API::WorkingUnits units;
    // Units below foot-inch in the host's ordering count as metric; a failed request answers
    // false.
    return Host::call<Requests::GetWorkingUnits>(&units) == API::NoError && units.lengthUnit < API::UnitFootInch;
}

double Project::getNorthAngle() const
{
    API::PlaceInfo place;
    if (Host::call<Requests::GetPlaceInfo>(&place) != API::NoError)
        return DefaultNorthAngle;
    return place.northAngle;
}

bool Project::setNorthAngle(double angle)
{
    API::PlaceInfo place;
    // The place info is read first so the rewrite keeps every field but the north angle.
    if (Host::call<Requests::GetPlaceInfo>(&place) != API::NoError)
        return false;
    place.northAngle = angle;
    return Host::call<Requests::ChangePlaceInfo>(&place) == API::NoError;
}

String Project::noteField(std::int32_t field) const
{
    API::ProjectNotes notes;
    if (Host::call<Requests::GetProjectNotes>(&notes) != API::NoError)
        return String();
    // field is 1-based: noteField(2) reads fields[1].
    return String::ofField(notes.fields[field - 1]);
}

String Project::getProjectName() const
{
    return noteField(2);
}

String Project::getProjectCity() const
{
    return noteField(5);
}

String Project::getProjectNote7() const
{
    return noteField(7);
}

String Project::getProjectNote8() const
{
    return noteField(8);
}

std::unique_ptr<City> Project::getCity()
{
    API::PlaceInfo place;
    // Without a specification or place info, no city is answered.
    if (specification == nullptr || Host::call<Requests::GetPlaceInfo>(&place) != API::NoError)
        return nullptr;
    std::unique_ptr<City> city;
    const std::int32_t index = specification->findCity(place.longitude, place.latitude);
    // Index 0 means no city attribute matches the place, so a free city is made, named after
    // project note 5 and given the place's longitude.
    if (index == 0) {
        city = std::make_unique<City>();
        city->setName(getProjectCity());
        city->setLongitude(place.longitude);
    } else {
        city = std::make_unique<City>(AttributeLink(index, AttributeType::City, specification.get()));
    }
    // Latitude and time zone come from the place info in both cases.
    city->setLatitude(place.latitude);
    city->setTimeZone(static_cast<std::uint16_t>(place.timeZone));
    return city;
}

// ---- Project-scope packages ----

Package* Project::getPackage(std::uint32_t code) const
{
    return packageStore->getPackage(code, false);
}

void Project::addPackage(const Package& package, bool publish)
{
    packageStore->setPackage(package, publish);
}

void Project::adoptPackage(std::unique_ptr<Package> package, bool publish)
{
    packageStore->adoptPackage(std::move(package), publish);
}

void Project::resetPackages()
{
    packageStore->reset(true);
}

void Project::clearPackages() noexcept
{
    // Emptied in place: the add-on's destructor calls this, where an allocation must not fail.
    packageStore->deleteAll();
}

}  // namespace orvanta
