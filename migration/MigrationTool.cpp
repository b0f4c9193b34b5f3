/*
 * Each tool reports the single key it was built with and by default declines every event.
 */
#include "MigrationTool.h"

namespace migration {

MigrationTool::MigrationTool(const orvanta::EventKey& key) : key(key) {}

void MigrationTool::getKeys(std::vector<orvanta::EventKey>& keys)
{
    keys.push_back(key);
}

bool MigrationTool::receive(const orvanta::Event&)
{
    return false;
}

}  // namespace migration
