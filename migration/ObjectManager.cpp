#include "ObjectManager.h"

namespace migration {

ObjectManager::ObjectManager() : MigrationTool(Key) {}

}  // namespace migration
