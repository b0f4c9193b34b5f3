/*
 * Makes the test program itself an add-on. createUnit initialises the framework and installs a
 * fresh UnitAddon, and destroyUnit deletes it and answers the framework's termination result.
 * importUnit and exportUnit stand in for a library's two entry functions when the host attaches
 * the module. The global unitAddon ties these to addon(), which is valid only while an add-on
 * exists. SetUp attaches and starts it, then clears the runtime's state, transaction log, alerts,
 * debug output and host logs, so each test starts from what start-up leaves.
 */
#include "InProcessFixture.h"

#include "host/dg/Alert.h"
#include "runtime/EntryHandlers.h"
#include "runtime/Host.h"
#include "host/gsroot/DebugOutput.h"
#include "support/HostRoot.h"

#include <filesystem>

extern const GS::ResourceModule addonResources;

namespace envtest {

namespace {

UnitAddon* unitAddon = nullptr;

std::int32_t createUnit()
{
    orvanta::initialiseFramework(true);
    unitAddon = new UnitAddon;
    orvanta::Host::setAddon(unitAddon);
    return 0;
}

std::int32_t destroyUnit()
{
    delete unitAddon;
    unitAddon = nullptr;
    // Cleared after the delete so the Host keeps no pointer to the freed object.
    orvanta::Host::setAddon(nullptr);
    return orvanta::terminateFramework();
}

const orvanta::AddonEntry unitEntry{"Unit Addon", 32526, &createUnit, &destroyUnit, &addonResources};

std::int32_t importUnit(const API::HostTable* table)
{
    return orvanta::importHostTable(table);
}

std::int32_t exportUnit(API::EntryTable* table)
{
    return orvanta::exportEntryTable(table, unitEntry);
}

}  // namespace

UnitAddon::UnitAddon() : identity(orvanta::String("Unit Addon"), orvanta::String("Unit"))
{
    subscribe(&keeper);
}

UnitAddon::~UnitAddon() = default;

const orvanta::AddonIdentity& UnitAddon::getIdentity() const
{
    return identity;
}

orvanta::String UnitAddon::getVersion() const
{
    return orvanta::String("2.5");
}

orvanta::String UnitAddon::getBuild() const
{
    return orvanta::String("7");
}

void InProcess::SetUp()
{
    root = testsupport::makeHostRoot("unit");
    module = host.attach("unit", &importUnit, &exportUnit);
    ASSERT_TRUE(host.start(module));
    orvanta::Host::get().reset();
    orvanta::Host::get().getTransactionLog().clear();
    DG::AlertScript::Clear();
    GS::DebugOutput::Clear();
    host.clearLogs();
}

void InProcess::restart()
{
    host.unload(module);
    module = host.attach("unit", &importUnit, &exportUnit);
    ASSERT_TRUE(host.start(module));
}

void InProcess::TearDown()
{
    // A stored memo whose mask names parts it does not carry wipes them in the host.
    for (const std::string& fault : host.getProject().memoMaskFaults)
        ADD_FAILURE() << fault;
    host.unload(module);
    // Disconnects the runtime from this test's host, which ends with the fixture.
    orvanta::Host::connect(nullptr);
    std::filesystem::remove_all(root);
}

UnitAddon& InProcess::addon()
{
    return *unitAddon;
}

std::string InProcess::takeDebug()
{
    return GS::DebugOutput::Take();
}

}  // namespace envtest
