#pragma once

// The stand-in host's store of the module data add-ons keep in the open
// project; its records and requests are in ModuleDataRecords.h.

#include "host/api/ModuleDataRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace API {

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
