#pragma once

#include "host/api/RequestRecords.h"
#include "runtime/ModuleSubscriber.h"

#include <cstdint>

namespace orvanta {

/// The bridge of module-data merges: registers and installs the host's merge
/// handler, once per library, which turns each merge into a ModuleEvent for
/// the add-on object.
class AddonModuleSub : public ModuleSubscriber {
public:
    ~AddonModuleSub() override;

    /// Answers false: the add-on object takes module events itself.
    bool handle(const ModuleEvent& event) override;
    /// Registers the merge handler the first time; answers true when the
    /// host accepted it or it was registered before.
    bool registerInterface() override;
    /// Installs the merge handler the first time; as registerInterface.
    bool initialise() override;

    /// Forgets the once-only registration and installation, after free data:
    /// a host that starts the add-on again has dropped its handlers.
    static void forgetHostHandlers();
    /// The host's module-data merge handler; answers 0x81060068 without a
    /// destination record, else 0.
    static API::ErrorCode mergeHandler(std::int32_t mode, const API::ModuleData* own, const API::ModuleData* other,
                                       API::ModuleData* destination);
};

}  // namespace orvanta
