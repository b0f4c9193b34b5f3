// The stand-in host's module data, teamwork merges and calls of other
// add-ons' commands.

#include "standin/HostDriver.h"

#include <algorithm>
#include <cstring>

namespace API {

namespace {

// Reads the name an add-on passes as a GS::UniString pointer; a null pointer gives the empty text.
std::string nameOf(const void* parameter)
{
    const auto* name = static_cast<const GS::UniString*>(parameter);
    if (name == nullptr)
        return {};
    std::string bytes = name->ToCStr();
    // Trailing zero bytes are dropped so that the stored key holds only the name's characters.
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

// Copies a handle's whole contents into a string, or gives the empty string for a null or dead
// handle.
std::string handleBytes(GSHandle handle)
{
    // The size is asked first: it checks that the handle is still alive.
    const GSSize size = BMGetHandleSize(handle);
    // BMError is read right after the size call, so it reports whether that call found a live
    // handle.
    if (handle == nullptr || BMError() != NoError || *handle == nullptr)
        return {};
    return std::string(*handle, static_cast<std::size_t>(size));
}

// Allocates a cleared handle of exactly the byte count and fills it; empty bytes still ask for a
// zero-size handle, and a failed allocation returns null with nothing copied.
GSHandle makeHandle(const std::string& bytes)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), ALLOCATE_CLEAR, 0);
    if (handle != nullptr && !bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// One side of a merge: a record over a handle that the host frees afterwards.
struct MergeSide {
    // A null pointer leaves the side absent, so get() hands the add-on a null record instead of an
    // empty one.
    explicit MergeSide(const std::string* bytes)
    {
        if (bytes == nullptr)
            return;
        record.dataVersion = 1;
        record.platformSign = 0x5757;
        record.data = makeHandle(*bytes);
        present = true;
    }
    ~MergeSide() { release(); }
    /// Frees the handle; false when it was no live handle any more (the
    /// add-on freed what it only borrowed).
    bool release()
    {
        // A side with no handle counts as released, which makes the destructor do nothing after an
        // explicit release.
        if (record.data == nullptr)
            return true;
        BMKillHandle(&record.data);
        const bool freed = BMError() == NoError;
        // Cleared whatever the outcome so the destructor never frees the same handle again.
        record.data = nullptr;
        return freed;
    }
    // Copying would let two sides free one handle.
    MergeSide(const MergeSide&) = delete;
    MergeSide& operator=(const MergeSide&) = delete;

    const ModuleData* get() const { return present ? &record : nullptr; }

    ModuleData record;
    bool present = false;
};

}  // namespace

void HostDriver::registerModuleDataHandlers()
{
    // Finds another running, loaded add-on whose registered identity matches the call's developer
    // and local ids and runs its command for that code and version. The first match decides: if it
    // has no such command the answer is ErrNotFound without searching further.
    handlers.on<Requests::CallAddonCommand>([this](AddonModule& module, void* parameter1, void*) -> ErrorCode {
        auto* call = static_cast<AddonCommandCall*>(parameter1);
        if (call == nullptr)
            return ErrBadParameters;
        for (const auto& [target, identity] : addonIdentities) {
            // An unloaded add-on's entry may still be here: only loaded ones are looked at.
            const bool loaded = std::any_of(modules.begin(), modules.end(),
                                            [target = target](const auto& held) { return held.get() == target; });
            // The calling add-on is skipped, so it cannot reach its own command through the host.
            if (!loaded || target == &module || !isRunning(target) || identity.first != call->developerId ||
                identity.second != call->localId)
                continue;
            auto handler = target->commandHandlers.find({call->code, call->version});
            if (handler == target->commandHandlers.end())
                return ErrNotFound;
            // The command gets no parameter list; its result goes straight to the caller's result
            // field.
            CommandParameterList* noParameters = nullptr;
            return handler->second(noParameters, call->result, 0);
        }
        return ErrNotFound;
    });
    // The three module data requests share one answer that branches on the selector.
    handlers.onEach<Requests::GetModuleDataInfo, Requests::GetModuleData, Requests::SetModuleData>(
        [this](Selector selector, AddonModule& module, void* parameter1, void* parameter2) {
            return answerModuleData(module, selector, parameter1, parameter2);
        });
}

// Module data is kept per add-on name and data name. Set copies the add-on's bytes into host
// storage, so the add-on keeps its own handle; GetModuleData returns a new handle the caller then
// owns; GetModuleDataInfo gives version, sign and size without copying.
ErrorCode HostDriver::answerModuleData(AddonModule& module, Selector selector, void* parameter1, void* parameter2)
{
    if (parameter1 == nullptr || parameter2 == nullptr)
        return ErrBadParameters;
    // All three requests need an open project, setting data included.
    if (!project.getState().open)
        return ErrNoProject;
    const std::string name = nameOf(parameter1);
    if (selector == Requests::SetModuleData::selector) {
        const auto* data = static_cast<const ModuleData*>(parameter2);
        // Setting a record with no handle deletes the entry, and succeeds even when none existed.
        if (data->data == nullptr) {
            moduleData.remove(module.getName(), name);
            return NoError;
        }
        moduleData.put(module.getName(), name,
                       StoredModuleData{data->dataVersion, data->platformSign, handleBytes(data->data)});
        return NoError;
    }
    const StoredModuleData* stored = moduleData.find(module.getName(), name);
    if (stored == nullptr)
        return ErrNotFound;
    if (selector == Requests::GetModuleDataInfo::selector) {
        auto* info = static_cast<ModuleDataInfo*>(parameter2);
        info->dataVersion = stored->dataVersion;
        info->platformSign = stored->platformSign;
        info->size = static_cast<std::int64_t>(stored->bytes.size());
        return NoError;
    }
    auto* data = static_cast<ModuleData*>(parameter2);
    data->dataVersion = stored->dataVersion;
    data->platformSign = stored->platformSign;
    // A failed allocation is reported as ErrGeneral after version and sign are already filled in.
    data->data = makeHandle(stored->bytes);
    return data->data == nullptr ? ErrGeneral : NoError;
}

// Runs an add-on's merge handler on copies of its own and the other side's bytes, then frees
// everything itself: the two input handles and whatever handle the add-on left in the destination.
// Each free that finds no live handle is counted in handlesFreedTwice instead of failing the
// merge.
ErrorCode HostDriver::mergeModuleData(AddonModule* module, std::int32_t mode, const std::string* own,
                                      const std::string* other, std::string* merged)
{
    if (module == nullptr || !isRunning(module) || module->moduleDataHandler == nullptr)
        return ErrNotFound;
    // Each side owns a fresh handle made from the bytes, so the add-on never touches the caller's
    // strings.
    MergeSide ownSide(own);
    MergeSide otherSide(other);
    ModuleData destination;
    ErrorCode result = NoError;
    try {
        // A null destination is passed when merged is null, so the handler gets nowhere to put a
        // result.
        result =
            module->moduleDataHandler(mode, ownSide.get(), otherSide.get(), merged == nullptr ? nullptr : &destination);
    } catch (...) {
        // Any exception from the add-on becomes ErrGeneral, and the handles below are still freed.
        result = ErrGeneral;
    }
    // The sides are released only after the handler returns, so it may read them during the call.
    for (MergeSide* side : {&ownSide, &otherSide}) {
        if (!side->release())
            ++handlesFreedTwice;
    }
    // The merged text is written even when the handler failed; with no destination handle it comes
    // out empty.
    if (merged != nullptr)
        *merged = handleBytes(destination.data);
    // The destination handle was allocated by the add-on but is freed here by the host.
    if (destination.data != nullptr) {
        BMKillHandle(&destination.data);
        if (BMError() != NoError)
            ++handlesFreedTwice;
    }
    return result;
}

void HostDriver::setAddonIdentity(AddonModule* module, std::uint32_t developerId, std::uint32_t localId)
{
    // A later call for the same module replaces its earlier ids.
    addonIdentities[module] = {developerId, localId};
}

}  // namespace API
