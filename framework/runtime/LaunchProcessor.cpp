#include "environment/LaunchProcessor.h"

#include "environment/Addon.h"
#include "environment/Host.h"

namespace orvanta {

void LaunchProcessor::Run()
{
    if (Addon* addon = Host::getAddon())
        addon->launch();
}

}  // namespace orvanta
