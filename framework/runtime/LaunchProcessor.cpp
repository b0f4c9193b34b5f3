/*
 * Calls the add-on's launch step, when an add-on object exists.
 */
#include "runtime/LaunchProcessor.h"

#include "runtime/Addon.h"
#include "runtime/Host.h"

namespace orvanta {

void LaunchProcessor::Run()
{
    if (Addon* addon = Host::getAddon())
        addon->launch();
}

}  // namespace orvanta
