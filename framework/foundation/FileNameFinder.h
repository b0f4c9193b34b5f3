#pragma once

// A walker that looks for the first file whose full name matches a pattern.

#include "foundation/FileWalker.h"
#include "foundation/WildcardPattern.h"

namespace orvanta {

class FileNameFinder : public FileWalker {
public:
    /// A finder with an empty pattern.
    FileNameFinder();
    /// Ends the finder.
    ~FileNameFinder() override;

    /// Tests a file's full name against the pattern when file matching is on;
    /// a match ends the walk.
    void fileFound(DataFile& file) override;
    /// Walks folder (recursive as asked, links not restricted) and answers
    /// whether a file matching pattern was found; with matchFiles off nothing
    /// is found.
    virtual bool find(const Directory& folder, const String& pattern, bool matchFiles, bool recursive);

private:
    WildcardPattern pattern;
    bool matchFiles = false;
    bool found = false;
};

}  // namespace orvanta
