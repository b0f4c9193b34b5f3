/*
 * Defines the add-on object's answers to the framework and how it starts and stops. setUp
 * registers the creators, then four packages (the preferences in project scope 0 and three
 * databases in scope 2), then adds five tools to the owned list and subscribes each one.
 * createAddon and destroyAddon hand the file-local theAddon pointer to the framework's start and
 * stop calls. The destructor drops every subscription before the members are destroyed.
 */
#include "MigrationAddon.h"

#include "AttributeConfigDatabase.h"
#include "AttributeManager.h"
#include "MigrateAttributes.h"
#include "MigrateObjects.h"
#include "MigrationMenu.h"
#include "MigrationPrefs.h"
#include "ObjectConfigDatabase.h"
#include "ObjectManager.h"
#include "ParameterMigrationDatabase.h"

#include "project/AttributeCreators.h"
#include "elements/ElementCreators.h"
#include "runtime/AddonStartup.h"
#include "foundation/Formatting.h"

namespace migration {

namespace {

// getVersion formats this to hundredths, which gives "1.03".
constexpr double Version = 1.03;
constexpr std::int32_t Build = 16;

// Passed to startAddon and stopAddon, which make and remove the add-on object through it.
MigrationAddon* theAddon = nullptr;

}  // namespace

MigrationAddon::ToolList::~ToolList() = default;

MigrationAddon::MigrationAddon() : identity(orvanta::String("Halden Tools Migration")) {}

MigrationAddon::~MigrationAddon()
{
    // Nothing may reach a tool once its deletion starts.
    clearSubscriptions();
}

const orvanta::AddonIdentity& MigrationAddon::getIdentity() const
{
    return identity;
}

orvanta::String MigrationAddon::getVersion() const
{
    return orvanta::toHundredthsString(Version);
}

orvanta::String MigrationAddon::getBuild() const
{
    return orvanta::toString(Build);
}

bool MigrationAddon::keepsProjectVersion() const
{
    return true;
}

orvanta::String MigrationAddon::getShortName() const
{
    return orvanta::String("Migration");
}

void MigrationAddon::setUp()
{
    orvanta::registerAttributeCreators();
    orvanta::registerElementCreators();

    registerPackage(MigrationPrefs(), ProjectScope);
    // Scope 2 is the scope the options dialog's findDatabase asks getPackage for, so the two must
    // match.
    registerPackage(AttributeConfigDatabase(false), DatabaseScope);
    registerPackage(ObjectConfigDatabase(false), DatabaseScope);
    registerPackage(ParameterMigrationDatabase(), DatabaseScope);

    orvanta::appendTool<MigrationMenu>(tools);
    orvanta::appendTool<AttributeManager>(tools);
    orvanta::appendTool<MigrateAttributes>(tools);
    orvanta::appendTool<MigrateObjects>(tools);
    orvanta::appendTool<ObjectManager>(tools);
    // Tools are subscribed in the list's order, after all five exist, and the list keeps ownership
    // of them.
    for (orvanta::Subscriber* tool : tools)
        subscribe(tool);
}

std::int32_t createAddon()
{
    return orvanta::startAddon(theAddon, false);
}

std::int32_t destroyAddon()
{
    return orvanta::stopAddon(theAddon);
}

}  // namespace migration
