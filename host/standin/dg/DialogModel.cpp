/*
 * Holds the state of every dialog in one process-wide model: records built from dialog resources,
 * the stack of open dialogs, the item objects and observers attached to each item, and counted
 * diagnostics for calls that go wrong. Closing runs through a queue. Close requests and pending
 * closes are stored on the record and handled by processPending. That processing waits while
 * observers are being notified under a DeliveryScope and runs again when the last delivery ends.
 * runModal opens a dialog, notifies observers, and lets the modal driver run it. If the run leaves
 * the dialog open, runModal forces a cancel, and it logs each run.
 */
#include "standin/dg/DialogModel.h"

#include "host/dg/DialogItem.h"
#include "host/dg/DialogResource.h"
#include "host/dg/ModalDriver.h"
#include "host/dg/Panel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace DG {

namespace {

std::string dialogText(std::int16_t dialId)
{
    return "dialog " + std::to_string(dialId);
}

// Builds an item's state from its resource definition. Item ids are 1-based positions in the
// resource's item list.
ItemState itemFrom(const DialogResource::ItemDefinition& definition, std::int16_t id, GSResModule iconModule)
{
    ItemState item;
    item.id = id;
    item.type = definition.type;
    // The resource gives left, top, width and height, while the rect holds right and bottom. For
    // example, left 10 with width 80 gives right 90.
    item.rect = Rect{definition.left, definition.top, static_cast<std::int16_t>(definition.left + definition.width),
                     static_cast<std::int16_t>(definition.top + definition.height)};
    item.enabled = (definition.flags & DialogResource::Disabled) == 0;
    item.visible = (definition.flags & DialogResource::Hidden) == 0;
    item.fontFlags = definition.fontFlags;
    item.radioGroup = definition.radioGroup;
    item.minValue = definition.minValue;
    item.maxValue = definition.maxValue;
    // When max is below min, the upper bound becomes min, so clamp never gets an inverted range.
    // For example, min 5, max 2 and value 9 give 5.
    item.value = std::clamp(definition.value, definition.minValue, std::max(definition.minValue, definition.maxValue));
    if (definition.iconId >= 0)
        item.image = Icon(iconModule, definition.iconId);
    for (const DialogResource::Entry& entry : definition.entries) {
        PopUpEntry made;
        made.text = entry.text;
        made.separator = entry.separator;
        item.entries.push_back(made);
    }
    item.tabPages = definition.pages;
    // A tab item gets at least one entry per page, padded with empty entries.
    if (item.type == ItemType::NormalTab || item.type == ItemType::SimpleTab)
        // A tab's text and icon are kept as an entry per tab.
        item.entries.resize(std::max(item.entries.size(), item.tabPages.size()));
    switch (item.type) {
    case ItemType::RollDown:
        // A roll-down's text is its title; it starts with the value given.
        item.text = definition.text;
        break;
    case ItemType::PopUp:
    case ItemType::UCPopup: {
        item.text = definition.text;
        // value: the selected position; the first entry that is no separator otherwise.
        std::int16_t selected = static_cast<std::int16_t>(definition.value);
        if (selected < 1 || selected > static_cast<std::int16_t>(item.entries.size()) ||
            item.entries[static_cast<std::size_t>(selected - 1)].separator) {
            selected = 0;
            for (std::size_t i = 0; i < item.entries.size(); ++i)
                if (!item.entries[i].separator) {
                    selected = static_cast<std::int16_t>(i + 1);
                    break;
                }
        }
        item.selected = selected;
        // For pop-ups the selection lives in selected, so value is reset.
        item.value = 0;
        break;
    }
    case ItemType::CheckBox:
    case ItemType::RadioButton:
        item.text = definition.text;
        // Any nonzero value checks the box; for example, 5 becomes 1.
        item.value = definition.value != 0 ? 1 : 0;
        break;
    // An int edit takes no text from the resource.
    case ItemType::IntEdit:
        break;
    default:
        item.text = definition.text;
        break;
    }
    return item;
}

}  // namespace

DialogModel& DialogModel::get()
{
    // Never destroyed: observers and panels of static objects may outlive any order of teardown.
    static DialogModel* model = new DialogModel;
    return *model;
}

void DialogModel::count(std::int32_t Diagnostics::*counter, const std::string& what)
{
    // counter is a member pointer, so this one function increments whichever Diagnostics field the
    // caller names.
    ++(diagnostics.*counter);
    // Lets a developer see where a program's calls go wrong as they happen.
    static const bool echo = std::getenv("ORVANTA_DG_DIAGNOSTICS") != nullptr;
    if (echo)
        std::fprintf(stderr, "dialog library: %s\n", what.c_str());
    // Only the first 1000 messages are logged, but the counters go on counting past that.
    if (diagnosticLog.size() < 1000)
        diagnosticLog.push_back(what);
}

std::int16_t DialogModel::newId()
{
    for (int attempt = 0; attempt < 32767; ++attempt) {
        // Ids go round from 1 to 32767, skipping those in use; for example, lastId 32767 wraps to
        // 1. After 32767 tries every id is taken, and 0 reports failure.
        lastId = static_cast<std::int16_t>(lastId >= 32767 ? 1 : lastId + 1);
        if (dialogs.find(lastId) == dialogs.end())
            return lastId;
    }
    return 0;
}

std::int16_t DialogModel::createDialog(PanelType type, GSResModule module, std::int16_t resourceId,
                                       GSResModule iconModule, const GS::Guid& guid)
{
    const GS::ResourceEntry* entry = RSFindResource(GS::DialogResourceType, resourceId, module);
    DialogResource resource;
    if (entry == nullptr || !resource.Read(entry->data, entry->size)) {
        count(&Diagnostics::missingResources, "no dialog resource " + std::to_string(resourceId) +
                                                  (entry == nullptr ? " in the module" : " that can be read"));
        // 0 tells the caller no dialog was made; newId never hands out 0 for a real dialog.
        return 0;
    }
    const std::int16_t id = newId();
    if (id == 0)
        return 0;
    auto record = std::make_unique<Record>();
    DialogState& state = record->state;
    state.id = id;
    state.resourceId = resourceId;
    state.type = type;
    state.title = resource.title;
    state.width = resource.width;
    state.height = resource.height;
    // Every new dialog starts at client position 100,100.
    state.x = 100;
    state.y = 100;
    state.growType = resource.growType;
    state.scaleFactor = defaultScaleFactor;
    state.guid = guid;
    for (std::size_t i = 0; i < resource.items.size(); ++i)
        state.items.push_back(itemFrom(resource.items[i], static_cast<std::int16_t>(i + 1), iconModule));
    record->module = module;
    record->iconModule = iconModule;
    // The observer and object lists are indexed by item id − 1, one per item, so their sizes must
    // match the item count.
    record->itemObservers.resize(state.items.size());
    record->itemObjects.resize(state.items.size());
    dialogs[id] = std::move(record);
    // creationOrder lets getDialogs answer in creation order, whatever order the map keeps its ids
    // in.
    creationOrder.push_back(id);
    return id;
}

void DialogModel::destroyDialog(std::int16_t dialId)
{
    // Removing the record also drops its item observer and object lists. The id is taken off both
    // order lists.
    dialogs.erase(dialId);
    std::erase(creationOrder, dialId);
    std::erase(openStack, dialId);
}

DialogModel::Record* DialogModel::findDialog(std::int16_t dialId, const char* call)
{
    const auto found = dialogs.find(dialId);
    if (found != dialogs.end())
        return found->second.get();
    if (call != nullptr)
        count(&Diagnostics::unknownDialogs, std::string(call) + ": no " + dialogText(dialId));
    return nullptr;
}

ItemState* DialogModel::findItem(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    Record* record = findDialog(dialId, call);
    if (record == nullptr)
        return nullptr;
    // Item ids are 1-based: for 5 items, 1 to 5 are valid and 0 and 6 are not.
    if (itemId < 1 || itemId > static_cast<std::int16_t>(record->state.items.size())) {
        if (call != nullptr)
            count(&Diagnostics::unknownItems,
                  std::string(call) + ": no item " + std::to_string(itemId) + " in " + dialogText(dialId));
        return nullptr;
    }
    return &record->state.items[static_cast<std::size_t>(itemId - 1)];
}

ItemState* DialogModel::findItem(std::int16_t dialId, std::int16_t itemId, std::initializer_list<ItemType> types,
                                 const char* call)
{
    ItemState* item = findItem(dialId, itemId, call);
    if (item == nullptr)
        return nullptr;
    if (std::find(types.begin(), types.end(), item->type) == types.end()) {
        if (call != nullptr)
            count(&Diagnostics::wrongItemTypes, std::string(call) + ": item " + std::to_string(itemId) + " of " +
                                                    dialogText(dialId) + " is a " + GetItemTypeName(item->type));
        return nullptr;
    }
    return item;
}

std::vector<std::int16_t> DialogModel::getDialogs() const
{
    return creationOrder;
}

void DialogModel::setOpen(std::int16_t dialId, bool open)
{
    Record* record = findDialog(dialId);
    if (record == nullptr)
        return;
    record->state.open = open;
    // Reopening moves the dialog to the top of the open stack instead of listing it twice.
    std::erase(openStack, dialId);
    if (open)
        openStack.push_back(dialId);
}

// A dialog takes input only if it is open, visible and no modal dialog was opened after it. A tab
// page follows its parent dialog.
bool DialogModel::isReachable(std::int16_t dialId)
{
    Record* record = findDialog(dialId);
    if (record == nullptr)
        return false;
    if (record->state.type == PanelType::TabPage)
        return isReachable(record->state.parentId);
    if (!record->state.open || !record->state.visible)
        return false;
    const auto position = std::find(openStack.begin(), openStack.end(), dialId);
    // Any modal dialog later in the open stack blocks this one. For example, the stack [palette 3,
    // modal 7] makes 3 unreachable and 7 reachable.
    for (auto above = position + 1; above < openStack.end(); ++above) {
        const Record* other = findDialog(*above);
        if (other != nullptr && other->state.type == PanelType::Modal)
            return false;
    }
    return true;
}

void DialogModel::addItemObject(std::int16_t dialId, std::int16_t itemId, DialogItem* object)
{
    // Several item objects can wrap one item; they are kept in binding order.
    if (findItem(dialId, itemId, nullptr) != nullptr)
        findDialog(dialId)->itemObjects[static_cast<std::size_t>(itemId - 1)].push_back(object);
}

void DialogModel::removeItemObject(std::int16_t dialId, std::int16_t itemId, DialogItem* object)
{
    if (findItem(dialId, itemId, nullptr) == nullptr)
        return;
    Record* record = findDialog(dialId);
    std::erase(record->itemObjects[static_cast<std::size_t>(itemId - 1)], object);
    // Attachments made through the dying object go with it, so observers are not notified through
    // an owner that no longer exists.
    std::erase_if(record->itemObservers[static_cast<std::size_t>(itemId - 1)],
                  [object](const Attachment& attachment) { return attachment.owner == object; });
}

DialogItem* DialogModel::findItemObject(std::int16_t dialId, std::int16_t itemId)
{
    if (findItem(dialId, itemId, nullptr) == nullptr)
        return nullptr;
    const auto& objects = findDialog(dialId)->itemObjects[static_cast<std::size_t>(itemId - 1)];
    // The most recently bound object of the item is answered.
    return objects.empty() ? nullptr : objects.back();
}

void DialogModel::attach(std::int16_t dialId, std::int16_t itemId, ItemObserver& observer, const DialogItem& owner)
{
    if (findItem(dialId, itemId, "DialogItem::Attach") == nullptr)
        return;
    auto& list = findDialog(dialId)->itemObservers[static_cast<std::size_t>(itemId - 1)];
    // An observer attached twice through the same owner is kept once. The same observer through
    // another owner is a separate attachment.
    for (const Attachment& attachment : list)
        if (attachment.observer == &observer && attachment.owner == &owner)
            return;
    list.push_back(Attachment{&observer, &owner});
}

void DialogModel::detach(std::int16_t dialId, std::int16_t itemId, const ItemObserver& observer,
                         const DialogItem& owner)
{
    if (findItem(dialId, itemId, nullptr) == nullptr)
        return;
    std::erase_if(
        findDialog(dialId)->itemObservers[static_cast<std::size_t>(itemId - 1)],
        [&](const Attachment& attachment) { return attachment.observer == &observer && attachment.owner == &owner; });
}

void DialogModel::forgetItemObserver(const ItemObserver& observer)
{
    // Every dialog and item is searched, since the observer may be attached anywhere.
    for (auto& [id, record] : dialogs)
        for (auto& list : record->itemObservers)
            std::erase_if(list, [&](const Attachment& attachment) { return attachment.observer == &observer; });
}

void DialogModel::attachPanel(std::int16_t dialId, PanelObserver& observer)
{
    Record* record = findDialog(dialId, "Panel::Attach");
    if (record == nullptr)
        return;
    if (std::find(record->panelObservers.begin(), record->panelObservers.end(), &observer) ==
        record->panelObservers.end())
        record->panelObservers.push_back(&observer);
}

void DialogModel::detachPanel(std::int16_t dialId, const PanelObserver& observer)
{
    if (Record* record = findDialog(dialId))
        std::erase(record->panelObservers, &observer);
}

void DialogModel::forgetPanelObserver(const PanelObserver& observer)
{
    for (auto& [id, record] : dialogs)
        std::erase(record->panelObservers, &observer);
}

std::int32_t DialogModel::countItemObservers(std::int16_t dialId, std::int16_t itemId)
{
    return static_cast<std::int32_t>(observersOf(dialId, itemId).size());
}

std::vector<ItemObserver*> DialogModel::observersOf(std::int16_t dialId, std::int16_t itemId)
{
    std::vector<ItemObserver*> observers;
    if (findItem(dialId, itemId, nullptr) == nullptr)
        return observers;
    // An observer attached through several owners is listed once, so countItemObservers counts
    // observers, not attachments.
    for (const Attachment& attachment : findDialog(dialId)->itemObservers[static_cast<std::size_t>(itemId - 1)])
        if (std::find(observers.begin(), observers.end(), attachment.observer) == observers.end())
            observers.push_back(attachment.observer);
    return observers;
}

bool DialogModel::isAttached(std::int16_t dialId, std::int16_t itemId, const ItemObserver* observer)
{
    if (findItem(dialId, itemId, nullptr) == nullptr)
        return false;
    const auto& list = findDialog(dialId)->itemObservers[static_cast<std::size_t>(itemId - 1)];
    return std::any_of(list.begin(), list.end(),
                       [observer](const Attachment& attachment) { return attachment.observer == observer; });
}

void DialogModel::guarded(std::int16_t dialId, const std::function<void()>& call)
{
    // Exceptions from observers are caught and counted, so one observer's failure neither stops
    // delivery to the others nor unwinds through the model.
    try {
        call();
    } catch (const std::exception& error) {
        count(&Diagnostics::observerExceptions,
              "an exception left an observer of " + dialogText(dialId) + ": " + error.what());
    } catch (...) {
        count(&Diagnostics::observerExceptions, "an exception left an observer of " + dialogText(dialId));
    }
}

void DialogModel::notifyPanel(std::int16_t dialId, const std::function<void(PanelObserver&)>& call)
{
    Record* record = findDialog(dialId);
    if (record == nullptr)
        return;
    // While the scope lives, close processing for this dialog waits; the scope's end runs whatever
    // was queued.
    DeliveryScope scope(dialId);
    // A copy is walked because observers may attach or detach during the calls. Each observer is
    // checked against the live list, so one detached meanwhile is skipped. The loop ends if the
    // dialog is destroyed.
    const std::vector<PanelObserver*> observers = record->panelObservers;
    for (PanelObserver* observer : observers) {
        Record* current = findDialog(dialId);
        if (current == nullptr)
            return;
        const auto& now = current->panelObservers;
        if (std::find(now.begin(), now.end(), observer) == now.end())
            continue;
        guarded(dialId, [&] { call(*observer); });
    }
}

void DialogModel::requestClose(std::int16_t dialId, ModalResponse response)
{
    Record* record = findDialog(dialId, "close request");
    if (record == nullptr)
        return;
    // The request is queued and handled at once, unless a delivery or processing run is already
    // under way, in which case that run or the delivery's end picks it up.
    record->closeRequests.push_back(response);
    processPending(dialId);
}

void DialogModel::closeDialog(std::int16_t dialId, bool accepted)
{
    Record* record = findDialog(dialId, "close");
    // Closing a dialog that is not open does nothing.
    if (record == nullptr || !record->state.open)
        return;
    record->closePending = true;
    record->closeAccepted = accepted;
    processPending(dialId);
}

void DialogModel::processPending(std::int16_t dialId)
{
    Record* record = findDialog(dialId);
    // delivering > 0 means observers are being notified, and processing stops reentry from an
    // observer's own close calls. The outer run handles whatever they queue.
    if (record == nullptr || record->delivering > 0 || record->processing)
        return;
    record->processing = true;
    // The record is looked up again each round because observer calls may destroy the dialog.
    while ((record = findDialog(dialId)) != nullptr && record->delivering == 0) {
        if (!record->state.open) {
            // Requests for a closed dialog are void.
            record->closeRequests.clear();
            record->closePending = false;
            break;
        }
        // A pending close takes precedence over queued requests and voids them.
        if (record->closePending) {
            record->closePending = false;
            const bool accepted = record->closeAccepted;
            record->closeRequests.clear();
            setOpen(dialId, false);
            record->state.visible = false;
            record->runEnded = true;
            record->runAccepted = accepted;
            const PanelCloseEvent event{dialId, accepted};
            notifyPanel(dialId, [&](PanelObserver& observer) { observer.PanelClosed(event); });
            // Looping again lets the next round see the dialog closed and clear anything queued
            // during PanelClosed.
            continue;
        }
        if (record->closeRequests.empty())
            break;
        const ModalResponse response = record->closeRequests.front();
        record->closeRequests.pop_front();
        const PanelCloseRequestEvent event{dialId, response == Accept};
        bool allowed = true;
        // Any observer can veto the request by setting allowed to false.
        notifyPanel(dialId, [&](PanelObserver& observer) { observer.PanelCloseRequested(event, &allowed); });
        record = findDialog(dialId);
        // A palette is closed by its program (EndEventProcessing), a modal dialog by the host.
        if (allowed && record != nullptr && record->state.type == PanelType::Modal) {
            // An allowed request on a modal dialog becomes a pending close, carried out in the
            // next round.
            record->closePending = true;
            record->closeAccepted = response == Accept;
        }
    }
    // Looked up again because the record may be gone; processing is reset only on a live record.
    if ((record = findDialog(dialId)) != nullptr)
        record->processing = false;
}

bool DialogModel::runModal(std::int16_t dialId)
{
    Record* record = findDialog(dialId, "ModalDialog::Invoke");
    // A dialog already open cannot be run again.
    if (record == nullptr || record->state.open)
        return false;
    record->runEnded = false;
    record->runAccepted = false;
    record->state.visible = true;
    setOpen(dialId, true);
    const PanelOpenEvent opened{dialId};
    notifyPanel(dialId, [&](PanelObserver& observer) { observer.PanelOpened(opened); });

    RunRecord run;
    run.dialogId = dialId;
    run.resourceId = record->state.resourceId;
    run.title = record->state.title;
    // Fetched again after notifying, since an observer may have closed or destroyed the dialog. In
    // that case the driver is not run.
    record = findDialog(dialId);
    if (record != nullptr && !record->runEnded) {
        if (driver == nullptr) {
            run.reason = "no modal driver";
        } else {
            ModalDriver* running = driver;
            guarded(dialId, [&] { running->RunDialog(dialId); });
        }
    }
    record = findDialog(dialId);
    // A driver that returns or throws with the dialog still open fails the run. A Cancel request
    // is tried first so observers see it, then a forced, unaccepted close follows if they veto it.
    if (record != nullptr && !record->runEnded) {
        run.failed = true;
        if (run.reason.empty())
            run.reason = "the driver left the dialog open";
        count(&Diagnostics::failedRuns, dialogText(dialId) + " \"" + run.title + "\": " + run.reason);
        requestClose(dialId, Cancel);
        record = findDialog(dialId);
        if (record != nullptr && !record->runEnded)
            closeDialog(dialId, false);
    }
    record = findDialog(dialId);
    // A failed run never counts as accepted, even when a close along the way was accepted.
    run.accepted = record != nullptr && record->runAccepted && !run.failed;
    runs.push_back(run);
    return run.accepted;
}

DeliveryScope::DeliveryScope(std::int16_t dialId) : dialId(dialId)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(dialId))
        ++record->delivering;
}

DeliveryScope::~DeliveryScope()
{
    DialogModel& model = DialogModel::get();
    DialogModel::Record* record = model.findDialog(dialId);
    if (record == nullptr)
        return;
    // Only the outermost scope's end runs the close processing held back during delivery; nested
    // scopes just decrement.
    if (--record->delivering == 0)
        model.processPending(dialId);
}

}  // namespace DG
