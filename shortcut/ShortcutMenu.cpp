/*
 * Maps Shortcut menu items to actions: the reveal item goes through the add-on's publisher, and
 * the help item opens a page.
 */
#include "ShortcutMenu.h"

#include "PlanRevealTool.h"

#include "runtime/Addon.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "runtime/MenuEvent.h"
#include "foundation/System.h"

namespace shortcut {

namespace {

constexpr std::int16_t MenuStrings = 32500;
constexpr std::uint16_t PromptStrings = 32510;

enum Item { RevealInPlan = 1, Help = 3 };

}  // namespace

ShortcutMenu::ShortcutMenu() : MenuSubscriber(MenuStrings, PromptStrings) {}

bool ShortcutMenu::handle(const orvanta::MenuEvent& event)
{
    switch (event.getItem()) {
    case RevealInPlan: {
        orvanta::Addon* addon = orvanta::Host::getAddon();
        // Publishing through the add-on logs the event and delivers it to the reveal tool; without
        // an add-on the item answers false.
        return addon != nullptr && addon->publish(orvanta::Event(PlanRevealTool::Key));
    }
    case Help:
        orvanta::System::openDocument(orvanta::String(HelpAddress));
        return false;
    default:
        return false;
    }
}

}  // namespace shortcut
