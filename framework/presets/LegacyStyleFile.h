#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/String.h"
#include "presets/PresetDatabase.h"

namespace orvanta {

class DataFile;
class LegacyBinaryIn;
class Preset;

/// Reads the binary style file of earlier versions into a preset database: each saved style
/// becomes a record of the type registered under the name of its outermost named folder.
class LegacyStyleFile {
public:
    /// The deepest nesting of folders read, the top-level folder counting 1: far beyond any
    /// saved style file, and a file nesting deeper is refused as malformed.
    static constexpr std::int32_t MaxFolderDepth = 256;

    /// Imports file (open for reading) into database. Answers false for a file that is not a
    /// style file, a broken or cut-off file or one nesting folders beyond MaxFolderDepth
    /// (nothing is imported then) or a cancelled import.
    static bool import(PresetDatabase& database, DataFile& file);

private:
    LegacyStyleFile(PresetDatabase& database, LegacyBinaryIn& in) : database_(database), in_(in) {}

    bool readHeader();
    bool readFolder(const String& inheritedAlias, std::int32_t depth);
    bool readRecord(const String& alias);
    bool readValues(PresetRecord* record, bool single);
    bool readValue(PresetRecord* record, const String& name, std::int32_t kind, std::int32_t index,
                   const Preset*& definition);
    bool failed() const;

    PresetDatabase& database_;
    LegacyBinaryIn& in_;
    std::int32_t version_ = 0;
    bool tooDeep_ = false;
    std::vector<PresetDatabase::Entry> read_;
};

}  // namespace orvanta
