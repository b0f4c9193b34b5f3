#pragma once

// The module data that add-ons keep in the open project, one set of named
// blocks per add-on, and the requests that reach it:
//
// 'MDGI' (const GS::UniString* name, ModuleDataInfo* info): the data version,
//        platform sign and size of the add-on's block of that name;
//        ErrNotFound when there is none.
// 'MDGT' (const GS::UniString* name, ModuleData* data): a copy of the block in
//        a new handle that the caller owns and frees; ErrNotFound when none.
// 'MDST' (const GS::UniString* name, const ModuleData* data): stores a copy of
//        the record's handle (the caller keeps its own); a null handle deletes
//        the block.
// 'CACM' (AddonCommandCall*, -): calls an add-on command of another add-on,
//        known by its identity; ErrNotFound when no add-on has it.

#include "host/api/RequestRecords.h"

#include <cstdint>

namespace API {

/// What 'MDGI' answers about a block.
struct ModuleDataInfo {
    std::int32_t dataVersion = 0;
    std::uint16_t platformSign = 0;
    std::int64_t size = 0;
};

/// An add-on's request to call another add-on's command.
struct AddonCommandCall {
    std::uint32_t developerId = 0;
    std::uint32_t localId = 0;
    std::uint32_t code = 0;
    std::int32_t version = 0;
    /// Where the called command writes its answer.
    void* result = nullptr;
};

}  // namespace API
