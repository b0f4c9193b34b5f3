#include "runtime/AddonModuleSub.h"

#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "runtime/ModuleEvent.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"
#include "persistence/PackageStore.h"

namespace orvanta {

namespace {

std::uint16_t registrations = 0;
std::uint16_t installations = 0;

// Reads a side's data into store through a block that only borrows the host's
// handle: the handle goes back to the host unreleased, so it is freed once,
// by the host, whatever the read did.
bool readSide(const API::ModuleData* data, PackageStore& store, const char* side)
{
    if (data == nullptr || data->data == nullptr)
        return true;
    MemoryBlock block;
    block.adopt(data->data);
    struct GiveBack {
        MemoryBlock& block;
        ~GiveBack() { block.release(); }
    } giveBack{block};
    if (store.loadFromMemoryBlock(block, false))
        return true;
    Host::get().debugPrint(String("Module data of ") + side + " could not be read; its packages were not taken in\n");
    return false;
}

}  // namespace

AddonModuleSub::~AddonModuleSub() = default;

bool AddonModuleSub::handle(const ModuleEvent&)
{
    return false;
}

void AddonModuleSub::forgetHostHandlers()
{
    registrations = 0;
    installations = 0;
}

bool AddonModuleSub::registerInterface()
{
    if (registrations++ != 0)
        return true;
    return Host::call<Requests::RegisterModuleDataMerge>() == API::NoError;
}

bool AddonModuleSub::initialise()
{
    if (installations++ != 0)
        return true;
    API::ModuleDataInstallation installation;
    installation.handler = &AddonModuleSub::mergeHandler;
    return Host::call<Requests::InstallModuleDataMergeHandler>(&installation) == API::NoError;
}

API::ErrorCode AddonModuleSub::mergeHandler(std::int32_t mode, const API::ModuleData* own, const API::ModuleData* other,
                                            API::ModuleData* destination)
{
    if (destination == nullptr)
        return API::ErrBadParameters;
    Addon* addon = Host::getAddon();
    if (addon == nullptr)
        return API::NoError;
    try {
        auto current = std::make_unique<PackageStore>("frameworkPreferenceStore");
        addon->collectPackages(*current, 0, false);
        if (!readSide(own, *current, "this side")) {
            // This side's data stays as it is rather than being replaced by
            // what the add-on holds in its place.
            handleToHandle(own->data, &destination->data);
            destination->dataVersion = own->dataVersion;
            destination->platformSign = own->platformSign;
            return API::NoError;
        }
        auto theirs = std::make_unique<PackageStore>("frameworkPreferenceStore");
        addon->collectPackages(*theirs, 0, true);
        readSide(other, *theirs, "the other side");
        addon->publishExternalEvent(ModuleEvent(std::move(current), std::move(theirs), mode, destination), true);
    } catch (...) {
        // Nothing may reach the host; publishExternalEvent reports what it catches.
    }
    return API::NoError;
}

}  // namespace orvanta
