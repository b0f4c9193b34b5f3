#include "AttributeManager.h"

namespace migration {

AttributeManager::AttributeManager() : MigrationTool(Key) {}

}  // namespace migration
