#pragma once

#include "runtime/HostEvent.h"

#include <cstdint>

namespace orvanta {

/// A chosen menu item, key ('HOST','MENU').
class MenuEvent : public HostEvent {
public:
    /// The event of item (from 1) of the menu of string list menuId.
    MenuEvent(std::int32_t menuId, std::int32_t item);
    ~MenuEvent() override;

    /// Answers the menu's string-list id.
    std::int32_t getMenuId() const { return menuId; }
    /// Answers the item index, from 1.
    std::int32_t getItem() const { return item; }

private:
    std::int32_t menuId;
    std::int32_t item;
};

}  // namespace orvanta
