/*
 * Runs the object migration manager for its menu event: receive builds the tree of the loaded
 * libraries, opens the modal dialog on it when a tree exists, and replies to the event with an
 * item message carrying the dialog's result.
 */
#include "ObjectManager.h"

#include "ObjectManagerDialog.h"

#include "runtime/Event.h"
#include "interface/ItemMessage.h"
#include "interface/ItemReceiver.h"
#include "interface/LibraryTree.h"

#include <memory>

namespace migration {

namespace {

// The answer when no dialog was shown, as for Cancel.
constexpr std::int16_t NotShown = 2;

}  // namespace

ObjectManager::ObjectManager() : MigrationTool(Key) {}

bool ObjectManager::receive(const orvanta::Event& event)
{
    std::int16_t result = NotShown;
    if (std::shared_ptr<orvanta::LibraryTree> tree = orvanta::LibraryTree::build(false, false, false)) {
        ObjectManagerDialog dialog(tree);
        result = static_cast<std::int16_t>(dialog.open(true));
    }
    std::shared_ptr<orvanta::Message> reply = std::make_shared<orvanta::ItemMessage>(result);
    orvanta::deliverMessage(event, reply);
    return true;
}

}  // namespace migration
