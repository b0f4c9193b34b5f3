#pragma once

#include "host/api/RequestRecords.h"
#include "runtime/Subscriber.h"

#include <cstdint>

namespace orvanta {

class MenuEvent;

/// A subscriber of one menu: registers it with the host (the menu and prompt
/// string lists), installs the host's menu handler and takes the menu events
/// of its menu, key ('HOST','MENU').
class MenuSubscriber : public virtual Subscriber {
public:
    /// The menu of string list menuId with prompts promptId.
    MenuSubscriber(std::int16_t menuId, std::uint16_t promptId, std::uint32_t position = 0, std::uint32_t flags = 0);
    ~MenuSubscriber() override;

    /// Adds ('HOST','MENU').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands a menu event of its menu to handle; others are not handled.
    bool receive(const Event& event) override;
    /// Registers the menu; answers true when the host accepted it.
    bool registerInterface() override;
    /// Installs the menu handler; answers true when the host accepted it.
    bool initialise() override;
    /// Handles a chosen item of the menu; answers true when it did.
    virtual bool handle(const MenuEvent& event) = 0;

    /// Answers the menu's string-list id.
    std::int16_t getMenuId() const { return menuId; }

    /// The host's menu handler.
    static API::ErrorCode menuHandler(const API::MenuParameters* parameters);

private:
    std::int16_t menuId;
    std::uint16_t promptId;
    std::uint32_t position;
    std::uint32_t flags;
};

}  // namespace orvanta
