/*
 * Connects one menu to the host and its chosen items to a subclass's handle. registerInterface
 * passes the menu and prompt string lists to the host, and initialise installs the static
 * menuHandler for the menu. The host calls menuHandler, which publishes a MenuEvent through the
 * add-on; receive passes it on only when its menu id matches.
 */
#include "runtime/MenuSubscriber.h"

#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "runtime/MenuEvent.h"

namespace orvanta {

MenuSubscriber::MenuSubscriber(std::int16_t menuId, std::uint16_t promptId, std::uint32_t position, std::uint32_t flags)
    : menuId(menuId), promptId(promptId), position(position), flags(flags)
{
}

MenuSubscriber::~MenuSubscriber() = default;

void MenuSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{HostEventClass, 'MENU'});
}

bool MenuSubscriber::receive(const Event& event)
{
    const auto* menu = dynamic_cast<const MenuEvent*>(&event);
    // Every menu subscriber adds the same key, so this id check keeps other menus' items away from
    // handle.
    return menu != nullptr && menu->getMenuId() == menuId && handle(*menu);
}

bool MenuSubscriber::registerInterface()
{
    API::MenuRegistration registration;
    registration.menuResId = menuId;
    registration.promptResId = promptId;
    registration.position = position;
    registration.flags = flags;
    return Host::call<Requests::RegisterMenu>(&registration) == API::NoError;
}

bool MenuSubscriber::initialise()
{
    API::MenuInstallation installation;
    installation.menuResId = menuId;
    installation.handler = &MenuSubscriber::menuHandler;
    return Host::call<Requests::InstallMenuHandler>(&installation) == API::NoError;
}

API::ErrorCode MenuSubscriber::menuHandler(const API::MenuParameters* parameters)
{
    Addon* addon = Host::getAddon();
    // Without an add-on or parameters there is nothing to publish, and the host still gets
    // NoError.
    if (addon == nullptr || parameters == nullptr)
        return API::NoError;
    try {
        addon->publishExternalEvent(MenuEvent(parameters->menuResId, parameters->itemIndex), true);
    } catch (...) {
        // Nothing may reach the host; publishExternalEvent already reported.
    }
    return API::NoError;
}

}  // namespace orvanta
