#pragma once

#include <cstdint>

namespace DG {
struct Item;
}

namespace orvanta {

class InterfacePanel;

/// Names a dialog item: its item id and the panel that holds it (or none).
class ControlLink {
public:
    /// A link of item in panel (may be null).
    ControlLink(std::int16_t itemId = 0, InterfacePanel* panel = nullptr) : itemId(itemId), panel(panel) {}
    /// A link of a host dialog item: its item id and the registered panel of
    /// its panel's dialog id (none when no such panel is registered).
    explicit ControlLink(const DG::Item& item);

    /// Answers the item id.
    std::int16_t getItemId() const { return itemId; }
    /// Answers the panel, or null.
    InterfacePanel* getPanel() const { return panel; }
    /// Answers the panel's host dialog id, 0 without a panel.
    std::int16_t getPanelId() const;

    /// Orders by item id.
    bool operator<(const ControlLink& other) const { return itemId < other.itemId; }
    /// Answers whether item id and panel are equal.
    bool operator==(const ControlLink& other) const { return itemId == other.itemId && panel == other.panel; }

private:
    std::int16_t itemId;
    InterfacePanel* panel;
};

}  // namespace orvanta
