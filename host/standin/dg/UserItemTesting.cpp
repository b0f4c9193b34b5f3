/*
 * Drives user items the way a user or the screen would. Each action builds the matching event and
 * hands it through the dialog model to the item's observers for that interface. Every action
 * except Paint first requires reachableUserItem: the dialog must be reachable, and the item must
 * be a visible, enabled user item. Mouse moves and wheel turns also need their message turned on
 * in the item's record from FindUserItemState. Answers that observers write through pointers
 * collect in locals and are copied out only after every notification has run.
 */
#include "standin/dg/UserItemTesting.h"

#include "standin/dg/DialogModel.h"
#include "standin/dg/UserItemState.h"

namespace DG {

namespace {

constexpr std::int32_t MouseMoveMessage = 8;
constexpr std::int32_t WheelMessage = 20;

DialogModel& model()
{
    return DialogModel::get();
}

// The user item a user can act on, else null.
ItemState* reachableUserItem(std::int16_t dialId, std::int16_t itemId)
{
    // An unreachable dialog rejects every item in it, so the item lookup is skipped.
    if (!model().isReachable(dialId))
        return nullptr;
    ItemState* item = model().findItem(dialId, itemId, nullptr);
    // Hidden or disabled items are refused like missing ones: the action answers false and no
    // observer hears of it.
    if (item == nullptr || item->type != ItemType::UserItem || !item->visible || !item->enabled)
        return nullptr;
    return item;
}

bool isEnabled(std::int16_t dialId, std::int16_t itemId, std::int32_t message)
{
    // A missing record, meaning no such user item, reads as not enabled.
    const UserItemState* state = FindUserItemState(dialId, itemId, nullptr);
    return state != nullptr && state->enabledMessages.count(message) != 0;
}

// Every action dispatches through the model's observer list for the item and the given observer
// interface.
template <typename Observer>
void notify(std::int16_t dialId, std::int16_t itemId, const std::function<void(Observer&)>& call)
{
    model().notifyItem<Observer>(dialId, itemId, call);
}

}  // namespace

bool UserItemTesting::Paint(std::int16_t dialId, std::int16_t itemId, DrawContext& surface)
{
    // Paint skips reachableUserItem, so hidden or disabled user items, and items of unreachable
    // dialogs, still paint.
    const ItemState* item = model().findItem(dialId, itemId, nullptr);
    if (item == nullptr || item->type != ItemType::UserItem)
        return false;
    // The dirty rectangle is in item-local coordinates: an item 100 wide and 40 high gives {0, 0,
    // 100, 40}.
    surface.dirty = Rect{0, 0, item->rect.GetWidth(), item->rect.GetHeight()};
    // The event points at surface, so observers draw into the caller's context.
    const UserItemUpdateEvent event{Item{dialId, itemId}, &surface};
    notify<UserItemObserver>(dialId, itemId, [&](UserItemObserver& observer) { observer.UserItemUpdate(event); });
    return true;
}

bool UserItemTesting::Click(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse)
{
    if (reachableUserItem(dialId, itemId) == nullptr)
        return false;
    const UserItemClickEvent event{Item{dialId, itemId}, mouse};
    notify<UserItemObserver>(dialId, itemId, [&](UserItemObserver& observer) { observer.UserItemClicked(event); });
    return true;
}

bool UserItemTesting::DoubleClick(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse)
{
    // If the click is refused, no double click is sent and the answer is false.
    if (!Click(dialId, itemId, mouse))
        return false;
    // This is checked again because the click's observers may have hidden, disabled or closed the
    // item. The double click is then dropped, but the answer stays true because the click
    // happened.
    if (reachableUserItem(dialId, itemId) == nullptr)
        return true;
    const UserItemDoubleClickEvent event{Item{dialId, itemId}, mouse};
    notify<UserItemObserver>(dialId, itemId,
                             [&](UserItemObserver& observer) { observer.UserItemDoubleClicked(event); });
    return true;
}

bool UserItemTesting::MoveMouse(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse, bool* processed)
{
    if (reachableUserItem(dialId, itemId) == nullptr || !isEnabled(dialId, itemId, MouseMoveMessage))
        return false;
    // answer starts false, so *processed reads false when no observer sets it.
    bool answer = false;
    const UserItemMouseMoveEvent event{Item{dialId, itemId}, mouse};
    notify<UserItemObserver>(dialId, itemId,
                             [&](UserItemObserver& observer) { observer.UserItemMouseMoved(event, &answer); });
    if (processed != nullptr)
        *processed = answer;
    return true;
}

bool UserItemTesting::TurnWheel(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse,
                                std::int16_t horizontal, std::int16_t vertical)
{
    if (reachableUserItem(dialId, itemId) == nullptr || !isEnabled(dialId, itemId, WheelMessage))
        return false;
    const Item source{dialId, itemId};
    // One edge event serves both the enter and the exit notification.
    const ItemWheelEvent edge(source);
    const ItemWheelTrackEvent track(source, mouse.x, mouse.y, horizontal, vertical, mouse);
    // Enter, track and exit each reach all observers before the next one is sent.
    notify<UserItemObserver>(dialId, itemId, [&](UserItemObserver& observer) { observer.ItemWheelTrackEntered(edge); });
    notify<UserItemObserver>(dialId, itemId, [&](UserItemObserver& observer) { observer.ItemWheelTracked(track); });
    notify<UserItemObserver>(dialId, itemId, [&](UserItemObserver& observer) { observer.ItemWheelTrackExited(edge); });
    return true;
}

bool UserItemTesting::DragOut(std::int16_t dialId, std::int16_t itemId, std::int16_t x, std::int16_t y,
                              std::int32_t format, DragOutAnswers* answers)
{
    if (reachableUserItem(dialId, itemId) == nullptr)
        return false;
    const UserItemDragEvent event{Item{dialId, itemId}, x, y, format};
    // Both answers start false, so a drag no observer allows reports {false, false}.
    DragOutAnswers given;
    notify<UserItemDragSourceObserver>(dialId, itemId, [&](UserItemDragSourceObserver& observer) {
        observer.UserItemDragStarting(event, &given.canStart);
    });
    // The drag starts and ends only when some observer set canStart.
    if (given.canStart) {
        notify<UserItemDragSourceObserver>(dialId, itemId, [&](UserItemDragSourceObserver& observer) {
            observer.UserItemDragStarted(event, &given.dragMenu);
        });
        notify<UserItemDragSourceObserver>(
            dialId, itemId, [&](UserItemDragSourceObserver& observer) { observer.UserItemDragEnded(event); });
    }
    // Answers are copied out even when the drag did not start.
    if (answers != nullptr)
        *answers = given;
    return true;
}

bool UserItemTesting::DragIn(std::int16_t dialId, std::int16_t itemId, std::int16_t x, std::int16_t y,
                             std::int16_t* effect)
{
    if (reachableUserItem(dialId, itemId) == nullptr)
        return false;
    // A drag onto the item carries format 0.
    const UserItemDragEvent event{Item{dialId, itemId}, x, y, 0};
    // entered starts at 0, so *effect is 0 when no observer chose an effect.
    std::int16_t entered = 0;
    notify<UserItemDropTargetObserver>(
        dialId, itemId, [&](UserItemDropTargetObserver& observer) { observer.UserItemDragEntered(event, &entered); });
    notify<UserItemDropTargetObserver>(
        dialId, itemId, [&](UserItemDropTargetObserver& observer) { observer.UserItemDragMoved(event); });
    notify<UserItemDropTargetObserver>(dialId, itemId,
                                       [&](UserItemDropTargetObserver& observer) { observer.UserItemDropped(event); });
    if (effect != nullptr)
        *effect = entered;
    return true;
}

std::int32_t UserItemTesting::GetRedrawCount(std::int16_t dialId, std::int16_t itemId)
{
    const UserItemState* state = FindUserItemState(dialId, itemId, nullptr);
    // An unknown item reads as 0 repaints.
    return state != nullptr ? state->redrawCount : 0;
}

}  // namespace DG
