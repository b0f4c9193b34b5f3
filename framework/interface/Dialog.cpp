/*
 * Opens, closes and places a dialog resource as either a modal dialog or a palette of the host
 * dialog library. open makes the host dialog, attaches a DialogObserver given the panel's serial,
 * and either runs a modal dialog to its end or starts a palette's event processing and returns.
 * The observer's opened, close-requested and closed notifications run the hooks of the dialog and
 * its sub-panels, catching every exception and reporting it through the add-on. On modal dialogs,
 * clicks on buttons 1 and 2 become close requests, and attachControls makes those buttons where
 * the resource has the items but no control.
 */
#include "interface/Dialog.h"

#include "host/dg/ModalDialog.h"
#include "host/dg/Palette.h"
#include "interface/ActionEvent.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "interface/ItemReceiver.h"
#include "foundation/TracedException.h"
#include "interface/Button.h"
#include "interface/DialogEvent.h"
#include "interface/InterfacePanelObserver.h"

#include <cmath>
#include <vector>

namespace orvanta {

namespace {

// The stacking position that brings a window to the front.
constexpr std::int16_t FrontPosition = static_cast<std::int16_t>(0x8000);

// Rounds halves up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
std::int16_t roundHalfUp(double value)
{
    return static_cast<std::int16_t>(std::floor(value + 0.5));
}

bool isFrameSpace(std::int32_t space)
{
    // Spaces 1, 3 and 5 use the frame position; 0, 2 and 4 the client position.
    return space == 1 || space == 3 || space == 5;
}

// A palette's notifications come from the host's event loop: they are
// bracketed as external calls of the add-on.
void beginPaletteCall(Addon* addon)
{
    if (addon != nullptr)
        addon->beginExternalCall(false);
}

void endPaletteCall(Addon* addon)
{
    if (addon != nullptr)
        addon->endExternalCall();
}

// Reports what a hook of a host notification threw, as broadcastEvent does,
// so that nothing reaches the host.
void reportFailure(const char* where)
{
    try {
        // Rethrows the exception being handled, so this must only be called from inside a catch
        // block; with none active the program terminates.
        throw;
    } catch (const TracedException& exception) {
        if (Addon* addon = Host::getAddon())
            addon->reportError(exception.makeReport());
    } catch (...) {
        // Any other exception is reported under the hook's name, as that hook's catch-all.
        const TracedException wrapped(String("unknown"),
                                      String((std::string(where) + " (fall-through to last catch)").c_str()));
        if (Addon* addon = Host::getAddon())
            addon->reportError(wrapped.makeReport());
    }
}

}  // namespace

/// The host observer of an open dialog: its opened, close-requested and
/// closed notifications run the hooks of the dialog and its sub-panels.
class DialogObserver : public InterfacePanelObserver {
public:
    explicit DialogObserver(std::int32_t serial) : InterfacePanelObserver(serial) {}

    void PanelOpened(const DG::PanelOpenEvent&) override
    {
        // A serial whose panel is gone, or is not a Dialog, ends the notification silently.
        auto* dialog = dynamic_cast<Dialog*>(findPanel());
        if (dialog == nullptr)
            return;
        try {
            opened(*dialog);
        } catch (...) {
            reportFailure("DialogObserver::PanelOpened");
        }
    }

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& event, bool* accepted) override
    {
        auto* dialog = dynamic_cast<Dialog*>(findPanel());
        if (dialog == nullptr)
            return;
        Addon* addon = Host::getAddon();
        // Only palette close requests are bracketed as external calls, and the bracket is closed
        // below on every path.
        const bool palette = !dialog->isModal();
        if (palette)
            beginPaletteCall(addon);
        // The receiver is the request's answer slot; hooks may change its value, which decides
        // below whether the close goes ahead.
        ItemReceiver receiver(1);
        try {
            std::vector<InterfacePanel*> subPanels;
            dialog->getSubPanels(subPanels);
            // Accepting stands for button 1 and cancelling for button 2, the items a modal dialog
            // closes with.
            const std::int16_t item = event.IsAccepted() ? 1 : 2;
            const ActionEvent request(ActionEvent::ClickMethod, ControlLink(item, dialog), nullptr, &receiver);
            // Sub-panels answer before the dialog itself.
            for (InterfacePanel* panel : subPanels)
                event.IsAccepted() ? panel->accept(request) : panel->cancel(request);
            event.IsAccepted() ? dialog->accept(request) : dialog->cancel(request);
        } catch (...) {
            // An exception skips the remaining hooks, but the receiver's value is still read and
            // handed back.
            reportFailure("DialogObserver::PanelCloseRequested");
        }
        const bool allowed = receiver.getValue() != 0;
        if (accepted != nullptr)
            *accepted = allowed;
        if (palette) {
            // A refused close leaves the palette processing events.
            if (allowed)
                if (auto* host = dynamic_cast<DG::Palette*>(dialog->getHostPanel()))
                    host->EndEventProcessing();
            endPaletteCall(addon);
        }
    }

    void PanelClosed(const DG::PanelCloseEvent&) override
    {
        auto* dialog = dynamic_cast<Dialog*>(findPanel());
        if (dialog == nullptr)
            return;
        try {
            std::vector<InterfacePanel*> subPanels;
            dialog->getSubPanels(subPanels);
            // Sub-panels close before the dialog, the reverse of the opening order.
            for (InterfacePanel* panel : subPanels)
                panel->closed();
            dialog->closed();
        } catch (...) {
            reportFailure("DialogObserver::PanelClosed");
        }
        // Controls end with the opening, whatever a hook did.
        dialog->detachControls();
    }

private:
    // Sizes and position come first, then initialise and attachControls for the dialog and each
    // sub-panel, and only then the opened events and hooks, so every control is attached before
    // any opened hook runs.
    static void opened(Dialog& dialog)
    {
        if (dialog.getSizeFlag()) {
            ScreenPoint size = dialog.getSize(2);
            size.space = 0;
            dialog.setSize(size, 1);
        }
        if (dialog.getPositionFlag()) {
            ScreenPoint position = dialog.getPosition(2);
            // Space 2 is not a frame space, so setPosition sets the client position.
            position.space = 2;
            dialog.setPosition(position);
        }
        dialog.initialise();
        dialog.attachControls();
        std::vector<InterfacePanel*> subPanels;
        dialog.getSubPanels(subPanels);
        for (InterfacePanel* panel : subPanels) {
            panel->initialise();
            panel->attachControls();
        }
        dialog.broadcastEvent(DialogEvent(DialogEvent::OpenedMethod, ControlLink(0, &dialog), nullptr, nullptr));
        dialog.opened();
        for (InterfacePanel* panel : subPanels) {
            panel->broadcastEvent(DialogEvent(DialogEvent::OpenedMethod, ControlLink(0, panel), nullptr, nullptr));
            panel->opened();
        }
    }
};

Dialog::Dialog(std::int16_t resourceId, bool modal, bool sizeFlag, bool positionFlag)
    : InterfacePanel(resourceId, sizeFlag), modal(modal), positionFlag(positionFlag)
{
}

Dialog::~Dialog()
{
    // An open dialog is closed before the host object is dropped.
    if (isOpen())
        close();
    hostDialog.reset();
}

std::int32_t Dialog::open(bool activate)
{
    // Open counts only with a host dialog present; otherwise a new one is made from the resource.
    const bool wasOpen = isOpen() && hostDialog != nullptr;
    if (!wasOpen) {
        const GSResModule resources = Host::getResources();
        if (modal)
            hostDialog = std::make_shared<DG::ModalDialog>(resources, getResourceId(), resources);
        else
            hostDialog = std::make_shared<DG::Palette>(resources, getResourceId(), resources,
                                                       paletteGuid.isValid() ? paletteGuid.toHost() : GS::Guid());
    }
    // A second open, a failed creation or a host id of 0 answers AlreadyOpen; a palette that is a
    // modeless window is shown in front and activated.
    if (wasOpen || hostDialog == nullptr || hostDialog->GetId() == 0) {
        if (!modal && hostDialog != nullptr)
            if (auto* palette = dynamic_cast<DG::Palette*>(hostDialog.get()); palette->IsModelessWindow()) {
                palette->Show(FrontPosition);
                palette->Activate();
            }
        return AlreadyOpen;
    }
    // The observer gets the panel's serial, not a pointer to the dialog.
    auto observer = std::make_shared<DialogObserver>(getSerial());
    setObserver(observer);
    hostDialog->Attach(*observer);
    setDialogId(hostDialog->GetId());
    if (modal) {
        // A modal dialog's whole run happens inside Invoke; afterwards the controls and observer
        // are detached and the host dialog dropped, so open answers Accepted or Cancelled only
        // after the dialog has closed.
        const bool accepted = static_cast<DG::ModalDialog&>(*hostDialog).Invoke();
        detachControls();
        hostDialog.reset();
        return accepted ? Accepted : Cancelled;
    }
    auto& palette = static_cast<DG::Palette&>(*hostDialog);
    palette.BeginEventProcessing();
    palette.Show(FrontPosition);
    if (activate)
        palette.Activate();
    // A palette stays open after open returns, and it answers AlreadyOpen too.
    return AlreadyOpen;
}

void Dialog::close()
{
    if (!isOpen() || hostDialog == nullptr)
        return;
    if (modal) {
        // The modal host dialog is kept here; open drops it once Invoke returns.
        static_cast<DG::ModalDialog&>(*hostDialog).Abort();
        return;
    }
    static_cast<DG::Palette&>(*hostDialog).EndEventProcessing();
    hostDialog.reset();
}

void Dialog::requestClose(bool accept)
{
    // A palette closes at once, whatever accept says.
    if (!modal) {
        close();
        return;
    }
    if (hostDialog != nullptr)
        static_cast<DG::ModalDialog&>(*hostDialog).PostCloseRequest(accept ? DG::Accept : DG::Cancel);
}

DG::Panel* Dialog::getHostPanel() const
{
    return hostDialog.get();
}

ScreenPoint Dialog::getPosition(std::int32_t space) const
{
    // A closed dialog or a space outside 0 to 5 answers (0, 0, space).
    if (!isOpen() || hostDialog == nullptr || space < 0 || space > 5)
        return ScreenPoint(0, 0, space);
    std::int16_t x = 0;
    std::int16_t y = 0;
    if (isFrameSpace(space))
        hostDialog->GetFramePosition(&x, &y);
    else
        hostDialog->GetClientPosition(&x, &y);
    const double scale = getScaleFactor();
    // Host pixels are divided by the scale factor: a host x of 301 at scale 1.5 gives 200.67,
    // rounded to 201.
    return ScreenPoint(roundHalfUp(x / scale), roundHalfUp(y / scale), space);
}

void Dialog::setPosition(const ScreenPoint& point)
{
    if (!isOpen() || hostDialog == nullptr || point.space < 0 || point.space > 5)
        return;
    const double scale = getScaleFactor();
    // The reverse of getPosition: x 100 at scale 1.25 becomes host 125.
    const std::int16_t x = roundHalfUp(point.x * scale);
    const std::int16_t y = roundHalfUp(point.y * scale);
    if (isFrameSpace(point.space))
        hostDialog->SetFramePosition(x, y);
    else
        hostDialog->SetClientPosition(x, y);
}

bool Dialog::broadcastEvent(const Event& event)
{
    const auto* action = dynamic_cast<const ActionEvent*>(&event);
    Addon* addon = Host::getAddon();
    // A palette's events come from the host's event loop, outside any other call.
    const bool bracket = action != nullptr && !modal && addon != nullptr;
    if (bracket)
        beginPaletteCall(addon);
    const bool handled = InterfacePanel::broadcastEvent(event);
    if (bracket)
        endPaletteCall(addon);
    // After the broadcast, whether or not it was handled, a modal click on item 1 or 2 closes the
    // dialog when that item is a Button: item 1 accepts, item 2 cancels.
    if (modal && action != nullptr && (action->getItemId() == 1 || action->getItemId() == 2))
        if (dynamic_cast<Button*>(findControl(action->getItemId())) != nullptr)
            requestClose(action->getItemId() == 1);
    return handled;
}

void Dialog::attachControls()
{
    // The base pass runs first, so findControl sees the resource's own controls before any button
    // is made.
    InterfacePanel::attachControls();
    if (!modal || hostDialog == nullptr)
        return;
    bool added = false;
    for (std::int16_t item : {std::int16_t(1), std::int16_t(2)})
        // A resource without the item has nothing to close with.
        if (findControl(item) == nullptr && hostDialog->GetItemCount() >= item) {
            new Button(ControlLink(item, this));
            added = true;
        }
    // The base pass runs again only when a button was made, so the new buttons are attached too.
    if (added)
        InterfacePanel::attachControls();
}

void Dialog::detachControls()
{
    InterfacePanel::detachControls();
    // The observer is detached from the host dialog before the panel drops it.
    if (hostDialog != nullptr && getObserver() != nullptr)
        hostDialog->Detach(*getObserver());
    setObserver(nullptr);
}

String Dialog::getTitle() const
{
    // A closed dialog answers the empty title.
    return isOpen() && hostDialog != nullptr ? String(hostDialog->GetTitle()) : String();
}

void Dialog::setTitle(const String& title)
{
    if (isOpen() && hostDialog != nullptr)
        hostDialog->SetTitle(title.toUniString());
}

void Dialog::setGrowType(std::int16_t growType)
{
    // Unlike the title, the grow type needs only a host dialog, open or not.
    if (hostDialog != nullptr)
        hostDialog->SetGrowType(static_cast<DG::GrowType>(growType));
}

std::int16_t Dialog::registerHotKey(std::int16_t keyCode, std::int16_t modifier1, std::int16_t modifier2,
                                    std::int16_t modifier3)
{
    if (hostDialog == nullptr)
        return 0;
    // Without a host dialog nothing is registered and 0 is answered.
    return hostDialog->RegisterHotKey(keyCode, modifier1, modifier2, modifier3);
}

void Dialog::enableHotKeys(bool enable)
{
    if (hostDialog == nullptr)
        return;
    if (enable)
        hostDialog->EnableHotKeys();
    else
        hostDialog->DisableHotKeys();
}

bool Dialog::isPaletteVisible() const
{
    const auto* palette = dynamic_cast<const DG::Palette*>(hostDialog.get());
    // A modal dialog, or none, answers false.
    return palette != nullptr && palette->IsVisible();
}

void Dialog::hide()
{
    // Only an open palette is hidden; a modal dialog is left alone.
    if (auto* palette = dynamic_cast<DG::Palette*>(hostDialog.get()); palette != nullptr && isOpen())
        palette->Hide();
}

void Dialog::bringToFront()
{
    if (hostDialog != nullptr)
        hostDialog->SetZPosition(FrontPosition);
}

}  // namespace orvanta
