#pragma once

// A modal dialog. Invoke runs it: the dialog opens (PanelOpened), then the
// modal driver set by the test or the scenario player (DG::Testing) acts on
// it as a user would until it closes. Close requests and the closing itself
// are queued while a notification of the dialog is delivered and handled
// when it returns, so no observer is deleted while its handler runs. A
// driver that ends with the dialog still open, or no driver at all, makes
// the stand-in cancel the dialog and count a failed run: Invoke never hangs.

#include "host/dg/Dialog.h"

namespace DG {

/// A modal dialog.
class ModalDialog : public Dialog {
public:
    /// A modal dialog from dialog resource resourceId of module; icons come from iconModule.
    ModalDialog(GSResModule module, std::int16_t resourceId, GSResModule iconModule);
    /// Closes the dialog first when it still runs.
    ~ModalDialog() override;

    /// Runs the dialog until it closes; answers true when it closed with
    /// Accept. A dialog that already runs, or could not be made, answers
    /// false at once.
    bool Invoke();
    /// Closes the running dialog without a close request (Cancel).
    void Abort();
    /// Asks the host to close the dialog: the close request (and the close
    /// when no observer vetoes it) follows once no notification of the
    /// dialog is being delivered.
    void PostCloseRequest(ModalResponse response);
};

}  // namespace DG
