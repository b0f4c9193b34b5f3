/*
 * Instantiates the export-options dialog and chooseConfigurationsToExport for the attribute and
 * object configuration databases, so the template code is compiled here for both.
 */
#include "ExportOptionsDialog.h"

#include "AttributeConfigDatabase.h"
#include "ObjectConfigDatabase.h"

namespace migration {

template class ExportOptionsDialog<AttributeConfigDatabase>;
template class ExportOptionsDialog<ObjectConfigDatabase>;
template bool chooseConfigurationsToExport(AttributeConfigDatabase*, AttributeConfigDatabase::FilterList&);
template bool chooseConfigurationsToExport(ObjectConfigDatabase*, ObjectConfigDatabase::FilterList&);

}  // namespace migration
