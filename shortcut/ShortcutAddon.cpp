/*
 * Defines the add-on object that owns the menu and reveal tools. It also defines the two C entry
 * points through which the host imports its function table and receives the entry record naming
 * createAddon and destroyAddon. setUp registers the layer creator, makes both tools and subscribes
 * them.
 */
#include "ShortcutAddon.h"

#include "PlanRevealTool.h"
#include "ShortcutMenu.h"

#include "attributes/AttributeType.h"
#include "attributes/Layer.h"
#include "runtime/AddonStartup.h"
#include "foundation/Formatting.h"
#include "project/Specification.h"

extern const GS::ResourceModule addonResources;

namespace shortcut {

namespace {

constexpr double Version = 1.0;
constexpr std::int32_t Build = 5;

ShortcutAddon* theAddon = nullptr;

// The handlers report failures in Shortcut's own phases: check environment
// 31, register interface 33, initialise 32, free data 34.
const orvanta::AddonEntry entry{"Halden Tools Shortcut", 32526,           &createAddon,
                                &destroyAddon,           &addonResources, {0, 2, 1, 3}};

}  // namespace

ShortcutAddon::ShortcutAddon() : identity(orvanta::String("Halden Tools Shortcut")) {}

ShortcutAddon::~ShortcutAddon()
{
    // Subscriptions are dropped here because the tool list, destroyed after this body, deletes the
    // tools they point to.
    clearSubscriptions();
}

const orvanta::AddonIdentity& ShortcutAddon::getIdentity() const
{
    return identity;
}

orvanta::String ShortcutAddon::getVersion() const
{
    return orvanta::toHundredthsString(Version);
}

orvanta::String ShortcutAddon::getBuild() const
{
    return orvanta::toString(Build);
}

orvanta::String ShortcutAddon::getShortName() const
{
    return orvanta::String("Shortcut");
}

void ShortcutAddon::setUp()
{
    orvanta::Specification::addCreator(orvanta::AttributeType::Layer, &orvanta::Layer::create);
    orvanta::appendTool<ShortcutMenu>(tools);
    orvanta::appendTool<PlanRevealTool>(tools);
    // Subscribing in list order puts the menu before the reveal tool.
    for (orvanta::Subscriber* tool : tools)
        subscribe(tool);
}

std::int32_t createAddon()
{
    return orvanta::startAddon(theAddon, true);
}

std::int32_t destroyAddon()
{
    return orvanta::stopAddon(theAddon);
}

}  // namespace shortcut

// Both functions are exported unmangled with default visibility so the host can find them by name.
extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonImportHostTable(const API::HostTable* table)
{
    return orvanta::importHostTable(table);
}

extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonExportEntryTable(API::EntryTable* table)
{
    return orvanta::exportEntryTable(table, shortcut::entry);
}
