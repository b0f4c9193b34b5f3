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

#include "api/RequestRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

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

/// One stored block.
struct StoredModuleData {
    std::int32_t dataVersion = 0;
    std::uint16_t platformSign = 0;
    std::string bytes;
};

/// The module data of the open project, by add-on and block name.
class ModuleDataStore {
public:
    /// Answers the block of an add-on and name, or null.
    const StoredModuleData* find(const std::string& addon, const std::string& name) const;
    /// Stores (replaces) a block.
    void put(const std::string& addon, const std::string& name, const StoredModuleData& data);
    /// Removes a block.
    void remove(const std::string& addon, const std::string& name);
    /// Forgets every block (another project was opened).
    void clear();
    /// Answers whether nothing is stored.
    bool isEmpty() const { return blocks.empty(); }

private:
    std::map<std::pair<std::string, std::string>, StoredModuleData> blocks;
};

}  // namespace API
