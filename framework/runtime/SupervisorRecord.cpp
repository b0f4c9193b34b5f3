/*
 * Holds the package store and the list of joined add-ons that the record shares among them. Events
 * are relayed to each listed add-on except the sender, and packages go into, or are copied out of,
 * the one store.
 */
#include "runtime/SupervisorRecord.h"

#include "runtime/Addon.h"
#include "persistence/PackageStore.h"

#include <algorithm>

namespace orvanta {

SupervisorRecord::SupervisorRecord(Addon* addon)
    : store(std::make_unique<PackageStore>("frameworkPreferenceStore")), addons{addon}
{
}

SupervisorRecord::~SupervisorRecord() = default;

void SupervisorRecord::addAddon(Addon* addon)
{
    addons.push_back(addon);
}

void SupervisorRecord::removeAddon(const Addon* addon)
{
    // Erase-remove drops every occurrence of addon, so one that joined twice leaves fully.
    addons.erase(std::remove(addons.begin(), addons.end(), addon), addons.end());
}

bool SupervisorRecord::publishToOthers(const Event& event, const Addon* except)
{
    bool handled = false;
    // Every add-on is offered the event even after one handled it; the result tells only whether
    // any did.
    for (Addon* addon : addons) {
        // The base publish: an add-on's own publish would offer the event
        // back to the others through this record.
        if (addon != except && addon != nullptr && addon->Publisher::publish(event))
            handled = true;
    }
    return handled;
}

void SupervisorRecord::setPackage(const Package& package)
{
    store->setPackage(package, false);
}

Package* SupervisorRecord::getPackage(std::uint32_t code) const
{
    return store->getPackage(code);
}

std::unique_ptr<PackageStore> SupervisorRecord::copyStore() const
{
    return std::make_unique<PackageStore>(*store);
}

}  // namespace orvanta
