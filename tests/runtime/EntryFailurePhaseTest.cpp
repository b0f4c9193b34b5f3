// An add-on's entry handlers report a failure with the phase its entry names
// for each handler, and still answer the host.

#include "standin/HostDriver.h"
#include "host/dg/Alert.h"
#include "runtime/Addon.h"
#include "runtime/AddonIdentity.h"
#include "runtime/EntryHandlers.h"
#include "runtime/Host.h"
#include "support/HostRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

extern const GS::ResourceModule addonResources;

namespace envtest {

namespace {

enum class Throws { Nowhere, Factory, RegisterInterface, Initialise, Destroy };

// Global because the factory and destroy functions take no arguments; TearDown resets it after
// each test.
Throws throwsIn = Throws::Nowhere;

class PhaseAddon : public orvanta::Addon {
public:
    PhaseAddon() : identity(orvanta::String("Halden Tools Shortcut")) {}
    ~PhaseAddon() override = default;

    const orvanta::AddonIdentity& getIdentity() const override { return identity; }
    orvanta::String getVersion() const override { return orvanta::String("1.00"); }
    orvanta::String getBuild() const override { return orvanta::String("5"); }

    bool registerInterface() override
    {
        if (throwsIn == Throws::RegisterInterface)
            throw std::runtime_error("register interface");
        // Throws before calling the base, so the base step is skipped entirely.
        return Addon::registerInterface();
    }

    bool initialise() override
    {
        if (throwsIn == Throws::Initialise)
            throw std::runtime_error("initialise");
        return Addon::initialise();
    }

private:
    orvanta::AddonIdentity identity;
};

PhaseAddon* phaseAddon = nullptr;

// A throw here comes before initialiseFramework, so neither the framework nor the host's add-on is
// set up.
std::int32_t createPhaseAddon()
{
    if (throwsIn == Throws::Factory)
        throw std::runtime_error("factory");
    orvanta::initialiseFramework(true);
    phaseAddon = new PhaseAddon;
    orvanta::Host::setAddon(phaseAddon);
    return 0;
}

std::int32_t destroyPhaseAddon()
{
    // The whole teardown finishes before the throw, so a destroy failure leaves no add-on or
    // framework behind for the next case.
    delete phaseAddon;
    phaseAddon = nullptr;
    orvanta::Host::setAddon(nullptr);
    orvanta::terminateFramework();
    if (throwsIn == Throws::Destroy)
        throw std::runtime_error("destroy");
    return 0;
}

// Shortcut's phases: check environment 0, register interface 2, initialise 1, free data 3.
const orvanta::AddonEntry phaseEntry{"Halden Tools Shortcut", 32526,           &createPhaseAddon,
                                     &destroyPhaseAddon,      &addonResources, {0, 2, 1, 3}};

std::int32_t importPhase(const API::HostTable* table)
{
    // These wrappers give the driver plain function pointers, and exportPhase binds the tables to
    // phaseEntry.
    return orvanta::importHostTable(table);
}

std::int32_t exportPhase(API::EntryTable* table)
{
    return orvanta::exportEntryTable(table, phaseEntry);
}

class EntryFailurePhase : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = testsupport::makeHostRoot("phase");
        DG::AlertScript::Clear();
    }

    void TearDown() override
    {
        throwsIn = Throws::Nowhere;
        // Disconnects the host so that nothing lingers into the next test.
        orvanta::Host::connect(nullptr);
        std::filesystem::remove_all(root);
    }

    std::string root;
};

TEST_F(EntryFailurePhase, EachHandlerReportsItsOwnItemAndAnswersTheHost)
{
    struct Case {
        Throws where;
        const char* expectedText;
    };
    const Case cases[] = {
        {Throws::Factory, "The Halden Tools Shortcut addon is not able to run in this environment. Please report "
                          "this event to <support@orvantagroup.com>"},
        {Throws::Initialise, "The Halden Tools Shortcut addon failed to initialise. Please report this event to "
                             "<support@orvantagroup.com>"},
        {Throws::RegisterInterface,
         "The Halden Tools Shortcut addon failed to install its user interface. Please report "
         "this event to <support@orvantagroup.com>"},
        {Throws::Destroy, "The Halden Tools Shortcut addon failed to shut down properly. Please report this event "
                          "to <support@orvantagroup.com>"},
    };
    // Each case uses a fresh driver and module, so one failure cannot leak into the next.
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.expectedText);
        DG::AlertScript::Clear();
        throwsIn = failure.where;
        API::HostDriver host;
        API::AddonModule* module = host.attach("phase", &importPhase, &exportPhase);
        ASSERT_NE(module, nullptr);
        host.start(module);
        // A factory failure answers type 0; the other failures still answer 2, so the host goes on
        // with the add-on.
        EXPECT_EQ(module->addonType, failure.where == Throws::Factory ? 0 : 2);
        // Only a started add-on has data to free; freeData still answers 0 when the destroy
        // function throws.
        if (failure.where != Throws::Factory) {
            EXPECT_EQ(host.freeData(module), 0);
        }
        const auto& alerts = DG::AlertScript::GetRecords();
        // Exactly one alert per case, carrying the failing handler's own text for its phase.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, failure.expectedText);
        // Reset before unload so that unloading does not throw a second time.
        throwsIn = Throws::Nowhere;
        host.unload(module);
    }
}

}  // namespace

}  // namespace envtest
