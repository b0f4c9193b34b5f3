/*
 * Turns choices in the Migration menu into events. Four items publish their tool's key through the
 * current add-on. The help item opens a document whose address is read from a resource string.
 */
#include "MigrationMenu.h"

#include "AttributeManager.h"
#include "MigrateAttributes.h"
#include "MigrateObjects.h"
#include "ObjectManager.h"

#include "runtime/Addon.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "runtime/MenuEvent.h"
#include "foundation/System.h"

namespace migration {

namespace {

// Item numbers 3 and 6 have no case, so choosing them falls to the default and answers false.
enum Item {
    MigrateObjectsItem = 1,
    MigrateAttributesItem = 2,
    ManageObjectsItem = 4,
    ManageAttributesItem = 5,
    HelpItem = 7
};

// Answers false when the Host has no add-on, and otherwise answers whatever the add-on's publish
// answers.
bool publish(const orvanta::EventKey& key)
{
    orvanta::Addon* addon = orvanta::Host::getAddon();
    return addon != nullptr && addon->publish(orvanta::Event(key));
}

}  // namespace

MigrationMenu::MigrationMenu() : MenuSubscriber(MenuStrings, PromptStrings)
{
    setPriority(0);
}

bool MigrationMenu::handle(const orvanta::MenuEvent& event)
{
    switch (event.getItem()) {
    case MigrateObjectsItem:
        return publish(MigrateObjects::Key);
    case MigrateAttributesItem:
        return publish(MigrateAttributes::Key);
    case ManageObjectsItem:
        return publish(ObjectManager::Key);
    case ManageAttributesItem:
        return publish(AttributeManager::Key);
    case HelpItem: {
        const orvanta::String address = orvanta::Host::get().getResourceString(HelpStrings, 1);
        // An empty resource string opens nothing, and the help choice answers false either way.
        if (!address.isEmpty())
            orvanta::System::openDocument(address);
        return false;
    }
    default:
        return false;
    }
}

}  // namespace migration
