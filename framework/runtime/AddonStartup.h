#pragma once

// The start-up and shut-down that every add-on's entry functions share.

#include "runtime/EntryHandlers.h"
#include "runtime/Host.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// Initialises the framework (skipElementCreators as initialiseFramework
/// takes it), makes a new AddonClass into addon, stores it in the Host and
/// sets it up; answers 0, or the framework's failure with no object made.
template <class AddonClass>
std::int32_t startAddon(AddonClass*& addon, bool skipElementCreators)
{
    if (const std::int32_t result = initialiseFramework(skipElementCreators); result != 0)
        return result;
    addon = new AddonClass;
    Host::setAddon(addon);
    addon->setUp();
    return 0;
}

/// Deletes addon, clears it and the Host's pointer and ends the framework;
/// answers the framework's code.
template <class AddonClass>
std::int32_t stopAddon(AddonClass*& addon)
{
    delete addon;
    addon = nullptr;
    Host::setAddon(nullptr);
    return terminateFramework();
}

/// Appends a new Tool to tools, which owns it from then on; the tool is held
/// until the list has it, so a failing append loses nothing.
template <class Tool, class ToolList>
void appendTool(ToolList& tools)
{
    auto tool = std::make_unique<Tool>();
    tools.push_back(tool.get());
    tool.release();
}

}  // namespace orvanta
