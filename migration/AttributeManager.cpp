#include "AttributeManager.h"

#include "AttributeConfigDatabase.h"
#include "ConfigurationMenu.h"
#include "ExportOptionsDialog.h"

namespace migration {

namespace {

// The attribute manager's configuration pop-up: an export asks which
// configurations to write.
class AttributeConfigMenu : public ConfigurationMenu<AttributeConfigDatabase> {
public:
    using ConfigurationMenu<AttributeConfigDatabase>::ConfigurationMenu;

    bool chooseExportFilters(FilterList& filters) override
    {
        return chooseConfigurationsToExport(getDatabase(), filters);
    }
};

}  // namespace

AttributeManager::AttributeManager() : MigrationTool(Key) {}

}  // namespace migration
