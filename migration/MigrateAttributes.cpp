#include "MigrateAttributes.h"

namespace migration {

MigrateAttributes::MigrateAttributes() : MigrationTool(Key) {}

}  // namespace migration
