#pragma once

#include "host/api/RequestRecords.h"
#include "runtime/HostEvent.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class PackageStore;

/// A teamwork merge of the add-on's module data, key ('HOST','MDAT'), host
/// code 1: the project-scope packages of this side (current) and of the other
/// side, and the host's record that receives the merged data.
class ModuleEvent : public HostEvent {
public:
    /// Takes both stores; destination belongs to the host.
    ModuleEvent(std::unique_ptr<PackageStore> current, std::unique_ptr<PackageStore> other, std::int32_t mergeMode,
                API::ModuleData* destination);
    /// Copies both stores.
    ModuleEvent(const ModuleEvent& other);
    ModuleEvent& operator=(const ModuleEvent&) = delete;
    /// Deletes both stores.
    ~ModuleEvent() override;

    /// Answers this side's store (null when there is none).
    PackageStore* getCurrent() const { return current.get(); }
    /// Answers the other side's store (null when there is none).
    PackageStore* getOther() const { return other.get(); }
    /// Answers the host's merge mode.
    std::int32_t getMergeMode() const { return mergeMode; }
    /// Answers the host's destination record, or null.
    API::ModuleData* getDestination() const { return destination; }
    /// Answers the extra value (0).
    std::int32_t getValue() const { return value; }

private:
    std::unique_ptr<PackageStore> current;
    std::unique_ptr<PackageStore> other;
    std::int32_t mergeMode;
    API::ModuleData* destination;
    std::int32_t value = 0;
};

}  // namespace orvanta
