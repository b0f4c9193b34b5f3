/*
 * Keeps module data blocks in an ordered map keyed by add-on and block name. put overwrites any
 * block under the same pair, remove of an absent pair does nothing, and find answers null.
 */
#include "standin/ModuleDataStore.h"

namespace API {

const StoredModuleData* ModuleDataStore::find(const std::string& addon, const std::string& name) const
{
    auto found = blocks.find({addon, name});
    return found == blocks.end() ? nullptr : &found->second;
}

void ModuleDataStore::put(const std::string& addon, const std::string& name, const StoredModuleData& data)
{
    blocks[{addon, name}] = data;
}

void ModuleDataStore::remove(const std::string& addon, const std::string& name)
{
    blocks.erase({addon, name});
}

void ModuleDataStore::clear()
{
    blocks.clear();
}

}  // namespace API
