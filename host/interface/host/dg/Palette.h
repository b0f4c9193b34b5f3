#pragma once

// A palette: a dialog that stays open beside the host's windows. It opens
// (PanelOpened) when its event processing begins and closes (PanelClosed)
// when it ends; the user acts on it through DG::Testing as on a modal dialog,
// as long as no modal dialog lies above it.

#include "host/dg/Dialog.h"
#include "host/gsroot/Guid.h"

namespace DG {

/// A palette.
class Palette : public Dialog {
public:
    /// A palette from dialog resource resourceId of module, remembered by the
    /// host under guid (the null Guid: not remembered); hidden until shown.
    Palette(GSResModule module, std::int16_t resourceId, GSResModule iconModule, const GS::Guid& guid = GS::Guid());
    /// Ends the event processing first when it still runs.
    ~Palette() override;

    /// Begins taking part in the host's event loop: the palette opens.
    void BeginEventProcessing();
    /// Ends it: the palette closes (after the current notification of it returns).
    void EndEventProcessing();
    /// Shows the palette at a stacking position (0x8000: in front).
    void Show(std::int16_t position = 0x8000);
    /// Hides the palette.
    void Hide();
    /// Answers whether the palette is shown.
    bool IsVisible() const;
    /// Makes the palette the active window.
    void Activate();
    /// Answers whether the palette is a modeless window of the host (always true here).
    bool IsModelessWindow() const { return true; }
    /// Asks the palette to close as its close box would (Cancel).
    void SendCloseRequest();
};

}  // namespace DG
