#include "MigrateAttributes.h"

#include "AttributeMigration.h"

namespace migration {

MigrateAttributes::MigrateAttributes() : MigrationTool(Key) {}

bool MigrateAttributes::receive(const orvanta::Event&)
{
    runAttributeMigration();
    return false;
}

}  // namespace migration
