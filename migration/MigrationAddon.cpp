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

#include "attributes/AttributeCreators.h"
#include "elements/ElementCreators.h"
#include "environment/EntryHandlers.h"
#include "environment/Host.h"
#include "foundation/Formatting.h"

#include <memory>

namespace migration {

namespace {

constexpr double Version = 1.03;
constexpr std::int32_t Build = 16;

MigrationAddon* theAddon = nullptr;

// Appends a new tool of class T; held until the list owns it, so a failing
// append loses nothing.
template <class T>
void appendTool(MigrationAddon::ToolList& tools)
{
    auto tool = std::make_unique<T>();
    tools.push_back(tool.get());
    tool.release();
}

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
    registerPackage(AttributeConfigDatabase(false), DatabaseScope);
    registerPackage(ObjectConfigDatabase(false), DatabaseScope);
    registerPackage(ParameterMigrationDatabase(), DatabaseScope);

    appendTool<MigrationMenu>(tools);
    appendTool<AttributeManager>(tools);
    appendTool<MigrateAttributes>(tools);
    appendTool<MigrateObjects>(tools);
    appendTool<ObjectManager>(tools);
    for (orvanta::Subscriber* tool : tools)
        subscribe(tool);
}

std::int32_t createAddon()
{
    if (const std::int32_t result = orvanta::initialiseFramework(false); result != 0)
        return result;
    theAddon = new MigrationAddon;
    orvanta::Host::setAddon(theAddon);
    theAddon->setUp();
    return 0;
}

std::int32_t destroyAddon()
{
    delete theAddon;
    theAddon = nullptr;
    orvanta::Host::setAddon(nullptr);
    return orvanta::terminateFramework();
}

}  // namespace migration
