#include "project/NavigationFolder.h"

namespace orvanta {

NavigationFolder::NavigationFolder(const String& name, std::int32_t map)
    : NavigationItem(makeRecord(name, String(), FolderType), map), folderMap(map)
{
}

}  // namespace orvanta
