/*
 * Binds a palette to DialogModel by id. BeginEventProcessing opens it and tells the attached panel
 * observers through PanelOpened; EndEventProcessing closes it. Show, Hide and IsVisible only keep
 * a visible flag in the record, and SendCloseRequest asks for a Cancel close only while the
 * palette is open.
 */
#include "host/dg/Palette.h"

#include "standin/dg/DialogModel.h"

namespace DG {

Palette::Palette(GSResModule module, std::int16_t resourceId, GSResModule iconModule, const GS::Guid& guid)
    : Dialog(PanelType::Palette, module, resourceId, iconModule, guid)
{
}

Palette::~Palette()
{
    DialogModel::get().setOpen(GetId(), false);
}

void Palette::BeginEventProcessing()
{
    DialogModel& model = DialogModel::get();
    DialogModel::Record* record = model.findDialog(GetId(), "Palette::BeginEventProcessing");
    // A second call while open does nothing, so observers hear PanelOpened once for each opening.
    if (record == nullptr || record->state.open)
        return;
    // Marked open before notifying, so observers already see the palette as open.
    model.setOpen(GetId(), true);
    const PanelOpenEvent event{GetId()};
    model.notifyPanel(GetId(), [&](PanelObserver& observer) { observer.PanelOpened(event); });
}

void Palette::EndEventProcessing()
{
    DialogModel::get().closeDialog(GetId(), false);
}

void Palette::Show(std::int16_t)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Palette::Show"))
        record->state.visible = true;
}

void Palette::Hide()
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Palette::Hide"))
        record->state.visible = false;
}

bool Palette::IsVisible() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(GetId());
    return record != nullptr && record->state.visible;
}

void Palette::Activate()
{
    // Only looks the palette up; nothing else changes.
    DialogModel::get().findDialog(GetId(), "Palette::Activate");
}

void Palette::SendCloseRequest()
{
    DialogModel& model = DialogModel::get();
    const DialogModel::Record* record = model.findDialog(GetId(), "Palette::SendCloseRequest");
    if (record != nullptr && record->state.open)
        model.requestClose(GetId(), Cancel);
}

}  // namespace DG
