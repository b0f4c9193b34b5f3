#include "MigrateObjects.h"

namespace migration {

MigrateObjects::MigrateObjects() : MigrationTool(Key) {}

}  // namespace migration
