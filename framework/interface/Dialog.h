#pragma once

// A panel shown as a window of its own: a modal dialog that runs until the
// user accepts or cancels it, or a palette that stays open beside the host's
// windows. Derived dialogs make their controls in initialise and subscribe
// handlers for their events; the host's opened, close-requested and closed
// notifications call the hooks of the dialog and of its tab panels.

#include "foundation/Guid.h"
#include "foundation/String.h"
#include "interface/InterfacePanel.h"

#include <memory>

namespace DG {
class Dialog;
}

namespace orvanta {

/// A modal dialog or a palette over a dialog resource of the add-on.
class Dialog : public InterfacePanel {
public:
    /// What a modal open answers.
    static constexpr std::int32_t AlreadyOpen = 0;
    static constexpr std::int32_t Accepted = 1;
    static constexpr std::int32_t Cancelled = 2;

    /// A dialog of resourceId: modal or a palette; with sizeFlag or
    /// positionFlag the size or position is re-applied when it opens.
    Dialog(std::int16_t resourceId, bool modal, bool sizeFlag = true, bool positionFlag = false);
    /// Closes the dialog when open.
    ~Dialog() override;

    /// Codes 1, 3 and 5 the frame position, 0, 2 and 4 the client position,
    /// divided by the scale factor; (0, 0) when not open or another code.
    ScreenPoint getPosition(std::int32_t space) const override;
    /// A modal dialog is aborted; a palette ends its event processing and
    /// drops its host dialog.
    void close() override;
    /// Routes the event (a palette's actions as external calls); a click on
    /// a button of item 1 or 2 of a modal dialog asks to close it.
    bool broadcastEvent(const Event& event) override;
    /// The panel's detaching, then the observer is dropped.
    void detachControls() override;
    /// Answers the host dialog, or null.
    DG::Panel* getHostPanel() const override;
    /// The panel's attaching; a modal dialog gets buttons for items 1 and 2
    /// when it has none, so OK and Cancel always close it.
    void attachControls() override;
    /// A palette closes at once; a modal dialog asks the host to close with
    /// accept or cancel, which goes through the accept or cancel hooks.
    virtual void requestClose(bool accept);

    /// Opens the dialog. Modal: runs it and answers 1 when accepted, 2 when
    /// not, 0 when it was already open. Palette: shows it (activating it
    /// with activate) and answers 0.
    std::int32_t open(bool activate = true);
    /// While open sets the position (codes 0 to 5) multiplied by the scale factor.
    void setPosition(const ScreenPoint& point);
    /// Answers the title while open, else empty.
    String getTitle() const;
    /// Sets the title while open.
    void setTitle(const String& title);
    /// Sets how the user may resize it (host grow type).
    void setGrowType(std::int16_t growType);
    /// Registers a hot key; answers the host's id, 0 without a host dialog.
    std::int16_t registerHotKey(std::int16_t keyCode, std::int16_t modifier1, std::int16_t modifier2,
                                std::int16_t modifier3);
    /// Enables or disables the hot keys.
    void enableHotKeys(bool enable);
    /// Sets the Guid of the next palette opening.
    void setPaletteGuid(const Guid& guid) { paletteGuid = guid; }
    /// Answers whether it is a visible palette.
    bool isPaletteVisible() const;
    /// Hides an open palette.
    void hide();
    /// Brings it in front of the other windows.
    void bringToFront();
    /// Answers whether it is modal.
    bool isModal() const { return modal; }
    /// Answers whether the position is re-applied when it opens.
    bool getPositionFlag() const { return positionFlag; }

private:
    friend class DialogObserver;

    Guid paletteGuid;
    bool modal;
    bool positionFlag;
    std::shared_ptr<DG::Dialog> hostDialog;
};

}  // namespace orvanta
