/*
 * Keeps a record for each user item in a process-wide map keyed by dialog and item id. A record is
 * created on the first lookup that finds a user item with those ids. The message and redraw calls
 * only update or read these records, and GetClientRect answers the item's size placed at 0,0.
 */
#include "host/dg/UserItem.h"

#include "standin/dg/DialogModel.h"
#include "standin/dg/UserItemState.h"

#include <map>
#include <utility>

namespace DG {

namespace {

// Dialog ids are not reused while the process runs, so stale records of
// closed dialogs are never read for a new one.
std::map<std::pair<std::int16_t, std::int16_t>, UserItemState>& records()
{
    static std::map<std::pair<std::int16_t, std::int16_t>, UserItemState> all;
    return all;
}

}  // namespace

UserItemState* FindUserItemState(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    if (DialogModel::get().findItem(dialId, itemId, {ItemType::UserItem}, call) == nullptr)
        return nullptr;
    // operator[] makes an empty record on first use. The pointer stays valid as later records are
    // added, since std::map does not move its nodes.
    return &records()[{dialId, itemId}];
}

Rect UserItem::GetClientRect() const
{
    const ItemState* item = DialogModel::get().findItem(GetPanelId(), GetId(), "UserItem::GetClientRect");
    if (item == nullptr)
        return Rect();
    // The client rect is the item's own width and height at 0,0, whatever its position in the
    // dialog.
    return Rect{0, 0, item->rect.GetWidth(), item->rect.GetHeight()};
}

}  // namespace DG

void DGEnableMessage(std::int16_t dialId, std::int16_t itemId, std::int32_t message, std::int32_t)
{
    // The trailing argument is ignored, and enabling a message twice keeps a single entry in the
    // set.
    if (DG::UserItemState* state = DG::FindUserItemState(dialId, itemId, "DGEnableMessage"))
        state->enabledMessages.insert(message);
}

bool DGIsMessageEnabled(std::int16_t dialId, std::int16_t itemId, std::int32_t message)
{
    const DG::UserItemState* state = DG::FindUserItemState(dialId, itemId, "DGIsMessageEnabled");
    return state != nullptr && state->enabledMessages.count(message) != 0;
}

void DGUserRedrawItem(std::int16_t dialId, std::int16_t itemId, bool, bool)
{
    // Nothing is drawn; each call only raises the record's redraw count, and both flags are
    // ignored.
    if (DG::UserItemState* state = DG::FindUserItemState(dialId, itemId, "DGUserRedrawItem"))
        ++state->redrawCount;
}
