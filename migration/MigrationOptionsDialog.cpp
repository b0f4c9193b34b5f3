/*
 * Instantiates the options dialog for the attribute and object configuration databases.
 */
#include "MigrationOptionsDialog.h"

namespace migration {

template class MigrationOptionsDialog<AttributeConfigDatabase>;
template class MigrationOptionsDialog<ObjectConfigDatabase>;

}  // namespace migration
