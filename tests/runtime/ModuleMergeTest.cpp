/*
 * Drives host.mergeModuleData against the add-on: the own and other strings are read as project
 * packages, subscribers get one merge event carrying both sides and the mode, and the merged
 * packages go to the destination and to the stored module data. Sides that do not read are passed
 * through or left out, a missing destination is refused, and the host's handles stay alive across
 * the call. Further tests cover registering the merge handler once, the supervisor record answered
 * through 'GSUP' and renewed by notification 64, and commands of other add-ons.
 */
#include "ScopeFixture.h"
#include "support/CommandArguments.h"

#include "standin/ModuleDataStore.h"
#include "runtime/AddonModuleSub.h"
#include "runtime/Host.h"
#include "runtime/ModuleEvent.h"
#include "runtime/ModuleSubscriber.h"
#include "runtime/SupervisorRecord.h"
#include "host/gsroot/MemoryManager.h"
#include "persistence/PackageStore.h"

namespace envtest {

namespace {

// Serialises a number package with the given value; the merges read it back as each side's 'PRJA'
// package.
std::string projectNumber(int value)
{
    return "<projectNumber><value>" + std::to_string(value) + "</value></projectNumber>";
}

// Records the merge event the subscribers see.
struct MergeWatcher : orvanta::ModuleSubscriber {
    // Counts events and records the mode and each side's 'PRJA' value, with -1 for a missing side
    // or package; the starting -2 values show that handle never ran.
    bool handle(const orvanta::ModuleEvent& event) override
    {
        ++received;
        mode = event.getMergeMode();
        auto* other = event.getOther() == nullptr ? nullptr : event.getOther()->getPackage('PRJA');
        otherValue = other == nullptr ? -1 : dynamic_cast<NumberPackage&>(*other).value;
        auto* current = event.getCurrent() == nullptr ? nullptr : event.getCurrent()->getPackage('PRJA');
        currentValue = current == nullptr ? -1 : dynamic_cast<NumberPackage&>(*current).value;
        return false;
    }
    int received = 0;
    std::int32_t mode = 0;
    std::int32_t otherValue = -2;
    std::int32_t currentValue = -2;
};

// Own 3 and other 9 under mode 2: the watcher sees both values, the merge keeps 9, and that result
// reaches the destination, the add-on's 'PRJA' package and the data stored under "scopes".
TEST_F(Scopes, AMergeTakesTheOtherSideInAndWritesTheResultBack)
{
    MergeWatcher watcher;
    addon().subscribe(&watcher);
    const std::string own = projectNumber(3);
    const std::string other = projectNumber(9);
    std::string merged;
    EXPECT_EQ(host.mergeModuleData(module, 2, &own, &other, &merged), API::NoError);
    EXPECT_EQ(watcher.received, 1);
    EXPECT_EQ(watcher.mode, 2);
    EXPECT_EQ(watcher.currentValue, 3);
    EXPECT_EQ(watcher.otherValue, 9);
    EXPECT_EQ(merged, projectNumber(9)) << "the package's merge keeps the larger number";
    EXPECT_EQ(addon().number('PRJA', 0).value, 9) << "the project takes the merged packages";
    const API::StoredModuleData* stored = host.getModuleData().find("scopes", "");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->bytes, projectNumber(9));
    addon().unsubscribe(&watcher);
}

TEST_F(Scopes, AMergeWithoutOtherDataSeesOnlyEmptyPackagesAndStillFillsTheDestination)
{
    MergeWatcher watcher;
    addon().subscribe(&watcher);
    const std::string own = projectNumber(4);
    std::string merged;
    // With no other side the event still carries an empty copy of the package, whose value is 0,
    // and the destination receives the own side unchanged.
    EXPECT_EQ(host.mergeModuleData(module, 0, &own, nullptr, &merged), API::NoError);
    EXPECT_EQ(watcher.otherValue, 0) << "an empty copy of the package";
    EXPECT_EQ(merged, projectNumber(4));
    addon().unsubscribe(&watcher);
}

TEST_F(Scopes, AMergeWithoutDestinationIsRefused)
{
    MergeWatcher watcher;
    addon().subscribe(&watcher);
    const std::string own = projectNumber(4);
    // A null destination is rejected with ErrBadParameters before any event is sent.
    EXPECT_EQ(host.mergeModuleData(module, 0, &own, &own, nullptr), API::ErrBadParameters);
    EXPECT_EQ(watcher.received, 0);
    addon().unsubscribe(&watcher);
}

TEST_F(Scopes, TheHostsHandlesAreBorrowedNeverFreed)
{
    // Counted before any call, so every later check compares with the same baseline.
    const std::int64_t handles = GS::MemoryManager::GetLiveHandleCount();
    const std::string own = projectNumber(5);
    const std::string bad = "<projectNumber><value>";
    std::string merged;
    // The host frees own, other and the destination after the call: any
    // handle the add-on freed as well would be freed twice.
    EXPECT_EQ(host.mergeModuleData(module, 0, &own, &bad, &merged), API::NoError);
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), handles);
    EXPECT_EQ(host.countHandlesFreedTwice(), 0u);
    EXPECT_EQ(merged, projectNumber(5)) << "an unreadable other side is not taken in";
    EXPECT_NE(takeDebug().find("could not be read"), std::string::npos);

    // Each side once more, alone, and the own side that does not read either.
    const std::string unreadableOwn = "<projectNumber>";
    EXPECT_EQ(host.mergeModuleData(module, 0, &own, nullptr, &merged), API::NoError);
    EXPECT_EQ(host.mergeModuleData(module, 0, nullptr, &own, &merged), API::NoError);
    // An own side that does not read is written to the destination as given, even with a readable
    // other side.
    EXPECT_EQ(host.mergeModuleData(module, 0, &unreadableOwn, &own, &merged), API::NoError);
    EXPECT_EQ(merged, unreadableOwn);
    EXPECT_EQ(host.countHandlesFreedTwice(), 0u);
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), handles);

    // The host notices a handler that frees what it only borrowed.
    const API::ModuleDataMergeHandler installed = module->moduleDataHandler;
    // Replaces the handler with one that frees the other side's handle; the host frees it again
    // and counts one double free.
    module->moduleDataHandler = [](std::int32_t, const API::ModuleData*, const API::ModuleData* other,
                                   API::ModuleData*) {
        GSHandle borrowed = other->data;
        BMKillHandle(&borrowed);
        return API::NoError;
    };
    host.mergeModuleData(module, 0, &own, &own, &merged);
    // The add-on's handler is put back before the check, so later calls on module use it again.
    module->moduleDataHandler = installed;
    EXPECT_EQ(host.countHandlesFreedTwice(), 1u);
}

TEST_F(Scopes, TheMergeHandlerIsRegisteredAndInstalledOnce)
{
    EXPECT_TRUE(module->moduleDataRegistered);
    EXPECT_NE(module->moduleDataHandler, nullptr);
    // At start the add-on asked the host once to register ('RMDM') and once to install ('IMDM')
    // the handler; a second AddonModuleSub reports success on both steps without new requests.
    EXPECT_EQ(host.countRequests('RMDM'), 1u);
    EXPECT_EQ(host.countRequests('IMDM'), 1u);
    orvanta::AddonModuleSub bridge;
    EXPECT_TRUE(bridge.registerInterface());
    EXPECT_TRUE(bridge.initialise());
    EXPECT_EQ(host.countRequests('RMDM'), 1u) << "no second host call";
    EXPECT_EQ(host.countRequests('IMDM'), 1u);
}

TEST_F(Scopes, TheSupervisorCommandAnswersTheRecordForVersion1Only)
{
    struct Case {
        std::int64_t version;
        bool answered;
    };
    // Command version 1 returns the add-on's supervisor record; version 2 leaves the result null.
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        orvanta::SupervisorRecord* record = nullptr;
        host.callCommand('GSUP', 1, {longParameter("command_id", 'GSUP'), longParameter("command_version", c.version)},
                         &record);
        EXPECT_EQ(record, c.answered ? addon().getSupervisorRecord() : nullptr) << c.version;
    }
}

TEST_F(Scopes, Notification64RenewsTheSupervisorRecord)
{
    ASSERT_TRUE(addon().ownsSupervisorRecord());
    ASSERT_NE(addon().getSupervisorRecord()->getPackage('PRJA'), nullptr);
    // Notification 64 replaces the record with a new one the add-on owns, holding no 'PRJA'
    // package and this add-on as its only member.
    host.postNotification(64);
    ASSERT_NE(addon().getSupervisorRecord(), nullptr);
    EXPECT_TRUE(addon().ownsSupervisorRecord());
    EXPECT_EQ(addon().getSupervisorRecord()->getPackage('PRJA'), nullptr) << "a new, empty record";
    ASSERT_EQ(addon().getSupervisorRecord()->getAddons().size(), 1u);
    EXPECT_EQ(addon().getSupervisorRecord()->getAddons()[0], &addon());
}

TEST_F(Scopes, CommandsOfOtherAddonsAnswerNotFoundWhenNoAddonHasThem)
{
    orvanta::SupervisorRecord* record = nullptr;
    API::AddonCommandCall call;
    call.developerId = 0x4F52;
    call.localId = 7;
    call.code = 'GSUP';
    call.version = 1;
    call.result = &record;
    // No add-on answers developer 0x4F52, local 7, so the call returns ErrNotFound and leaves
    // record null, even after this add-on takes that identity.
    EXPECT_EQ(orvanta::Host::request('CACM', &call), API::ErrNotFound);
    // Not even itself: a call goes to another add-on.
    host.setAddonIdentity(module, 0x4F52, 7);
    EXPECT_EQ(orvanta::Host::request('CACM', &call), API::ErrNotFound);
    EXPECT_EQ(record, nullptr);
}

}  // namespace

}  // namespace envtest

namespace envtest {

namespace {

TEST_F(Scopes, AMergeWhoseOwnDataDoesNotReadPassesItThroughUntouched)
{
    MergeWatcher watcher;
    addon().subscribe(&watcher);
    // The first number reads but the second is cut off, so the own side counts as unreadable: it
    // goes to the destination as is, no event is sent and nothing is stored.
    const std::string own = "<projectNumber><value>6</value></projectNumber><projectNumber><value>";
    const std::string other = projectNumber(9);
    std::string merged;
    EXPECT_EQ(host.mergeModuleData(module, 0, &own, &other, &merged), API::NoError);
    EXPECT_EQ(merged, own);
    EXPECT_EQ(watcher.received, 0) << "nothing is merged into a half-read side";
    EXPECT_EQ(host.getModuleData().find("scopes", ""), nullptr) << "nor written over";
    addon().unsubscribe(&watcher);
}

}  // namespace

}  // namespace envtest

namespace envtest {

namespace {

TEST_F(Scopes, AJoiningAddonThatFindsNoRecordMakesItsOwn)
{
    struct Joining : orvanta::Addon {
        Joining() : Addon(0x4F52, 99) {}
        const orvanta::AddonIdentity& getIdentity() const override { return addon().getIdentity(); }
        orvanta::String getVersion() const override { return orvanta::String("1"); }
        orvanta::String getBuild() const override { return orvanta::String("1"); }
    };
    {
        // The joining add-on's 'CACM' request finds no record, so it owns a new one apart from the
        // test add-on's; exactly one such request is counted.
        Joining joining;
        EXPECT_TRUE(joining.ownsSupervisorRecord());
        ASSERT_NE(joining.getSupervisorRecord(), nullptr);
        EXPECT_NE(joining.getSupervisorRecord(), addon().getSupervisorRecord());
        EXPECT_EQ(host.countRequests('CACM'), 1u);
    }
    // A record an add-on joined forgets it when it ends.
    {
        orvanta::SupervisorRecord* record = addon().getSupervisorRecord();
        struct Member : orvanta::Addon {
            const orvanta::AddonIdentity& getIdentity() const override { return addon().getIdentity(); }
            orvanta::String getVersion() const override { return orvanta::String("1"); }
            orvanta::String getBuild() const override { return orvanta::String("1"); }
        } member;
        // Adding and removing a member takes the record's member count from 1 to 2 and back.
        record->addAddon(&member);
        EXPECT_EQ(record->getAddons().size(), 2u);
        record->removeAddon(&member);
        EXPECT_EQ(record->getAddons().size(), 1u);
    }
}

}  // namespace

}  // namespace envtest
