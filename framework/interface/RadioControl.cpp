/*
 * Presents a group of host radio buttons as one control whose value is the index of the checked
 * button. The control keeps buttonIds, one item id per entry in index order, with 0 for entries
 * not yet bound. bind and setItemId fill it, and insertItems, deleteItems and setItemCount reshape
 * it. Reading the selection asks the host which item of the group is checked and maps that id back
 * to an index. attach builds hostButtons parallel to buttonIds, and the Observer then hooks each
 * built button so a user check reaches the panel as an ItemEvent.
 */
#include "interface/RadioControl.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/RadioButton.h"
#include "interface/ControlObserver.h"
#include "interface/ItemCount.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"
#include "interface/MenuSetting.h"

namespace orvanta {

namespace {

// Entries not yet bound hold 0; -1 is no item either.
bool isBoundId(std::int16_t itemId)
{
    return itemId != 0 && itemId != -1;
}

}  // namespace

/// Turns a button checked by the user into an ItemEvent (method 6) of that button.
class RadioControl::Observer : public ControlObserver,
                               public DG::RadioItemObserver,
                               public DG::RadioDragSourceObserver,
                               public DG::RadioDropTargetObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override
    {
        // Only a RadioControl carries buttons to watch; any other control is ignored.
        auto* group = dynamic_cast<RadioControl*>(&control);
        if (group == nullptr)
            return;
        // Reads the buttons built by RadioControl::attach, so that must have run first; the null
        // slots of unbound entries are skipped.
        for (const auto& button : group->hostButtons)
            if (button != nullptr)
                button->Attach(*this);
    }
    void RadioItemChanged(const DG::RadioItemChangeEvent& event) override
    {
        // The event names the checked button's own item, not the control's first item.
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
};

RadioControl::RadioControl(const ControlLink& firstButton, std::int16_t count, std::int16_t group)
    : TypedControl(firstButton, count, 1), group(group),
      buttonIds(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), 0)
{
    // A negative count gives no entries; otherwise entry 0 takes the first button's id and the
    // rest stay 0, so count 3 with item 12 gives {12, 0, 0}.
    if (!buttonIds.empty())
        buttonIds[0] = firstButton.getItemId();
}

RadioControl::RadioControl(const RadioControl& other) = default;

RadioControl::~RadioControl()
{
    hostButtons.clear();
}

ControlLink RadioControl::getLink(std::int16_t index) const
{
    // The panel comes from the control's own link; an index with no entry yields item id -1.
    return ControlLink(getItemId(index), DialogControl::getLink().getPanel());
}

std::int16_t RadioControl::getItemId(std::int16_t index) const
{
    if (index == -1)
        index = 0;
    if (index < 0 || !isEntry(index))
        return -1;
    return buttonIds[index];
}

bool RadioControl::ownsItem(std::int16_t itemId) const
{
    if (!isBoundId(itemId))
        return false;
    for (std::int16_t id : buttonIds)
        if (id == itemId)
            return true;
    return false;
}

std::int16_t RadioControl::getSelected(std::int16_t) const
{
    // The host answers the checked item of the whole group on this dialog, and a search maps it
    // back to an index: with ids {12, 15, 0} and 15 checked the answer is 1, while a checked
    // button of the group that is not among ours gives -1.
    const std::int16_t checked = DGGetCheckedRadio(getDialogId(), group);
    if (!isBoundId(checked))
        return -1;
    for (std::size_t index = 0; index < buttonIds.size(); ++index)
        if (buttonIds[index] == checked)
            return static_cast<std::int16_t>(index);
    return -1;
}

bool RadioControl::isSelected(std::int16_t index) const
{
    // Reads the button's host value; only exactly 1 counts as checked.
    return isEntry(index) && DGGetItemValLong(getDialogId(), buttonIds[index]) == 1;
}

std::unique_ptr<Setting> RadioControl::getSetting(std::int16_t, std::int16_t) const
{
    const std::int16_t selected = getSelected(0);
    // With nothing of ours checked, the index passed on is -1.
    return std::make_unique<MenuSetting>(selected, getText(selected));
}

void RadioControl::bind(const ControlLink& link, std::int16_t index)
{
    // Index 0 also rebinds the control itself, and entry 0 follows it; hostButtons are not rebuilt
    // here, so a newly bound button is watched only after attach runs again.
    if (index == 0) {
        DialogControl::bind(link);
        if (!buttonIds.empty())
            buttonIds[0] = link.getItemId();
    } else if (isEntry(index)) {
        buttonIds[index] = link.getItemId();
    }
}

void RadioControl::setItemId(std::int16_t itemId, std::int16_t index)
{
    if (index == 0) {
        DialogControl::setItemId(itemId);
        if (!buttonIds.empty())
            buttonIds[0] = itemId;
    } else if (isEntry(index)) {
        buttonIds[index] = itemId;
    }
}

bool RadioControl::setItemCount(std::int16_t itemCount, std::int16_t)
{
    // valueCount is not used, and the answer is true whatever changeItemCount does.
    changeItemCount(*this, itemCount);
    return true;
}

void RadioControl::setSetting(const Setting& setting, std::int16_t, std::int16_t)
{
    std::int32_t index = 0;
    setting.getInt32(index);
    // Values outside 0 to INT16_MAX, such as 70000, are dropped before the narrowing cast;
    // setChecked then ignores indices with no bound entry.
    if (index >= 0 && index <= INT16_MAX)
        setChecked(true, static_cast<std::int16_t>(index));
}

void RadioControl::setText(const String& text, std::int16_t index, std::int16_t valueIndex)
{
    if (isValidIndex(index, valueIndex) && isEntry(index))
        DGSetItemText(getDialogId(), buttonIds[index], text.toUniString());
}

void RadioControl::setIcon(const Image& image, std::int16_t index, std::int16_t valueIndex)
{
    if (isValidIndex(index, valueIndex) && isEntry(index) && !image.isEmpty())
        DGSetItemImage(getDialogId(), buttonIds[index], image.toHostIcon());
}

std::unique_ptr<ControlObserver> RadioControl::createObserver()
{
    return std::make_unique<Observer>();
}

void RadioControl::attach(DG::Panel& panel)
{
    // One slot per entry; an entry not bound yet has no host button.
    hostButtons.clear();
    // Rebuilt from scratch each time, so ids bound since the last attach get a button.
    for (std::int16_t id : buttonIds)
        hostButtons.push_back(isBoundId(id) ? std::make_shared<DG::RadioButton>(panel, id) : nullptr);
}

void RadioControl::detach()
{
    hostButtons.clear();
}

void RadioControl::setChecked(bool checked, std::int16_t index)
{
    // Entries holding 0 or -1 are skipped, so no host item is written through a missing id.
    if (isEntry(index) && isBoundId(buttonIds[index]))
        DGSetItemValLong(getDialogId(), buttonIds[index], checked ? 1 : 0);
}

bool RadioControl::appendItems(std::int16_t count)
{
    return insertItems(getEntryCount(), count);
}

bool RadioControl::deleteItems(std::int16_t from, std::int16_t count)
{
    // deleteEntries decides how many entries go and passes that cut to the callback; the stores
    // shrink by cut, and the erase is clamped to the entries left after from.
    return deleteEntries(*this, from, count, [this, from](std::int16_t cut) {
        resizeStores(static_cast<std::int16_t>(getItemCount() - cut), 1);
        const auto first = buttonIds.begin() + from;
        buttonIds.erase(first, first + std::min<std::size_t>(cut, buttonIds.size() - from));
    });
}

bool RadioControl::insertItems(std::int16_t at, std::int16_t count)
{
    // All checks run before anything changes, so a refused insert leaves the stores and ids as
    // they were; a count of 0 passes and changes nothing.
    if (count < 0 || at < 0 || at > getEntryCount() || !hasRoomFor(getItemCount(), count))
        return false;
    if (count > 0) {
        resizeStores(static_cast<std::int16_t>(getItemCount() + count), 1);
        // New entries are unbound zeros placed before at: ids {12, 15} with at 1 and count 2
        // become {12, 0, 0, 15}.
        buttonIds.insert(buttonIds.begin() + at, static_cast<std::size_t>(count), 0);
    }
    return true;
}

bool RadioControl::isEntry(std::int16_t index) const
{
    // The sign test comes before the cast, so a negative index never turns into a huge size.
    return index >= 0 && static_cast<std::size_t>(index) < buttonIds.size();
}

}  // namespace orvanta
