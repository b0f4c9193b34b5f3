#pragma once

// The stand-in dialog library's memory of every dialog, item and observer,
// shared by the library's classes and calls. Not for programs: tests and
// scenarios go through DG::Testing.

#include "host/dg/Alert.h"
#include "host/dg/DialogItem.h"
#include "host/dg/DialogState.h"
#include "host/dg/DialogTypes.h"
#include "host/gsroot/Resources.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DG {

class DialogItem;
class ItemObserver;
class ModalDriver;
class PanelObserver;

/// The model of the dialog library.
class DialogModel {
public:
    /// One observer attached to an item through one item object.
    struct Attachment {
        ItemObserver* observer = nullptr;
        const DialogItem* owner = nullptr;
    };
    /// A dialog with what the library keeps beside its state.
    struct Record {
        DialogState state;
        GSResModule module = nullptr;
        GSResModule iconModule = nullptr;
        /// Per item (index = id - 1): observers and live item objects.
        std::vector<std::vector<Attachment>> itemObservers;
        std::vector<std::vector<DialogItem*>> itemObjects;
        std::vector<PanelObserver*> panelObservers;
        /// Notifications of this dialog being delivered.
        int delivering = 0;
        /// Handling queued requests (so that they are not handled twice).
        bool processing = false;
        std::deque<ModalResponse> closeRequests;
        bool closePending = false;
        bool closeAccepted = false;
        /// Modal runs: the run has ended and how.
        bool runEnded = false;
        bool runAccepted = false;
    };

    /// Answers the one model.
    static DialogModel& get();

    // ---- Dialogs ----
    /// Makes a dialog of type from resource resourceId of module; answers
    /// its id, 0 (with a diagnostic) when the resource is missing or bad.
    std::int16_t createDialog(PanelType type, GSResModule module, std::int16_t resourceId, GSResModule iconModule,
                              const GS::Guid& guid);
    /// Forgets a dialog (nothing when it does not exist).
    void destroyDialog(std::int16_t dialId);
    /// Answers the dialog, or null; call names the caller for the
    /// diagnostic counted when it is missing (null: not counted).
    Record* findDialog(std::int16_t dialId, const char* call = nullptr);
    /// Answers the item, or null with a diagnostic (unknown dialog or item).
    ItemState* findItem(std::int16_t dialId, std::int16_t itemId, const char* call);
    /// Answers the item when it is of one of types, else null with a diagnostic.
    ItemState* findItem(std::int16_t dialId, std::int16_t itemId, std::initializer_list<ItemType> types,
                        const char* call);
    /// Answers the dialogs, in the order they were made.
    std::vector<std::int16_t> getDialogs() const;
    /// Answers the open dialogs, bottom first.
    const std::vector<std::int16_t>& getOpenDialogs() const { return openStack; }
    /// Marks a dialog open (on top of the stack) or closed.
    void setOpen(std::int16_t dialId, bool open);

    // ---- Objects and observers ----
    /// Notes a live item object of an item (Panel::GetItem answers the latest).
    void addItemObject(std::int16_t dialId, std::int16_t itemId, DialogItem* object);
    /// Forgets an item object and the observers attached through it.
    void removeItemObject(std::int16_t dialId, std::int16_t itemId, DialogItem* object);
    /// Answers the latest live item object of an item, or null.
    DialogItem* findItemObject(std::int16_t dialId, std::int16_t itemId);
    /// Attaches observer to an item through owner (once per pair).
    void attach(std::int16_t dialId, std::int16_t itemId, ItemObserver& observer, const DialogItem& owner);
    /// Detaches observer from an item as attached through owner.
    void detach(std::int16_t dialId, std::int16_t itemId, const ItemObserver& observer, const DialogItem& owner);
    /// Detaches observer from every item (it is being destroyed).
    void forgetItemObserver(const ItemObserver& observer);
    /// Attaches a panel observer (once).
    void attachPanel(std::int16_t dialId, PanelObserver& observer);
    /// Detaches a panel observer.
    void detachPanel(std::int16_t dialId, const PanelObserver& observer);
    /// Detaches a panel observer from every panel (it is being destroyed).
    void forgetPanelObserver(const PanelObserver& observer);
    /// Answers how many distinct observers are attached to an item.
    std::int32_t countItemObservers(std::int16_t dialId, std::int16_t itemId);

    // ---- Notifications ----
    /// Tells every observer attached to the item (each once, in attach
    /// order, skipping those detached meanwhile) that is an Observer.
    template <typename Observer>
    void notifyItem(std::int16_t dialId, std::int16_t itemId, const std::function<void(Observer&)>& call);
    /// Tells every observer of the panel.
    void notifyPanel(std::int16_t dialId, const std::function<void(PanelObserver&)>& call);
    /// Queues a close request and handles it when no notification of the dialog is delivered.
    void requestClose(std::int16_t dialId, ModalResponse response);
    /// Queues the closing itself (no request) and handles it likewise.
    void closeDialog(std::int16_t dialId, bool accepted);
    /// Handles the queued requests and closing of a dialog when it is not delivering.
    void processPending(std::int16_t dialId);
    /// Runs a modal dialog with the driver; answers whether it was accepted.
    bool runModal(std::int16_t dialId);

    // ---- Driver, alerts, diagnostics ----
    /// The driver of modal runs, or null.
    ModalDriver* driver = nullptr;
    /// The alert being answered by the driver, or null.
    const AlertRecord* shownAlert = nullptr;
    /// How the modal runs ended, oldest first.
    std::vector<RunRecord> runs;
    /// What the library could not honour, counted and explained.
    Diagnostics diagnostics;
    std::vector<std::string> diagnosticLog;
    /// The scale factor of new dialogs and the main monitor's rectangle.
    double defaultScaleFactor = 1.0;
    Rect monitor{0, 0, 1920, 1080};

    /// Counts one diagnostic with a line of explanation.
    void count(std::int32_t Diagnostics::*counter, const std::string& what);
    /// Answers whether a user could reach the dialog now (open, shown, no modal dialog above it).
    bool isReachable(std::int16_t dialId);

private:
    DialogModel() = default;
    /// Runs call, counting an exception that leaves it.
    void guarded(std::int16_t dialId, const std::function<void()>& call);
    std::vector<ItemObserver*> observersOf(std::int16_t dialId, std::int16_t itemId);
    bool isAttached(std::int16_t dialId, std::int16_t itemId, const ItemObserver* observer);
    std::int16_t newId();

    std::map<std::int16_t, std::unique_ptr<Record>> dialogs;
    std::vector<std::int16_t> creationOrder;
    std::vector<std::int16_t> openStack;
    std::int16_t lastId = 0;

    friend class DeliveryScope;
};

/// Writes the sides of rect through those of left, top, right and bottom
/// that are not null (the host's out-parameter calls).
inline void writeRect(const Rect& rect, std::int16_t* left, std::int16_t* top, std::int16_t* right,
                      std::int16_t* bottom)
{
    if (left != nullptr)
        *left = rect.left;
    if (top != nullptr)
        *top = rect.top;
    if (right != nullptr)
        *right = rect.right;
    if (bottom != nullptr)
        *bottom = rect.bottom;
}

/// Counts a notification of a dialog as being delivered for its lifetime;
/// the dialog's queued requests are handled when the last one ends.
class DeliveryScope {
public:
    /// Counts a delivery of dialId.
    explicit DeliveryScope(std::int16_t dialId);
    /// Ends it, handling the dialog's queue when it was the last.
    ~DeliveryScope();
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

private:
    std::int16_t dialId;
};

template <typename Observer>
void DialogModel::notifyItem(std::int16_t dialId, std::int16_t itemId, const std::function<void(Observer&)>& call)
{
    DeliveryScope scope(dialId);
    for (ItemObserver* observer : observersOf(dialId, itemId)) {
        if (!isAttached(dialId, itemId, observer))
            continue;
        if (auto* typed = dynamic_cast<Observer*>(observer))
            guarded(dialId, [&] { call(*typed); });
    }
}

}  // namespace DG
