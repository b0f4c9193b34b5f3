/*
 * Subscribes to one event key and answers each such event by running a fresh update transaction
 * through the host.
 */
#include "presets/PresetUpdater.h"

#include "runtime/Host.h"
#include "presets/PresetUpdateTransaction.h"

namespace orvanta {

void PresetUpdater::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(Key);
}

bool PresetUpdater::receive(const Event&)
{
    PresetUpdateTransaction transaction;
    Host::get().makeTransaction(transaction);
    return true;
}

}  // namespace orvanta
