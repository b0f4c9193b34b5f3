#pragma once

// A panel of the add-on's dialogs over a dialog resource: a modal dialog, a
// palette or a tab page. It owns the controls placed on it and one host item
// observer per control kind, and routes everything the host reports about it
// or its items as interface events to the owning control and then to its own
// subscribers. Every panel is registered under a serial number, so that host
// callbacks, which know only host dialog ids, find their panel.

#include "runtime/Publisher.h"
#include "foundation/ScreenPoint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace DG {
class Panel;
}

namespace orvanta {

class ControlObserver;
class DialogControl;
class Event;
class InterfacePanelObserver;

/// The base of dialogs and tab panels.
class InterfacePanel : public Publisher {
public:
    /// The kind code under which the observer of every item is kept.
    static constexpr std::uint32_t GenericKind = 'ALLC';

    /// A panel of dialog resource resourceId, not open, registered under a
    /// new serial. With sizeFlag a dialog re-applies its size when it opens.
    /// The registry must exist.
    explicit InterfacePanel(std::int16_t resourceId, bool sizeFlag = false);
    /// Leaves the registry and deletes the controls and observers.
    ~InterfacePanel() override;

    InterfacePanel(const InterfacePanel&) = delete;
    InterfacePanel& operator=(const InterfacePanel&) = delete;

    /// Answers the host dialog id, 0 while the panel is not open.
    virtual std::int16_t getDialogId() const;
    /// Answers the panel that holds this one; null here.
    virtual InterfacePanel* getParentPanel() const;
    /// Answers the host panel's client size for the host size kind, as a
    /// point (width, height) in space 0; (0, 0) when not open.
    virtual ScreenPoint getSize(std::int32_t sizeKind) const;
    /// Answers the minimum size: in client units for a client space code,
    /// else the frame minimum size divided by the scale factor.
    virtual ScreenPoint getMinSize(std::int32_t space) const;
    /// Answers the panel's position; (0, 0) here.
    virtual ScreenPoint getPosition(std::int32_t space) const;
    /// While open, sets the client size (client space code of size) or the
    /// frame size scaled by the scale factor; fixPoint goes to the host.
    virtual void setSize(const ScreenPoint& size, std::int32_t fixPoint);
    /// Asks the host panel, when there is one, for drag-and-drop notifications.
    virtual void enableDragAndDrop();
    /// Closes the panel; nothing here.
    virtual void close();
    /// Routes event: an item's event to the owning control and then to the
    /// panel's subscribers; a broadcast (item 0, method 1) to every control
    /// and, when none handled it, to the subscribers; other panel events to
    /// the subscribers. Answers whether it was handled. Never throws:
    /// exceptions become error reports.
    virtual bool broadcastEvent(const Event& event);
    /// The hook run when the host panel opens, before the controls are
    /// attached: derived panels make their controls here. Answers true.
    bool initialise() override;
    /// The hook run after the panel opened and its controls were attached.
    virtual void opened();
    /// The hook run after every action or item event delivered.
    virtual void afterItemEvent();
    /// The hook run with the accepting action event of a close request; a
    /// subscriber vetoes by answering it with ItemMessage 0.
    virtual void accept(const Event& event);
    /// The hook run with the cancelling action event of a close request.
    virtual void cancel(const Event& event);
    /// The hook run when the host panel has closed.
    virtual void closed();
    /// Deletes the controls, the kind observers and the attached item set;
    /// the panel is no longer open.
    virtual void detachControls();
    /// Answers the host panel; null while not open.
    virtual DG::Panel* getHostPanel() const = 0;
    /// Makes the host items of the controls not attached yet and attaches
    /// the observers to them.
    virtual void attachControls();

    /// Answers whether the panel is open.
    bool isOpen() const { return getDialogId() != 0; }
    /// Answers the first control that owns the item, or null.
    DialogControl* findControl(std::int16_t itemId) const;
    /// Appends control; the panel owns it from then on.
    void addControl(DialogControl* control);
    /// Deletes the first control that owns the item; nothing when none does.
    void removeControl(std::int16_t itemId);
    /// Answers the number of controls.
    std::size_t getControlCount() const { return controls.size(); }
    /// Appends every registered panel whose parent is this one, in serial
    /// order; answers whether it appended any.
    bool getSubPanels(std::vector<InterfacePanel*>& panels) const;
    /// Sets the client minimum size (client space code) or the frame minimum
    /// size scaled by the scale factor.
    void setMinSize(const ScreenPoint& size, std::int32_t space);
    /// Answers the main monitor's rectangle divided by the scale factor.
    ScreenRect getMonitorRect() const;
    /// Takes the focus away from every item.
    void clearFocus();
    /// Redraws the host panel when open.
    void redraw();
    /// Takes a share of observer, releasing the previous one; null drops it.
    void setObserver(const std::shared_ptr<InterfacePanelObserver>& observer);
    /// Answers the panel observer, or null.
    InterfacePanelObserver* getObserver() const { return observer.get(); }
    /// Deletes the kind observers, forgets the attached items and drops
    /// every control's host item.
    void releaseHostItems();
    /// Answers the serial number.
    std::int32_t getSerial() const { return serial; }
    /// Answers the dialog resource id.
    std::int16_t getResourceId() const { return resourceId; }
    /// Answers whether the size is re-applied at opening.
    bool getSizeFlag() const { return sizeFlag; }
    /// Answers the host panel's scale factor, 1 without one.
    double getScaleFactor() const;

    /// Makes the empty registry.
    static void createRegistry();
    /// Deletes the registry (not the panels).
    static void deleteRegistry();
    /// Answers whether the registry exists.
    static bool hasRegistry();
    /// Answers the first registered panel, in serial order, open on the host
    /// dialog id; null for id 0, when none is, or without a registry.
    static InterfacePanel* findPanel(std::int16_t dialogId);
    /// Answers the registered panel of serial, or null.
    static InterfacePanel* findPanelBySerial(std::int32_t serial);

protected:
    /// Sets the host dialog id of the open panel (0: closed).
    void setDialogId(std::int16_t id) { dialogId = id; }
    /// Answers the scale factor of the host panel when there is one, else 1.
    static double scaleOf(const DG::Panel* panel);

private:
    std::shared_ptr<InterfacePanelObserver> observer;
    std::vector<std::unique_ptr<DialogControl>> controls;
    std::map<std::uint32_t, std::unique_ptr<ControlObserver>> kindObservers;
    std::set<std::int16_t> attachedItems;
    std::int32_t serial;
    std::int16_t resourceId;
    std::int16_t dialogId = 0;
    bool sizeFlag;
};

}  // namespace orvanta
