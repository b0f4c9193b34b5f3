#pragma once

// A tab control item with the tab panels that fill its tabs (kind 'TABC'),
// over the host's normal tab (texts, icons, events) or simple tab (no
// events). Tabs count from 0 here and from 1 at the host.

#include "interface/IndexIteration.h"
#include "interface/TypedControl.h"
#include "interface/ValuelessControl.h"
#include "interface/TabPanel.h"
#include "foundation/ViewIterator.h"

#include <memory>
#include <vector>

namespace DG {
class NormalTab;
class SimpleTab;
class TabControl;
}  // namespace DG

namespace orvanta {

/// A tab control owning one panel slot per tab.
///
/// deletePanel removes the slot but keeps the tab count, so afterwards the
/// last tab has no slot and getTabPanel and setPanel throw for it.
class TabControl : public TypedControl<TabControl, ValuelessControl>, public IndexIteration<TabControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'TABC';

    /// A reference to one tab (-1: past the end).
    class Node {
    public:
        /// A Node of control's tab index.
        Node(TabControl* control = nullptr, std::int16_t index = -1) : control(control), index(index) {}
        Node(const Node&) = default;
        Node& operator=(const Node&) = default;
        virtual ~Node() = default;

        /// The tab's text, or empty.
        String getText(std::int16_t sub = 0) const;
        /// Whether the tab is selected.
        bool isSelected() const;
        /// Redraws the control.
        void redraw();
        /// Sets the tab's text.
        void setText(const String& text, std::int16_t sub = 0);
        /// Selects the tab.
        void select(bool flag = true);
        /// True without a control or on an invalid index.
        bool isEnd() const;
        /// Steps forward (mode 2: to the selected tab); throws "out_of_range"
        /// "TabControl::Node::moveForward" when not valid.
        bool moveForward(std::int32_t mode);
        /// Steps back; throws "out_of_range" "TabControl::Node::moveBackward" when not valid.
        bool moveBackward(std::int32_t mode);
        /// Answers the index.
        std::int16_t getIndex() const { return index; }
        /// Answers whether it has a control.
        bool hasControl() const { return control != nullptr; }

    private:
        bool isValid() const { return !isEnd(); }

        TabControl* control;
        std::int16_t index;
    };

    using iterator = ViewIterator<Node>;
    using const_iterator = ViewIterator<const Node>;

    /// A control of link over a normal (or simple) host tab with tabCount empty panel slots.
    TabControl(const ControlLink& link, bool normal, std::int16_t tabCount);
    /// A copy with as many empty slots, no panels and no host item.
    TabControl(const TabControl& other);
    ~TabControl() override;

    /// The frame size of the item for a valid index; (0, 0) otherwise.
    ScreenPoint getSize(std::int16_t index = 0) override;
    /// The selected tab when not below from, else -1.
    std::int16_t getSelected(std::int16_t from = 0) const override;
    /// Whether tab index is selected.
    bool isSelected(std::int16_t index) const override;
    /// A normal tab's text; empty otherwise.
    String getText(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// A normal tab's icon; the empty image otherwise.
    Image getIcon(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Sets the pages' client size from a frame size (the stored size stays).
    void setSize(const ScreenPoint& size, std::int16_t index = 0) override;
    /// Sets a normal tab's text.
    void setText(const String& text, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Sets a tab's icon (a non-empty image).
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// An observer for a normal tab; null for a simple one.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes the host tab control and the pages of the placed panels.
    void attach(DG::Panel& panel) override;
    /// Drops the host tab control.
    void detach() override;

    /// Selects a valid tab when flag is true.
    virtual void select(bool flag, std::int16_t index);
    /// The panel of a tab, null for an invalid index or an empty slot;
    /// throws "out_of_range" "TabControl::getTabPanel" for a tab without a slot.
    virtual TabPanel* getTabPanel(std::int16_t index);
    /// Puts panel (owned from now on) into the slot; false for null or an invalid index.
    virtual bool setPanel(TabPanel* panel, std::int16_t index);
    /// Deletes a tab's panel and slot (and the host tab when the panel is open).
    virtual bool deletePanel(std::int16_t index);
    /// The pages' client size for a valid index; (0, 0) otherwise.
    ScreenPoint getClientSize(std::int16_t index = 0) const;
    /// Sets the pages' client size for a valid index.
    void setClientSize(const ScreenPoint& size, std::int16_t index = 0);
    /// The held host tab control, or null.
    DG::TabControl* getHostTab() const;
    /// Answers whether the host item is a normal tab.
    bool isNormal() const { return normal; }

    class Observer;

private:
    bool isValidTab(std::int16_t index) const { return index >= 0 && index < getItemCount(); }
    std::int16_t hostSelected() const;
    void checkSlot(std::int16_t index, const char* operation) const;

    std::vector<std::unique_ptr<TabPanel>> panels;
    bool normal;
    std::shared_ptr<DG::NormalTab> hostNormalTab;
    std::shared_ptr<DG::SimpleTab> hostSimpleTab;
};

}  // namespace orvanta
