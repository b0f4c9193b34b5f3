#pragma once

// The dialog library's two tab controls: the normal tab, whose tabs have
// texts and icons and whose observers hear of tab changes and clicks, and
// the simple tab, which tells nobody anything. Tabs count from 1. The
// client area (the pages) lies inside the item's frame: 2 pixels at the
// sides and the bottom and the 22-pixel tab row at the top.

#include "host/dg/DialogItem.h"
#include "host/dg/Icon.h"
#include "host/dg/TabPage.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

namespace DG {

/// The notification that the selected tab changed.
struct NormalTabChangeEvent {
    Item source;
    /// The tab selected before, from 1.
    std::int16_t previousTab = 0;
};

/// The notification that a tab was clicked (before it becomes selected).
struct NormalTabClickEvent {
    Item source;
    /// The clicked tab, from 1.
    std::int16_t tab = 0;
};

/// A tab control with texts and icons on its tabs.
class NormalTab : public TabControl {
public:
    NormalTab(const Panel& panel, std::int16_t itemId) : TabControl(panel, itemId, ItemType::NormalTab) {}
};

/// A tab control without notifications.
class SimpleTab : public TabControl {
public:
    SimpleTab(const Panel& panel, std::int16_t itemId) : TabControl(panel, itemId, ItemType::SimpleTab) {}
};

/// Told what the user does to a normal tab.
class NormalTabObserver : public virtual ItemObserver {
public:
    /// The selected tab changed.
    virtual void NormalTabChanged(const NormalTabChangeEvent& /*event*/) {}
    /// A tab was clicked; set *handled to true to keep the selection (the
    /// program handled the click).
    virtual void NormalTabClicked(const NormalTabClickEvent& /*event*/, bool* /*handled*/) {}
};

}  // namespace DG

/// Answers the selected tab, 0 when none.
std::int16_t DGTabControlGetSelectedItem(std::int16_t dialId, std::int16_t itemId);
/// Selects a tab.
void DGTabControlSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t tab);
/// Answers a tab's text (normal tabs).
GS::UniString DGTabControlGetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t tab);
/// Sets a tab's text (normal tabs).
void DGTabControlSetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t tab, const GS::UniString& text);
/// Answers a tab's icon (normal tabs).
DG::Icon DGTabControlGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t tab);
/// Sets a tab's icon.
void DGTabControlSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t tab, const DG::Icon& icon);
/// Gives the client size of the pages.
void DGTabControlGetClientSize(std::int16_t dialId, std::int16_t itemId, std::int16_t* width, std::int16_t* height);
/// Sets the client size of the pages (the frame grows with it).
void DGTabControlSetClientSize(std::int16_t dialId, std::int16_t itemId, std::int16_t width, std::int16_t height);
/// Turns a client size into the frame size of the item.
void DGTabControlClientToFrame(std::int16_t dialId, std::int16_t itemId, std::int16_t* width, std::int16_t* height);
/// Turns a frame size into the client size.
void DGTabControlFrameToClient(std::int16_t dialId, std::int16_t itemId, std::int16_t* width, std::int16_t* height);
