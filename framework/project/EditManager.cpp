/*
 * Makes elements editable and later undoes what it did. Before an edit it shows or unlocks their
 * layers and, in teamwork, reserves elements other users own. It also unlocks locked elements in
 * the qualifying databases. initialLayers keeps the layer states given at construction, and
 * currentLayers, a copy, tracks the flags this manager cleared. The unlocked and reserved links
 * are remembered, so finish can relock them, reactivate the start drawing, restore layers from
 * initialLayers and release reservations.
 */
#include "project/EditManager.h"

#include "host/api/ElementRecords.h"
#include "attributes/Layer.h"
#include "attributes/LayerMap.h"
#include "elements/Element.h"
#include "attributes/PlanPort.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "project/DrawingFilter.h"
#include "attributes/ElementLinkList.h"
#include "project/Project.h"
#include "project/Specification.h"
#include "runtime/User.h"

namespace orvanta {

namespace {

constexpr std::size_t ListRoom = 50;
// A link with this layer index makes showElementLayer fail without reading any layer.
constexpr std::int32_t UnreadableLayer = 32767;
constexpr std::uint16_t HiddenAndLocked = Layer::Hidden | Layer::Locked;

// Answers 0 when the host has no current user.
std::int16_t currentUserId()
{
    const User* user = Host::get().getCurrentUser();
    return user != nullptr ? user->getId() : 0;
}

Layer layerOf(const ElementLink& link)
{
    return Layer(AttributeLink(static_cast<std::int16_t>(link.getLayerIndex()), AttributeType::Layer,
                               Host::get().getSpecification()));
}

// Unlocks the gathered links in their database; answers how many failed.
std::int32_t unlockIn(Drawing* drawing, ElementLinkList& links)
{
    // Either every gathered link counts as failed or none does. The list is emptied either way, so
    // the caller can start the next database's run.
    std::int32_t failed = 0;
    if (!links.empty() && (drawing == nullptr || !drawing->unlockElements(links)))
        failed = static_cast<std::int32_t>(links.size());
    links.clear();
    return failed;
}

}  // namespace

EditManager::EditManager(bool teamwork, bool anyDatabase)
    : EditManager(std::make_shared<LayerMap>(true), teamwork, anyDatabase)
{
}

EditManager::EditManager(std::shared_ptr<LayerMap> layers, bool teamwork, bool anyDatabase)
    : initialLayers(layers != nullptr ? std::move(layers) : std::make_shared<LayerMap>()),
      currentLayers(std::make_shared<LayerMap>(*initialLayers)),
      unlockedElements(std::make_shared<ElementLinkList>(ListRoom)),
      reservedElements(std::make_shared<ElementLinkList>(ListRoom)), anyDatabase(anyDatabase)
{
    Project* project = Host::get().getProject();
    startDrawing = Host::get().getCurrentDrawing();
    // Teamwork is used only when it is asked for and the project is a teamwork project that is
    // online.
    this->teamwork = teamwork && project != nullptr && project->isTeamwork() && project->isTeamworkOnline();
}

EditManager::~EditManager() = default;

bool EditManager::qualifies(Drawing* drawing, Drawing* current) const
{
    // Without anyDatabase, only elements of the current drawing qualify for unlocking.
    return drawing != nullptr && (anyDatabase || drawing == current);
}

bool EditManager::countsHidden(const Layer& layer) const
{
    // A layer counts as hidden when the layer says so or when currentLayers holds the Hidden flag
    // for it; countsLocked does the same for Locked.
    return layer.isHidden() || (currentLayers->getStatus(layer).flags & Layer::Hidden) != 0;
}

bool EditManager::countsLocked(const Layer& layer) const
{
    return layer.isLocked() || (currentLayers->getStatus(layer).flags & Layer::Locked) != 0;
}

bool EditManager::writeLayer(Layer& layer, std::uint16_t clearedFlags, bool currentOnly)
{
    // The layer is stored first. Only on success are the cleared flags dropped from currentLayers,
    // and also from initialLayers unless currentOnly is set.
    Specification* specification = Host::get().getSpecification();
    if (specification == nullptr || !specification->storeAttribute(layer))
        return false;
    if ((clearedFlags & Layer::Hidden) != 0) {
        currentLayers->setHidden(layer, false);
        if (!currentOnly)
            initialLayers->setHidden(layer, false);
    }
    if ((clearedFlags & Layer::Locked) != 0) {
        currentLayers->setLocked(layer, false);
        if (!currentOnly)
            initialLayers->setLocked(layer, false);
    }
    return true;
}

bool EditManager::prepareLayer(Layer& layer, bool currentOnly)
{
    // Shows a hidden layer, or else unlocks a locked one, on the layer itself; writeLayer then
    // clears both flags in the maps. A layer that is neither answers true without a store.
    if (countsHidden(layer))
        layer.setHidden(false);
    else if (countsLocked(layer))
        layer.setLocked(false);
    else
        return true;
    return writeLayer(layer, HiddenAndLocked, currentOnly);
}

bool EditManager::showLayer(Layer& layer, bool currentOnly)
{
    if (!countsHidden(layer))
        return true;
    layer.setHidden(false);
    return writeLayer(layer, Layer::Hidden, currentOnly);
}

bool EditManager::showLayer(const Layer& layer, bool currentOnly)
{
    Layer copy(layer);
    return showLayer(copy, currentOnly);
}

bool EditManager::showElementLayer(const ElementLink& link)
{
    // The unreadable layer index fails without reading or writing any layer.
    if (link.getLayerIndex() == UnreadableLayer)
        return false;
    Layer layer = layerOf(link);
    return showLayer(layer, false);
}

std::int32_t EditManager::showLayersOf(const ElementLinkList& list)
{
    std::int32_t failed = 0;
    for (const ElementLink* link : list) {
        if (link != nullptr && !showElementLayer(*link))
            ++failed;
    }
    return failed;
}

bool EditManager::isLayerShown(const ElementLink& link) const
{
    return !countsHidden(layerOf(link));
}

bool EditManager::isLayerUnlocked(const ElementLink& link) const
{
    return !countsLocked(layerOf(link));
}

bool EditManager::passesRenovationFilter(const ElementLink& link) const
{
    // A filter of every type with only RenovationTest set asks the host about the renovation
    // filter; since none is set, the active one is used.
    const Drawing::Filter filter(Drawing::Filter::RenovationTest, element_id());
    return filter.passesHostTest(link);
}

bool EditManager::prepareElement(Element& element, bool currentOnly, bool rememberUnlock, bool rememberReservation)
{
    // Hotlinked elements are never prepared.
    if (element.getHotlinkGuid().isValid())
        return false;
    Project* project = Host::get().getProject();
    if (project == nullptr || Host::get().getSpecification() == nullptr)
        return false;
    // A layer that stays hidden or locked makes the later store fail, which
    // its caller reports; the element itself may still be prepared.
    Layer layer = element.getLayer();
    prepareLayer(layer, currentOnly);

    // An element owned by another user is reserved first, and a failed reservation fails the whole
    // preparation. On success, the element's record is given the current user as owner.
    if (teamwork) {
        const std::int16_t userId = currentUserId();
        if (element.getHostRecord().header.ownerUserId != userId) {
            ElementLinkList one(1);
            one.append(element.getLink());
            if (!project->reserveElements(one))
                return false;
            if (rememberReservation)
                reservedElements->append(element.getLink());
            element.editHostRecord().header.ownerUserId = userId;
        }
    }

    Drawing* database = element.getDatabase();
    // A failed unlock still answers true; only unlocks that worked are set on the element and
    // remembered.
    if (element.isLocked() && qualifies(database, Host::get().getCurrentDrawing())) {
        ElementLinkList one(1);
        one.append(element.getLink());
        if (database->unlockElements(one)) {
            element.setLocked(false);
            if (rememberUnlock)
                unlockedElements->append(element.getLink());
        }
    }
    return true;
}

std::int32_t EditManager::prepareElements(const ElementLinkList& list, bool currentOnly, bool rememberUnlock,
                                          bool rememberReservation)
{
    Project* project = Host::get().getProject();
    Specification* specification = Host::get().getSpecification();
    if (project == nullptr || specification == nullptr)
        return 0;
    // Links are batched: every reservation goes in one request at the end, and unlocks go in runs
    // per database.
    ElementLinkList toReserve(ListRoom);
    ElementLinkList toUnlock(ListRoom);
    Drawing* unlockDatabase = nullptr;
    const std::int16_t userId = teamwork ? currentUserId() : 0;
    std::int32_t failed = 0;
    Drawing* const current = Host::get().getCurrentDrawing();
    for (const ElementLink* link : list) {
        if (link == nullptr)
            continue;
        // The host reads an element's header in the database that holds it.
        Drawing* database = link->getDatabase();
        if (database != nullptr)
            Host::get().activateDrawing(database);
        if (link->getHotlinkGuid().isValid())
            continue;
        Layer layer(
            AttributeLink(static_cast<std::int16_t>(link->getLayerIndex()), AttributeType::Layer, specification));
        // A failed layer write counts as a failure, but the link is still reserved and unlocked.
        if (!prepareLayer(layer, currentOnly))
            ++failed;
        if (teamwork && link->getOwnerUserId() != userId) {
            toReserve.append(*link);
            if (rememberReservation)
                reservedElements->append(*link);
        }
        if (link->isLocked() && qualifies(database, current)) {
            // A change of database flushes the run gathered so far, so interleaved databases give
            // several smaller runs.
            if (database != unlockDatabase) {
                failed += unlockIn(unlockDatabase, toUnlock);
                unlockDatabase = database;
            }
            toUnlock.append(*link);
            if (rememberUnlock)
                unlockedElements->append(*link);
        }
    }
    // A failed reservation counts every link gathered for it.
    if (!toReserve.empty() && !project->reserveElements(toReserve))
        failed += static_cast<std::int32_t>(toReserve.size());
    failed += unlockIn(unlockDatabase, toUnlock);
    return failed;
}

void EditManager::noteUnlocked(const ElementLink& element)
{
    unlockedElements->append(element);
}

std::size_t EditManager::getUnlockedCount() const
{
    return unlockedElements->size();
}

std::size_t EditManager::getReservedCount() const
{
    return reservedElements->size();
}

void EditManager::restoreLayers()
{
    // Does nothing when initialLayers holds no map; otherwise it is applied through a new
    // LayerMap.
    if (!initialLayers->hasMap())
        return;
    LayerMap now(true);
    now.apply(*initialLayers);
}

void EditManager::relockElements()
{
    if (unlockedElements->empty())
        return;
    // Each run of elements goes back to the database it was unlocked in; a
    // link that names none is locked in the floor plan.
    PlanPort* planPort = Host::get().getPlanPort();
    Drawing* plan = planPort != nullptr ? planPort->getDrawing() : nullptr;
    ElementLinkList run(ListRoom);
    Drawing* runDatabase = nullptr;
    for (const ElementLink* link : *unlockedElements) {
        if (link == nullptr)
            continue;
        Drawing* database = link->getDatabase();
        if (database == nullptr)
            database = plan;
        // A run is locked when the database changes. Links without a database fall back to the
        // floor plan's drawing, and a run with no database at all is dropped unlocked.
        if (database != runDatabase && !run.empty()) {
            if (runDatabase != nullptr)
                runDatabase->lockElements(run);
            run.clear();
        }
        runDatabase = database;
        run.append(*link);
    }
    if (runDatabase != nullptr && !run.empty())
        runDatabase->lockElements(run);
    // The remembered list is cleared whatever lockElements answered.
    unlockedElements->clear();
}

void EditManager::restoreDatabase()
{
    if (startDrawing == nullptr)
        return;
    Host::get().activateModel(startDrawing);
    Host::get().activateDrawing(startDrawing);
}

void EditManager::releaseReservations()
{
    if (reservedElements->empty())
        return;
    // The list is cleared after the release whatever the host answers.
    Host::get().getProject()->releaseElements(*reservedElements);
    reservedElements->clear();
}

void EditManager::finish(bool restore)
{
    // Elements are relocked in their own databases before the start drawing is reactivated; layers
    // are restored and reservations released last.
    relockElements();
    if (restore)
        restoreDatabase();
    restoreLayers();
    releaseReservations();
}

}  // namespace orvanta
