/*
 * Connects the host to the add-on. exportEntryTable records the entry description and hands the
 * host four handlers, which forward to the add-on object held by the Host. Each handler runs
 * through guarded, which turns any exception into an error alert titled by the entry and answers
 * 0. Free data destroys the add-on through the entry, then resets both bridges' once-only flags so
 * that a restart installs the host handlers again.
 */
#include "runtime/EntryHandlers.h"

#include "runtime/Addon.h"
#include "runtime/AddonModuleSub.h"
#include "runtime/AddonProjectSub.h"
#include "runtime/ErrorAlert.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

// Set only by exportEntryTable; before that, a failure is reported with an empty title and phase
// 0.
const AddonEntry* currentEntry = nullptr;

constexpr std::int32_t FrameworkStrings = 32700;
constexpr std::int32_t EntryFailureItem = 31;

// Every handler catches everything: no exception may reach the host.
enum Handler { CheckEnvironment, RegisterInterface, Initialise, FreeData };

template <typename Call>
std::int32_t guarded(Handler handler, Call call)
{
    try {
        return call();
    } catch (...) {
        try {
            if (currentEntry == nullptr)
                reportEntryFailure(String(), 0);
            else
                reportEntryFailure(String(currentEntry->title), currentEntry->failurePhases[handler]);
        } catch (...) {
            // Even the alert failed; the host still gets its answer.
        }
        // After a failure the host still gets 0, the same answer as the ordinary path.
        return 0;
    }
}

}  // namespace

std::int32_t importHostTable(const API::HostTable* table)
{
    // A null table answers 1 and leaves the host unconnected.
    if (table == nullptr)
        return 1;
    Host::connect(table);
    return 0;
}

std::int32_t exportEntryTable(API::EntryTable* table, const AddonEntry& entry)
{
    if (table == nullptr)
        return 1;
    currentEntry = &entry;
    // Resources are set before the handlers are handed out, so string lookups work from the first
    // call.
    Host::setResources(entry.resources);
    table->checkEnvironment = &entryCheckEnvironment;
    table->registerInterface = &entryRegisterInterface;
    table->initialise = &entryInitialise;
    table->freeData = &entryFreeData;
    table->resources = entry.resources;
    return 0;
}

std::int32_t entryCheckEnvironment(API::EnvironmentRecord* environment)
{
    return guarded(CheckEnvironment, [environment]() -> std::int32_t {
        // When the factory answers nonzero or no add-on exists, the answer is 0 and no check runs.
        if (currentEntry == nullptr || currentEntry->factory() != 0)
            return 0;
        Addon* addon = Host::getAddon();
        if (addon == nullptr)
            return 0;
        Host& host = Host::get();
        // Item 2 of the entry's name list is passed as the description and item 1 as the name.
        const String description = host.getResourceString(currentEntry->nameList, 2);
        const String name = host.getResourceString(currentEntry->nameList, 1);
        return addon->checkEnvironment(name, description, environment);
    });
}

std::int32_t entryRegisterInterface()
{
    return guarded(RegisterInterface, []() -> std::int32_t {
        if (Addon* addon = Host::getAddon())
            addon->registerInterface();
        return 0;
    });
}

std::int32_t entryInitialise()
{
    return guarded(Initialise, []() -> std::int32_t {
        if (Addon* addon = Host::getAddon())
            addon->initialise();
        return 0;
    });
}

std::int32_t entryFreeData()
{
    return guarded(FreeData, []() -> std::int32_t {
        if (Host::getAddon() == nullptr || currentEntry == nullptr)
            return 0;
        // The host gets destroy's result; the flags are reset only after the add-on is gone.
        const std::int32_t result = currentEntry->destroy();
        AddonModuleSub::forgetHostHandlers();
        AddonProjectSub::forgetHostHandler();
        return result;
    });
}

void reportEntryFailure(const String& title, std::int32_t n)
{
    // The item is 31 + n, so each phase picks its own item; for example, n = 2 gives item 33.
    String message = Host::get().getResourceString(FrameworkStrings, EntryFailureItem + n);
    message.replaceAll("$1", title);
    ErrorAlert(String()).show(message);
}

}  // namespace orvanta
