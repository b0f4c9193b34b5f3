/*
 * Wraps a host tab control item. Tab queries and edits go to the host by dialog id and item id,
 * and host() turns the 0-based tab index used here into the host's 1-based one. Each tab has a
 * slot in panels that owns a TabPanel. attach builds a normal or simple host tab object, chosen by
 * the normal flag, and asks every filled slot to create its page on it; detach drops that host
 * object. Observer forwards the normal tab's change and click events to the owning panel, and Node
 * steps through tabs by index, asking the control for validity on each call.
 */
#include "interface/TabControl.h"

#include "host/dg/NormalTab.h"
#include "interface/ActionEvent.h"
#include "interface/ItemReceiver.h"
#include "foundation/TracedException.h"
#include "interface/ControlObserver.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemEvent.h"
#include "interface/ItemNotice.h"

namespace orvanta {

namespace {

// Maps a 0-based tab index to the host's numbering; for example, tab 0 is host item 1 and tab 3 is
// host item 4.
std::int16_t host(std::int16_t index)
{
    return static_cast<std::int16_t>(index + 1);
}

}  // namespace

/// Turns a normal tab's changes into ItemEvents and its clicks into
/// ActionEvents whose receiver answers whether the click was handled.
class TabControl::Observer : public ControlObserver, public DG::NormalTabObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override
    {
        // Hands over the member pointer to hostNormalTab, so the observer binds to the normal host
        // tab that TabControl::attach made.
        attachToHostItem(control, &TabControl::hostNormalTab, *this);
    }
    void NormalTabChanged(const DG::NormalTabChangeEvent& event) override
    {
        // Each host change becomes an ItemEvent with ChangedMethod for the panel named in the
        // event's source.
        notifyPanel<ItemEvent>(event.source, ItemEvent::ChangedMethod);
    }
    void NormalTabClicked(const DG::NormalTabClickEvent& event, bool* handled) override
    {
        InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
        // When no framework panel has the source's panel id, the event is dropped and handled is
        // left as the host set it.
        if (panel == nullptr)
            return;
        // The receiver starts at 0, so the click counts as unhandled unless some subscriber stores
        // a nonzero value during the broadcast.
        ItemReceiver receiver(0);
        panel->broadcastEvent(
            ActionEvent(ActionEvent::ClickMethod, ControlLink(event.source.itemId, panel), nullptr, &receiver));
        // The host may pass no flag, so it is written only when present.
        if (handled != nullptr)
            *handled = receiver.getValue() != 0;
    }
};

// ---- Node ------------------------------------------------------------------

String TabControl::Node::getText(std::int16_t sub) const
{
    // An end node answers an empty string instead of asking the control.
    return isValid() ? control->getText(index, sub) : String();
}

bool TabControl::Node::isSelected() const
{
    return isValid() && control->isSelected(index);
}

void TabControl::Node::redraw()
{
    if (isValid())
        control->redraw(index);
}

void TabControl::Node::setText(const String& text, std::int16_t sub)
{
    if (isValid())
        control->setText(text, index, sub);
}

void TabControl::Node::select(bool flag)
{
    if (isValid())
        control->select(flag, index);
}

bool TabControl::Node::isEnd() const
{
    // A node with index -1 or an index at or past the tab count is at the end; isValid is the
    // negation, so every other Node call checks this first.
    return control == nullptr || !control->isValidTab(index);
}

// Stepping from an end node throws, but stepping past the last tab only makes the node end and
// returns false.
bool TabControl::Node::moveForward(std::int32_t mode)
{
    if (!isValid())
        throw TracedException(String("out_of_range"), String("TabControl::Node::moveForward"));
    ++index;
    // Mode 2 jumps to the selected tab when it lies at or after the new index; otherwise
    // getSelected answers -1 and the node ends. With tabs 0 to 3 and tab 2 selected, a node at 0
    // moves to 2, and a node at 2 moves to index 3, gets -1 and ends.
    if (mode == 2)
        index = control->getSelected(index);
    return isValid();
}

bool TabControl::Node::moveBackward(std::int32_t mode)
{
    if (!isValid())
        throw TracedException(String("out_of_range"), String("TabControl::Node::moveBackward"));
    --index;
    // Walks down until a selected tab is found or the index drops to -1, which ends the node.
    if (mode == 2)
        while (isValid() && !control->isSelected(index))
            --index;
    return isValid();
}

// ---- TabControl --------------------------------------------------------------

TabControl::TabControl(const ControlLink& link, bool normal, std::int16_t tabCount)
    : TypedControl(link, tabCount, 1), normal(normal)
{
    // A negative tabCount gives no slots rather than a huge size from the unsigned conversion.
    panels.resize(static_cast<std::size_t>(std::max<std::int16_t>(tabCount, 0)));
    setResizeValue(1);
}

TabControl::TabControl(const TabControl& other) : TypedControl(other), normal(other.normal)
{
    panels.resize(other.panels.size());
}

TabControl::~TabControl()
{
    // Panels, and with them their pages, are released before the host tab objects.
    panels.clear();
    hostNormalTab.reset();
    hostSimpleTab.reset();
}

// All tabs share one size, so index is only checked for validity.
ScreenPoint TabControl::getSize(std::int16_t index)
{
    if (!isValidTab(index))
        return ScreenPoint();
    std::int16_t width = 0;
    std::int16_t height = 0;
    DGTabControlGetClientSize(getDialogId(), getItemId(0), &width, &height);
    // Converts the client size to a frame size in place in the same two variables.
    DGTabControlClientToFrame(getDialogId(), getItemId(0), &width, &height);
    return ScreenPoint(width, height, 0);
}

std::int16_t TabControl::hostSelected() const
{
    return DGTabControlGetSelectedItem(getDialogId(), getItemId(0));
}

std::int16_t TabControl::getSelected(std::int16_t from) const
{
    if (!isValidTab(from))
        return -1;
    const std::int16_t selected = hostSelected();
    // A host answer of 0 is treated as no selection. For example, host item 3 is tab 2, which is
    // returned for from 0 to 2 and gives -1 for from 3.
    return selected != 0 && selected - 1 >= from ? static_cast<std::int16_t>(selected - 1) : -1;
}

bool TabControl::isSelected(std::int16_t index) const
{
    return isValidIndex(index, 0) && hostSelected() == host(index);
}

String TabControl::getText(std::int16_t index, std::int16_t) const
{
    // A simple tab has no texts here, so the answer is empty.
    if (!normal || !isValidTab(index))
        return String();
    return String(DGTabControlGetItemText(getDialogId(), getItemId(0), host(index)));
}

Image TabControl::getIcon(std::int16_t index, std::int16_t) const
{
    if (!normal || !isValidTab(index))
        return Image();
    return Image(DGTabControlGetItemIcon(getDialogId(), getItemId(0), host(index)));
}

void TabControl::setSize(const ScreenPoint& size, std::int16_t index)
{
    if (!isValidTab(index))
        return;
    std::int16_t width = size.x;
    std::int16_t height = size.y;
    // The conversion works on local copies, so the caller's size is unchanged.
    DGTabControlFrameToClient(getDialogId(), getItemId(0), &width, &height);
    DGTabControlSetClientSize(getDialogId(), getItemId(0), width, height);
}

void TabControl::setText(const String& text, std::int16_t index, std::int16_t)
{
    if (normal && isValidTab(index))
        DGTabControlSetItemText(getDialogId(), getItemId(0), host(index), text.toUniString());
}

void TabControl::setIcon(const Image& image, std::int16_t index, std::int16_t valueIndex)
{
    // Unlike setText, this does not check the normal flag. It validates through isValidIndex with
    // valueIndex and ignores an empty image.
    if (isValidIndex(index, valueIndex) && !image.isEmpty())
        DGTabControlSetItemIcon(getDialogId(), getItemId(0), host(index), image.toHostIcon());
}

std::unique_ptr<ControlObserver> TabControl::createObserver()
{
    // Returns null before attach and for a simple tab, so for a normal tab this must be called
    // after attach.
    if (hostNormalTab == nullptr)
        return nullptr;
    return std::make_unique<Observer>();
}

void TabControl::attach(DG::Panel& panel)
{
    DG::TabControl* made = nullptr;
    // Only one of the two host pointers is set on each call, according to the normal flag.
    if (normal) {
        hostNormalTab = std::make_shared<DG::NormalTab>(panel, getItemId(0));
        made = hostNormalTab.get();
    } else {
        hostSimpleTab = std::make_shared<DG::SimpleTab>(panel, getItemId(0));
        made = hostSimpleTab.get();
    }
    // Slot i gets host page i + 1; empty slots get no page.
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i] != nullptr)
            panels[i]->createPage(*made, static_cast<std::int16_t>(i + 1));
}

void TabControl::detach()
{
    // After this, getHostTab answers null and createObserver returns null.
    hostNormalTab.reset();
    hostSimpleTab.reset();
}

void TabControl::select(bool flag, std::int16_t index)
{
    if (flag && isValidTab(index))
        DGTabControlSelectItem(getDialogId(), getItemId(0), host(index));
}

void TabControl::checkSlot(std::int16_t index, const char* operation) const
{
    // Callers have already checked the tab count, so this throws only for tabs whose slot was
    // removed. For example, with 4 tabs and one deletePanel there are 3 slots, and tab 3 is still
    // a valid tab but throws here.
    if (static_cast<std::size_t>(index) >= panels.size())
        throw TracedException(String("out_of_range"), String(operation));
}

TabPanel* TabControl::getTabPanel(std::int16_t index)
{
    if (!isValidTab(index))
        return nullptr;
    checkSlot(index, "TabControl::getTabPanel");
    return panels[static_cast<std::size_t>(index)].get();
}

bool TabControl::setPanel(TabPanel* panel, std::int16_t index)
{
    if (panel == nullptr || !isValidTab(index))
        return false;
    checkSlot(index, "TabControl::setPanel");
    // reset deletes any panel already in the slot.
    panels[static_cast<std::size_t>(index)].reset(panel);
    return true;
}

bool TabControl::deletePanel(std::int16_t index)
{
    if (!isValidTab(index))
        return false;
    checkSlot(index, "TabControl::deletePanel");
    const auto slot = panels.begin() + index;
    // The host tab item is deleted only when a host object exists, the slot holds a panel, and
    // that panel has a nonzero dialog id, as set by createPage.
    if (DG::TabControl* hostTab = getHostTab(); hostTab != nullptr && *slot != nullptr && (*slot)->getDialogId() != 0)
        hostTab->DeleteItem(host(index));
    // Erasing shifts every later panel down one slot while the tab count stays the same.
    panels.erase(slot);
    return true;
}

ScreenPoint TabControl::getClientSize(std::int16_t index) const
{
    if (!isValidTab(index))
        return ScreenPoint();
    std::int16_t width = 0;
    std::int16_t height = 0;
    // Unlike getSize, this answers the client size without converting it to a frame size.
    DGTabControlGetClientSize(getDialogId(), getItemId(0), &width, &height);
    return ScreenPoint(width, height);
}

void TabControl::setClientSize(const ScreenPoint& size, std::int16_t index)
{
    if (isValidTab(index))
        DGTabControlSetClientSize(getDialogId(), getItemId(0), size.x, size.y);
}

DG::TabControl* TabControl::getHostTab() const
{
    // A normal tab object is preferred; otherwise the simple one, or null, is returned.
    if (hostNormalTab != nullptr)
        return hostNormalTab.get();
    return hostSimpleTab.get();
}

}  // namespace orvanta
