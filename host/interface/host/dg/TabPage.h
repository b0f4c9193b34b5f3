#pragma once

// A tab control item and the tab pages the program makes on it. A page is a
// panel of its own (its own dialog id) built from a dialog resource; it
// belongs to the dialog that holds the tab control.

#include "host/dg/DialogItem.h"
#include "host/dg/Panel.h"
#include "host/gsroot/Resources.h"

#include <cstdint>

namespace DG {

/// A tab control item (a normal or a simple tab).
class TabControl : public DialogItem {
public:
    TabControl(const Panel& panel, std::int16_t itemId)
        : DialogItem(panel, itemId, ItemType::NormalTab, ItemType::SimpleTab)
    {
    }
    /// Deletes tab (from 1): its page resource and its text; the selection
    /// stays on a tab that exists.
    void DeleteItem(std::int16_t tab);

protected:
    /// A tab control of one kind only.
    TabControl(const Panel& panel, std::int16_t itemId, ItemType type) : DialogItem(panel, itemId, type) {}
};

/// A page of a tab control.
class TabPage : public Panel {
public:
    /// The page for tab tabIndex (from 1) of tabControl, from dialog resource
    /// resourceId of module; icons come from iconModule.
    TabPage(const TabControl& tabControl, std::int16_t tabIndex, GSResModule module, std::int16_t resourceId,
            GSResModule iconModule);
    ~TabPage() override;

    /// Answers the id of the dialog that holds the page, 0 when it is gone.
    std::int16_t GetParentId() const;
    /// Answers the page's width (the client width).
    std::int16_t GetWidth() const { return GetClientWidth(); }
    /// Answers the page's height.
    std::int16_t GetHeight() const { return GetClientHeight(); }
    /// Sets the page's size.
    void SetSize(std::int16_t width, std::int16_t height) { SetClientSize(width, height); }
    /// Answers the fix point used when the page is resized.
    std::int16_t GetFixPoint() const;
    /// Sets it.
    void SetFixPoint(std::int16_t fixPoint);
};

}  // namespace DG
