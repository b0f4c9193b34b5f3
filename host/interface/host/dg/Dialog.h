#pragma once

// The base of the dialog library's windows with a title: modal dialogs and
// palettes, made from a dialog resource of a module.

#include "host/dg/DialogState.h"
#include "host/dg/Panel.h"
#include "host/gsroot/Resources.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

namespace DG {

/// A dialog window: a modal dialog or a palette.
class Dialog : public Panel {
public:
    /// Answers the title.
    GS::UniString GetTitle() const;
    /// Sets the title.
    void SetTitle(const GS::UniString& title);

    /// Answers the client position in dialog units.
    void GetClientPosition(std::int16_t* x, std::int16_t* y) const;
    /// Sets the client position in dialog units.
    void SetClientPosition(std::int16_t x, std::int16_t y);
    /// Answers the frame position in pixels (scaled, less the border and title).
    void GetFramePosition(std::int16_t* x, std::int16_t* y) const;
    /// Sets the frame position in pixels.
    void SetFramePosition(std::int16_t x, std::int16_t y);

    /// Sets how the user may resize the dialog.
    void SetGrowType(GrowType type);
    /// Registers a hot key; answers its id (from 1), which the hot-key
    /// notification carries.
    std::int16_t RegisterHotKey(std::int16_t keyCode, std::int16_t modifier1 = NoModifier,
                                std::int16_t modifier2 = NoModifier, std::int16_t modifier3 = NoModifier);
    /// Forgets a hot key.
    void UnregisterHotKey(std::int16_t keyId);
    /// Lets registered hot keys notify (the default).
    void EnableHotKeys();
    /// Keeps registered hot keys from notifying.
    void DisableHotKeys();
    /// Sets the window's place in the stacking order; 0x8000 brings it to the front.
    void SetZPosition(std::int16_t position);
    /// Answers whether the dialog is open (a modal dialog runs, a palette processes events).
    bool IsOpen() const;
    /// Answers whether the dialog is a modal dialog.
    bool IsModal() const;

protected:
    /// A dialog of type from dialog resource resourceId of module; icons
    /// come from iconModule. A missing resource makes a panel with id 0 and
    /// counts a diagnostic.
    Dialog(PanelType type, GSResModule module, std::int16_t resourceId, GSResModule iconModule, const GS::Guid& guid);
};

}  // namespace DG
