/*
 * Keeps the add-on's panels in a registry keyed by serial number, routes events to controls and
 * subscribers, and binds controls to host items. Panels enter the registry when made and leave it
 * when destroyed; host callbacks find them by dialog id through findPanel, and a project
 * subscriber closes them on two host notifications. broadcastEvent is the single entry for events,
 * used by the item observer below and by the panel observer, and afterItemEvent runs after each
 * action or item event. attachControls does nothing without a host panel; detachControls and
 * releaseHostItems undo it.
 */
#include "interface/InterfacePanel.h"

#include "host/dg/DialogItem.h"
#include "host/dg/ItemFunctions.h"
#include "host/dg/Panel.h"
#include "interface/ActionEvent.h"
#include "interface/FocusEvent.h"
#include "interface/ItemReceiver.h"
#include "interface/KeyEvent.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "interface/InterfaceEvent.h"
#include "runtime/ProjectEvent.h"
#include "runtime/ProjectSubscriber.h"
#include "foundation/TracedException.h"
#include "interface/ControlObserver.h"
#include "interface/DialogControl.h"
#include "interface/InterfacePanelObserver.h"
#include "interface/ItemEvent.h"

#include <cmath>

namespace orvanta {

namespace {

using Registry = std::map<std::int32_t, InterfacePanel*>;

// A function-local static, so it exists before first use; it stays null until createRegistry, and
// panels made while it is null are never registered, so neither findPanel nor findPanelBySerial
// can reach them.
std::unique_ptr<Registry>& registry()
{
    static std::unique_ptr<Registry> panels;
    return panels;
}

// Pre-incremented in the constructor, so the first serial is 1 and serials grow with creation
// order, which makes the map's order the creation order.
std::int32_t serialCounter = 0;

// Closes every panel when the project goes away (notifications 32 and 64);
// it subscribes itself with the add-on when the first panel is made.
class Projector : public ProjectSubscriber {
public:
    void getKeys(std::vector<EventKey>& keys) override
    {
        // Only this call sets the flag, so each new panel calls subscribe again until getKeys has
        // run once.
        ProjectSubscriber::getKeys(keys);
        subscribed = true;
    }
    bool handle(const ProjectEvent& event) override
    {
        // Any other host code is ignored; for 32 and 64 every registered panel is asked to close,
        // and the answer is false either way.
        if (event.getHostCode() != 32 && event.getHostCode() != 64)
            return false;
        if (registry() == nullptr)
            return false;
        // Closing may remove panels from the registry: walk a copy.
        std::vector<std::int32_t> serials;
        for (const auto& entry : *registry())
            serials.push_back(entry.first);
        // Each serial is looked up again before closing, so a panel destroyed by an earlier close
        // is skipped rather than used.
        for (std::int32_t serial : serials)
            if (InterfacePanel* panel = InterfacePanel::findPanelBySerial(serial))
                panel->close();
        return false;
    }

    bool subscribed = false;
};

Projector& projector()
{
    static Projector instance;
    return instance;
}

void reportException(const TracedException& exception)
{
    if (Addon* addon = Host::getAddon())
        addon->reportError(exception.makeReport());
}

// Rounds halves upward: 2.5 gives 3 and -2.5 gives -2; the result is narrowed to 16 bits.
std::int16_t roundHalfUp(double value)
{
    return static_cast<std::int16_t>(std::floor(value + 0.5));
}

// The observer of every item: characters typed (which a subscriber may
// refuse) and focus lost.
class GenericObserver : public ControlObserver, public DG::ItemObserver {
public:
    void attach(DG::Panel& panel, DialogControl& control) override
    {
        if (DG::DialogItem* item = panel.GetItem(control.getItemId(0)))
            item->Attach(*this);
    }

    void ItemCharEntered(const DG::CharEnterEvent& event, bool* denyChar) override
    {
        // The host reports only its dialog id, so the panel is found by id; characters for a panel
        // not in the registry are let through untouched.
        InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
        if (panel == nullptr)
            return;
        ItemReceiver receiver(event.source.itemId);
        panel->broadcastEvent(KeyEvent(ControlLink(event.source.itemId, panel), &receiver, event));
        // The character is refused only when the receiver's value is 0 after the broadcast and the
        // host passed denyChar.
        if (receiver.getValue() == 0 && denyChar != nullptr)
            *denyChar = true;
    }

    void ItemFocusLost(const DG::ItemFocusEvent& event) override
    {
        InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
        if (panel == nullptr)
            return;
        panel->broadcastEvent(FocusEvent(ControlLink(event.source.itemId, panel), nullptr));
    }
};

}  // namespace

// Subscribes the shared Projector while its flag is clear and an add-on exists, then registers the
// panel only when the registry exists.
InterfacePanel::InterfacePanel(std::int16_t resourceId, bool sizeFlag)
    : serial(++serialCounter), resourceId(resourceId), sizeFlag(sizeFlag)
{
    if (!projector().subscribed)
        if (Addon* addon = Host::getAddon())
            addon->subscribe(&projector());
    if (registry() != nullptr)
        registry()->emplace(serial, this);
}

InterfacePanel::~InterfacePanel()
{
    // Leaving the registry first keeps findPanel and the Projector from reaching a panel that is
    // being destroyed.
    if (registry() != nullptr)
        registry()->erase(serial);
    // Controls go before the kind observers and the panel observer goes last; the shared observer
    // lives on if others still share it.
    controls.clear();
    kindObservers.clear();
    observer.reset();
}

std::int16_t InterfacePanel::getDialogId() const
{
    return dialogId;
}

InterfacePanel* InterfacePanel::getParentPanel() const
{
    return nullptr;
}

void InterfacePanel::close() {}

// Answers whether a control handled a method-1 broadcast; for an item's event it answers false
// whatever the control did, since those always reach the panel's subscribers too.
bool InterfacePanel::broadcastEvent(const Event& event)
{
    try {
        if (Addon* addon = Host::getAddon())
            addon->logEvent(event);
        const auto* interfaceEvent = dynamic_cast<const InterfaceEvent*>(&event);
        bool handled = false;
        if (interfaceEvent != nullptr) {
            // An item id above 0 names an item; 0 or below with method 1 is a broadcast to the
            // controls; anything else goes straight to the subscribers.
            if (interfaceEvent->getItemId() > 0) {
                // The owning control sees an item's event first; the panel's
                // subscribers see it in any case.
                if (DialogControl* control = findControl(interfaceEvent->getItemId()))
                    control->publish(event);
            } else if (interfaceEvent->getMethodCode() == 1) {
                // A control may delete others while handling a broadcast:
                // offer it to the controls present at its start that remain.
                std::vector<DialogControl*> present;
                for (const auto& control : controls)
                    present.push_back(control.get());
                // With controls A, B and C where A deletes C, C is skipped because it is no longer
                // owned; a control added during the walk is not offered the event.
                for (DialogControl* control : present) {
                    bool stillThere = false;
                    for (const auto& owned : controls)
                        stillThere = stillThere || owned.get() == control;
                    // One control answering true keeps the subscribers from seeing the broadcast,
                    // but the remaining controls are still offered it.
                    if (stillThere && control->publish(event))
                        handled = true;
                }
            }
        }
        if (!handled)
            publish(event);
        if (dynamic_cast<const ActionEvent*>(&event) != nullptr || dynamic_cast<const ItemEvent*>(&event) != nullptr)
            afterItemEvent();
        return handled;
    } catch (const TracedException& exception) {
        reportException(exception);
    } catch (...) {
        reportException(
            TracedException(String("unknown"), String("InterfacePanel::broadcastEvent (fall-through to last catch)")));
    }
    return false;
}

bool InterfacePanel::initialise()
{
    return true;
}

void InterfacePanel::opened() {}

void InterfacePanel::afterItemEvent() {}

void InterfacePanel::accept(const Event&) {}

void InterfacePanel::cancel(const Event&) {}

void InterfacePanel::closed() {}

// A dialog id of 0 makes isOpen false and hides the panel from findPanel; the attached set is
// cleared so a later attachControls attaches every new control.
void InterfacePanel::detachControls()
{
    controls.clear();
    dialogId = 0;
    kindObservers.clear();
    attachedItems.clear();
}

DialogControl* InterfacePanel::findControl(std::int16_t itemId) const
{
    // Controls are searched in the order they were added, so when two own the same item the
    // earlier one wins.
    for (const auto& control : controls)
        if (control->ownsItem(itemId))
            return control.get();
    return nullptr;
}

void InterfacePanel::addControl(DialogControl* control)
{
    if (control != nullptr)
        controls.emplace_back(control);
}

void InterfacePanel::removeControl(std::int16_t itemId)
{
    // Returns right after erasing, so the invalidated iterator is never advanced; erasing the
    // unique pointer deletes the control.
    for (auto control = controls.begin(); control != controls.end(); ++control)
        if ((*control)->ownsItem(itemId)) {
            controls.erase(control);
            return;
        }
}

bool InterfacePanel::getSubPanels(std::vector<InterfacePanel*>& panels) const
{
    if (registry() == nullptr)
        return false;
    bool found = false;
    // Scans every registered panel, so a sub-panel counts only while registered; panels is
    // appended to, never cleared.
    for (const auto& entry : *registry())
        if (entry.second->getParentPanel() == this) {
            panels.push_back(entry.second);
            found = true;
        }
    return found;
}

void InterfacePanel::setObserver(const std::shared_ptr<InterfacePanelObserver>& newObserver)
{
    observer = newObserver;
}

void InterfacePanel::releaseHostItems()
{
    // Clearing attachedItems lets the next attachControls attach every control again, with fresh
    // kind observers.
    kindObservers.clear();
    attachedItems.clear();
    for (const auto& control : controls)
        control->detach();
}

void InterfacePanel::createRegistry()
{
    // Replaces any existing registry; panels registered in the old one can no longer be found.
    registry() = std::make_unique<Registry>();
}

void InterfacePanel::deleteRegistry()
{
    registry().reset();
    // Clearing the flag makes the next panel subscribe the Projector again.
    projector().subscribed = false;
}

bool InterfacePanel::hasRegistry()
{
    return registry() != nullptr;
}

InterfacePanel* InterfacePanel::findPanel(std::int16_t dialogId)
{
    // Unopened panels have id 0: 0 never names a panel.
    if (registry() == nullptr || dialogId == 0)
        return nullptr;
    // A linear scan in serial order; with two panels on the same id the older one is answered.
    for (const auto& entry : *registry())
        if (entry.second->getDialogId() == dialogId)
            return entry.second;
    return nullptr;
}

InterfacePanel* InterfacePanel::findPanelBySerial(std::int32_t serial)
{
    if (registry() == nullptr)
        return nullptr;
    auto found = registry()->find(serial);
    return found == registry()->end() ? nullptr : found->second;
}

// ---- host side -------------------------------------------------------------

ScreenPoint InterfacePanel::getSize(std::int32_t) const
{
    const DG::Panel* panel = getHostPanel();
    if (panel == nullptr)
        return ScreenPoint();
    return ScreenPoint(panel->GetClientWidth(), panel->GetClientHeight(), 0);
}

ScreenPoint InterfacePanel::getMinSize(std::int32_t space) const
{
    const DG::Panel* panel = getHostPanel();
    if (panel == nullptr)
        return ScreenPoint(0, 0, space);
    std::int16_t width = 0;
    std::int16_t height = 0;
    if (ScreenPoint::isClientSpace(space)) {
        panel->GetMinClientSize(&width, &height);
        return ScreenPoint(width, height, space);
    }
    panel->GetMinFrameSize(&width, &height);
    // A frame minimum of 300 at scale 1.5 answers 200.
    const double scale = scaleOf(panel);
    return ScreenPoint(roundHalfUp(width / scale), roundHalfUp(height / scale), space);
}

ScreenPoint InterfacePanel::getPosition(std::int32_t) const
{
    return ScreenPoint();
}

void InterfacePanel::setSize(const ScreenPoint& size, std::int32_t fixPoint)
{
    DG::Panel* panel = getHostPanel();
    if (!isOpen() || panel == nullptr)
        return;
    const auto fix = static_cast<std::int16_t>(fixPoint);
    if (ScreenPoint::isClientSpace(size.space)) {
        panel->SetClientSize(size.x, size.y, fix, false);
        return;
    }
    const double scale = scaleOf(panel);
    // The inverse of getMinSize: 200 at scale 1.5 is sent to the host as 300.
    panel->SetFrameSize(roundHalfUp(size.x * scale), roundHalfUp(size.y * scale), fix, false);
}

void InterfacePanel::enableDragAndDrop()
{
    if (DG::Panel* panel = getHostPanel())
        panel->EnableDragAndDrop();
}

void InterfacePanel::attachControls()
{
    DG::Panel* panel = getHostPanel();
    if (panel == nullptr)
        return;
    // Made on the first attach and kept until the kind observers are cleared, then shared by every
    // control.
    auto generic = kindObservers.find(GenericKind);
    if (generic == kindObservers.end())
        generic = kindObservers.emplace(GenericKind, std::make_unique<GenericObserver>()).first;
    // attach may add controls (a dialog's default buttons): walk by position.
    for (std::size_t position = 0; position < controls.size(); ++position) {
        DialogControl* control = controls[position].get();
        const std::int16_t itemId = control->getItemId(0);
        // Controls are known by their first item id; one whose id is already attached is skipped,
        // so repeated calls attach only newly added controls.
        if (!attachedItems.insert(itemId).second)
            continue;
        control->attach(*panel);
        generic->second->attach(*panel, *control);
        auto kind = kindObservers.find(control->getKind());
        // One observer per kind, made by the first control of that kind that offers one; a null
        // answer leaves no entry, so the next control of that kind is asked again.
        if (kind == kindObservers.end()) {
            std::unique_ptr<ControlObserver> made = control->createObserver();
            if (made != nullptr)
                kind = kindObservers.emplace(control->getKind(), std::move(made)).first;
        }
        if (kind != kindObservers.end())
            kind->second->attach(*panel, *control);
    }
}

void InterfacePanel::setMinSize(const ScreenPoint& size, std::int32_t space)
{
    DG::Panel* panel = getHostPanel();
    if (panel == nullptr)
        return;
    if (ScreenPoint::isClientSpace(space)) {
        panel->SetMinClientSize(size.x, size.y);
        return;
    }
    const double scale = scaleOf(panel);
    panel->SetMinFrameSize(roundHalfUp(size.x * scale), roundHalfUp(size.y * scale));
}

ScreenRect InterfacePanel::getMonitorRect() const
{
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    // The monitor rectangle is divided by this panel's scale: a right edge of 1920 at scale 1.5
    // gives 1280.
    DGGetMonitorRect(&left, &top, &right, &bottom);
    const double scale = getScaleFactor();
    return ScreenRect(ScreenPoint(roundHalfUp(left / scale), roundHalfUp(top / scale)),
                      ScreenPoint(roundHalfUp(right / scale), roundHalfUp(bottom / scale)));
}

void InterfacePanel::clearFocus()
{
    DGSetFocus(getDialogId(), DG_ALL_ITEMS);
}

void InterfacePanel::redraw()
{
    if (DG::Panel* panel = getHostPanel(); panel != nullptr && isOpen())
        panel->Redraw();
}

double InterfacePanel::getScaleFactor() const
{
    return scaleOf(getHostPanel());
}

double InterfacePanel::scaleOf(const DG::Panel* panel)
{
    // Null gives 1, so without a host panel sizes pass through unscaled.
    return panel != nullptr ? panel->GetScaleFactor() : 1.0;
}

}  // namespace orvanta
