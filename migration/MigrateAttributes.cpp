/*
 * Runs the "Migrate Attributes…" command: it shows the migration settings over the attribute
 * configuration database under its own title, and runs the attribute migration only on OK.
 */
#include "MigrateAttributes.h"

#include "AttributeConfigDatabase.h"
#include "AttributeMigration.h"
#include "MigrationOptionsDialog.h"

#include "runtime/Host.h"

namespace migration {

namespace {

// The dialog's title: "Migrate Attributes".
constexpr std::int32_t RunTexts = 32520;
constexpr std::int32_t DialogTitle = 4;
// The dialog's answer for OK.
constexpr std::int32_t Accepted = 1;

}  // namespace

MigrateAttributes::MigrateAttributes() : MigrationTool(Key) {}

bool MigrateAttributes::receive(const orvanta::Event&)
{
    MigrationOptionsDialog<AttributeConfigDatabase> dialog;
    dialog.setDialogTitle(orvanta::Host::get().getResourceString(RunTexts, DialogTitle));
    // Any other answer, such as cancel, runs nothing.
    if (dialog.open(true) == Accepted)
        runAttributeMigration();
    return false;
}

}  // namespace migration
