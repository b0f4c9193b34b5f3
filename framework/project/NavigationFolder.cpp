/*
 * Builds new folders from a fresh record, and publishes a publisher folder's targets within its
 * set.
 */
#include "project/NavigationFolder.h"

namespace orvanta {

NavigationFolder::NavigationFolder(const String& name, std::int32_t map)
    : NavigationItem(makeRecord(name, String(), FolderType), map), folderMap(map)
{
}

bool PublisherFolder::publish(const IO::Location* folder)
{
    // When canPublish fails, nothing is published and the answer is false.
    return canPublish() && publishBelow(*this, findSet(*this), folder);
}

}  // namespace orvanta
