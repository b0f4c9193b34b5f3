/*
 * Carries out Dialog's window calls on records kept by the shared DialogModel, with no real window
 * behind them. The constructor creates the model record from the dialog resource. Each later call
 * looks the record up by id; for an unknown id it answers a neutral value, and findDialog counts
 * the named call as a diagnostic. Positions are stored as client coordinates. Frame positions are
 * derived from them with the scale factor, the frame border and the title height. Hot keys are
 * kept as a list with numbered ids.
 */
#include "host/dg/Dialog.h"

#include "standin/dg/DialogModel.h"

#include <cmath>

namespace DG {

namespace {

std::string utf8(const GS::UniString& text)
{
    // Going through c_str stops the string at the first NUL, so ToCStr's terminator is not copied
    // in.
    return std::string(text.ToCStr().c_str());
}

}  // namespace

Dialog::Dialog(PanelType type, GSResModule module, std::int16_t resourceId, GSResModule iconModule,
               const GS::Guid& guid)
    : Panel(DialogModel::get().createDialog(type, module, resourceId, iconModule, guid))
{
}

GS::UniString Dialog::GetTitle() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::GetTitle");
    return record == nullptr ? GS::UniString() : GS::UniString(record->state.title.c_str());
}

void Dialog::SetTitle(const GS::UniString& title)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::SetTitle"))
        record->state.title = utf8(title);
}

void Dialog::GetClientPosition(std::int16_t* x, std::int16_t* y) const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::GetClientPosition");
    if (x != nullptr)
        *x = record == nullptr ? 0 : record->state.x;
    if (y != nullptr)
        *y = record == nullptr ? 0 : record->state.y;
}

void Dialog::SetClientPosition(std::int16_t x, std::int16_t y)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::SetClientPosition")) {
        record->state.x = x;
        record->state.y = y;
    }
}

void Dialog::GetFramePosition(std::int16_t* x, std::int16_t* y) const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::GetFramePosition");
    const double factor = record == nullptr ? 1.0 : record->state.scaleFactor;
    // Frame = client × scale − border. For example, x 100 at scale 1.5 gives lround(150) −
    // FrameBorder. An unknown dialog answers 0,0.
    if (x != nullptr)
        *x = record == nullptr ? 0 : static_cast<std::int16_t>(std::lround(record->state.x * factor) - FrameBorder);
    if (y != nullptr)
        *y = record == nullptr ? 0 : static_cast<std::int16_t>(std::lround(record->state.y * factor) - TitleHeight);
}

void Dialog::SetFramePosition(std::int16_t x, std::int16_t y)
{
    DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::SetFramePosition");
    if (record == nullptr)
        return;
    // The inverse of GetFramePosition. A scale factor of zero or less is read as 1, so the
    // division stays defined.
    const double factor = record->state.scaleFactor > 0 ? record->state.scaleFactor : 1.0;
    record->state.x = static_cast<std::int16_t>(std::lround((x + FrameBorder) / factor));
    record->state.y = static_cast<std::int16_t>(std::lround((y + TitleHeight) / factor));
}

void Dialog::SetGrowType(GrowType type)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::SetGrowType"))
        record->state.growType = type;
}

std::int16_t Dialog::RegisterHotKey(std::int16_t keyCode, std::int16_t modifier1, std::int16_t modifier2,
                                    std::int16_t modifier3)
{
    DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::RegisterHotKey");
    if (record == nullptr)
        return 0;
    // A new id is one above the largest in use, starting at 1. For example, ids 1 and 4 give 5,
    // and a freed id is reused only once no larger id remains.
    std::int16_t id = 1;
    for (const DialogState::HotKey& key : record->state.hotKeys)
        id = std::max<std::int16_t>(id, static_cast<std::int16_t>(key.id + 1));
    record->state.hotKeys.push_back(
        DialogState::HotKey{id, keyCode, static_cast<std::int16_t>(modifier1 | modifier2 | modifier3)});
    return id;
}

void Dialog::UnregisterHotKey(std::int16_t keyId)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::UnregisterHotKey"))
        std::erase_if(record->state.hotKeys, [keyId](const DialogState::HotKey& key) { return key.id == keyId; });
}

void Dialog::EnableHotKeys()
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::EnableHotKeys"))
        record->state.hotKeysEnabled = true;
}

void Dialog::DisableHotKeys()
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(GetId(), "Dialog::DisableHotKeys"))
        record->state.hotKeysEnabled = false;
}

void Dialog::SetZPosition(std::int16_t)
{
    // Z order is not modelled; the lookup only counts an unknown dialog.
    DialogModel::get().findDialog(GetId(), "Dialog::SetZPosition");
}

bool Dialog::IsOpen() const
{
    // No call name is passed, so asking whether a destroyed dialog is open is not counted as a
    // diagnostic.
    const DialogModel::Record* record = DialogModel::get().findDialog(GetId());
    return record != nullptr && record->state.open;
}

bool Dialog::IsModal() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(GetId());
    return record != nullptr && record->state.type == PanelType::Modal;
}

}  // namespace DG
