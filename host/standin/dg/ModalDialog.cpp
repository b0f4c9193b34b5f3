/*
 * Binds a modal dialog to the shared DialogModel by its id: Invoke runs it through the model,
 * Abort and PostCloseRequest end it, and the destructor marks it closed. A close request is passed
 * on only while the dialog is open; otherwise it is counted as bad arguments.
 */
#include "host/dg/ModalDialog.h"

#include "standin/dg/DialogModel.h"

namespace DG {

ModalDialog::ModalDialog(GSResModule module, std::int16_t resourceId, GSResModule iconModule)
    : Dialog(PanelType::Modal, module, resourceId, iconModule, GS::Guid())
{
}

ModalDialog::~ModalDialog()
{
    // Nothing is told: the program is done with the dialog.
    DialogModel::get().setOpen(GetId(), false);
}

bool ModalDialog::Invoke()
{
    return DialogModel::get().runModal(GetId());
}

void ModalDialog::Abort()
{
    DialogModel::get().closeDialog(GetId(), false);
}

void ModalDialog::PostCloseRequest(ModalResponse response)
{
    DialogModel& model = DialogModel::get();
    DialogModel::Record* record = model.findDialog(GetId(), "ModalDialog::PostCloseRequest");
    if (record == nullptr)
        return;
    // A dialog that is not running has nothing to close, so the request is dropped after counting
    // it.
    if (!record->state.open) {
        model.count(&Diagnostics::badArguments,
                    "ModalDialog::PostCloseRequest: dialog " + std::to_string(GetId()) + " does not run");
        return;
    }
    model.requestClose(GetId(), response);
}

}  // namespace DG
