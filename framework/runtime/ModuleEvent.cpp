/*
 * Builds module-merge events under host code 1, owning both package stores.
 */
#include "runtime/ModuleEvent.h"

#include "persistence/PackageStore.h"

namespace orvanta {

// The event adopts both stores; it only points to destination.
ModuleEvent::ModuleEvent(std::unique_ptr<PackageStore> current, std::unique_ptr<PackageStore> other,
                         std::int32_t mergeMode, API::ModuleData* destination)
    : HostEvent('MDAT', 1), current(std::move(current)), other(std::move(other)), mergeMode(mergeMode),
      destination(destination)
{
}

// Each store is deep-copied, and a missing one stays null; the host-owned destination pointer is
// shared.
ModuleEvent::ModuleEvent(const ModuleEvent& source)
    : HostEvent(source), current(source.current ? std::make_unique<PackageStore>(*source.current) : nullptr),
      other(source.other ? std::make_unique<PackageStore>(*source.other) : nullptr), mergeMode(source.mergeMode),
      destination(source.destination), value(source.value)
{
}

ModuleEvent::~ModuleEvent() = default;

}  // namespace orvanta
