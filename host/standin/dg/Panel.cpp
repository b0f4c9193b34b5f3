/*
 * Implements Panel over the dialog record that DialogModel keeps under the panel's id: sizes,
 * minimum sizes, scale factor, drag-and-drop flag and observers all live there, and getters return
 * 0, 1.0 or null when the record is missing. Client sizes are stored unscaled; frame sizes scale
 * them by the record's factor and add FrameBorder on both sides, and FrameBorder plus TitleHeight
 * vertically. GetItem returns the model's item object, or makes and keeps its own when the model
 * has none. The destructor destroys the dialog record, and PanelObserver's destructor removes the
 * observer from the model.
 */
#include "host/dg/Panel.h"

#include "standin/dg/DialogModel.h"

#include <cmath>

namespace DG {

namespace {

std::int16_t scaled(std::int16_t value, double factor)
{
    // Rounds to nearest: 101 at factor 1.5 is 151.5, giving 152.
    return static_cast<std::int16_t>(std::lround(value * factor));
}

std::int16_t unscaled(std::int16_t value, double factor)
{
    // A factor of 0 or below is treated as 1.0, so nothing is divided by zero.
    return static_cast<std::int16_t>(std::lround(value / (factor > 0 ? factor : 1.0)));
}

}  // namespace

Panel::Panel(std::int16_t id) : id(id) {}

Panel::~Panel()
{
    // Items kept by GetItem are dropped before the dialog record is destroyed.
    keptItems.clear();
    if (id != 0)
        DialogModel::get().destroyDialog(id);
}

bool Panel::IsValid() const
{
    return DialogModel::get().findDialog(id) != nullptr;
}

DialogItem* Panel::GetItem(std::int16_t itemId) const
{
    DialogModel& model = DialogModel::get();
    // An item id the dialog does not have gives null before any object is made.
    if (model.findItem(id, itemId, nullptr) == nullptr)
        return nullptr;
    if (DialogItem* object = model.findItemObject(id, itemId))
        return object;
    // With no object in the model, a DialogItem is made here and owned by keptItems, so the
    // pointer stays valid until the panel is destroyed.
    keptItems.push_back(std::make_unique<DialogItem>(*this, itemId));
    return keptItems.back().get();
}

std::int16_t Panel::GetItemCount() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetItemCount");
    return record == nullptr ? 0 : static_cast<std::int16_t>(record->state.items.size());
}

void Panel::Attach(PanelObserver& observer)
{
    DialogModel::get().attachPanel(id, observer);
}

void Panel::Detach(PanelObserver& observer)
{
    DialogModel::get().detachPanel(id, observer);
}

double Panel::GetScaleFactor() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetScaleFactor");
    return record == nullptr ? 1.0 : record->state.scaleFactor;
}

std::int16_t Panel::GetClientWidth() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetClientWidth");
    return record == nullptr ? 0 : record->state.width;
}

std::int16_t Panel::GetClientHeight() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetClientHeight");
    return record == nullptr ? 0 : record->state.height;
}

// The last two arguments are ignored; the size is stored as given, unscaled.
void Panel::SetClientSize(std::int16_t width, std::int16_t height, std::int16_t, bool)
{
    DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::SetClientSize");
    if (record == nullptr)
        return;
    record->state.width = width;
    record->state.height = height;
}

std::int16_t Panel::GetFrameWidth() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetFrameWidth");
    // Width 100 at factor 1.5 gives 150 plus twice FrameBorder.
    return record == nullptr
               ? 0
               : static_cast<std::int16_t>(scaled(record->state.width, record->state.scaleFactor) + 2 * FrameBorder);
}

std::int16_t Panel::GetFrameHeight() const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetFrameHeight");
    return record == nullptr ? 0
                             : static_cast<std::int16_t>(scaled(record->state.height, record->state.scaleFactor) +
                                                         FrameBorder + TitleHeight);
}

void Panel::SetFrameSize(std::int16_t width, std::int16_t height, std::int16_t, bool)
{
    DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::SetFrameSize");
    if (record == nullptr)
        return;
    const double factor = record->state.scaleFactor;
    // Reverses GetFrameWidth and GetFrameHeight: borders are removed first, then the result is
    // divided by the factor. Rounding can shift a round trip by one: a 151 interior at 1.5 stores
    // 101, which reads back as 152.
    record->state.width = unscaled(static_cast<std::int16_t>(width - 2 * FrameBorder), factor);
    record->state.height = unscaled(static_cast<std::int16_t>(height - FrameBorder - TitleHeight), factor);
}

void Panel::GetMinClientSize(std::int16_t* width, std::int16_t* height) const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetMinClientSize");
    if (width != nullptr)
        *width = record == nullptr ? 0 : record->state.minWidth;
    if (height != nullptr)
        *height = record == nullptr ? 0 : record->state.minHeight;
}

void Panel::SetMinClientSize(std::int16_t width, std::int16_t height)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::SetMinClientSize")) {
        record->state.minWidth = width;
        record->state.minHeight = height;
    }
}

void Panel::GetMinFrameSize(std::int16_t* width, std::int16_t* height) const
{
    const DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::GetMinFrameSize");
    if (width != nullptr)
        *width = record == nullptr ? 0 : record->state.minFrameWidth;
    if (height != nullptr)
        *height = record == nullptr ? 0 : record->state.minFrameHeight;
}

void Panel::SetMinFrameSize(std::int16_t width, std::int16_t height)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::SetMinFrameSize")) {
        record->state.minFrameWidth = width;
        record->state.minFrameHeight = height;
    }
}

void Panel::EnableDragAndDrop()
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(id, "Panel::EnableDragAndDrop"))
        record->state.dragAndDrop = true;
}

void Panel::Redraw()
{
    // Only looks the panel up; nothing is drawn.
    DialogModel::get().findDialog(id, "Panel::Redraw");
}

PanelObserver::~PanelObserver()
{
    // Keeps the model from holding this observer after it is gone.
    DialogModel::get().forgetPanelObserver(*this);
}

}  // namespace DG

void DGGetMonitorRect(std::int16_t* left, std::int16_t* top, std::int16_t* right, std::int16_t* bottom)
{
    // Copies the model's monitor rect out through writeRect.
    DG::writeRect(DG::DialogModel::get().monitor, left, top, right, bottom);
}
