/*
 * Matches the file names met during a FileWalker walk against a wildcard pattern. At the first
 * match it sets found and stops the walk.
 */
#include "foundation/FileNameFinder.h"

#include "foundation/DataFile.h"
#include "foundation/Directory.h"

namespace orvanta {

FileNameFinder::FileNameFinder() : pattern(String()) {}

FileNameFinder::~FileNameFinder() = default;

void FileNameFinder::fileFound(DataFile& file)
{
    if (matchFiles && pattern.matches(file.getName(false))) {
        found = true;
        stop();
    }
}

bool FileNameFinder::find(const Directory& folder, const String& text, bool matchFilesFlag, bool recursive)
{
    pattern.setPattern(text);
    matchFiles = matchFilesFlag;
    // found is reset on each call, so a finder can be reused; links are not restricted during the
    // walk.
    found = false;
    walk(*this, folder, recursive, false);
    return found;
}

}  // namespace orvanta
