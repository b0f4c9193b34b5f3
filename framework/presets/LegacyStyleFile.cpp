/*
 * Imports styles from the binary style file of earlier versions. The header sets the byte order
 * and version; then each top-level folder is read recursively, and folders hold subfolders and
 * records. Records gather in read_ and reach the database only after the folder loop. A cut-off or
 * too-deep file therefore adds nothing, while a cancelled or otherwise failing import keeps what
 * was read so far.
 */
#include "presets/LegacyStyleFile.h"

#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "presets/OrvantaLibrary.h"
#include "runtime/ProgressWindow.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataFile.h"
#include "foundation/Formatting.h"
#include "foundation/Guid.h"
#include "host/gsroot/TimeRecord.h"
#include "parameters/Int32Setting.h"
#include "parameters/RealSetting.h"
#include "parameters/StringSetting.h"
#include "persistence/LegacyBinaryIn.h"
#include "presets/PresetList.h"

namespace orvanta {

namespace {

// Setting names of earlier versions and the names the records use now.
const char* const legacyNames[][2] = {
    {"orvaViewPen", "viewPen"},
    {"orvaViewFillPen", "viewFillPen"},
    {"orvaViewBkgdPen", "viewFillBkgdPen"},
    {"orvaViewFill", "viewFillType"},
    {"orvaViewLineType", "viewLineType"},
    {"orvaSectionPen", "sectionPen"},
    {"orvaSectionFillPen", "sectionFillPen"},
    {"orvaSectionBkgdPen", "sectionFillBkgdPen"},
    {"orvaSectionFill", "sectionFillType"},
    {"orvaSectionLineType", "sectionLineType"},
    {"orvaLineType", "lineType"},
    {"orvaLinePen", "linePen"},
};

// The string list of the styles texts and the progress window's title and phase.
constexpr std::int32_t PresetStrings = 32707;
constexpr std::int32_t ProgressTitleItem = 10;
constexpr std::int32_t ProgressPhaseItem = 11;

const char* translatedName(const String& name)
{
    for (const auto& pair : legacyNames) {
        if (name == pair[0])
            return pair[1];
    }
    return nullptr;
}

}  // namespace

bool LegacyStyleFile::import(PresetDatabase& database, DataFile& file)
{
    DataBufferIn source(&file, -1);
    LegacyBinaryIn in(&source, LegacyBinaryIn::LittleEndianPlatform);
    LegacyStyleFile reader(database, in);
    std::int32_t folders = 0;
    // The comma operator reads the folder count only once the header has succeeded, and the
    // failure test after it checks that read.
    if (!reader.readHeader() || reader.failed() || (in >> folders, reader.failed()))
        return false;

    Host& host = Host::get();
    std::shared_ptr<ProgressWindow> progress =
        ProgressWindow::open(host.getResourceString(PresetStrings, ProgressTitleItem), 1);
    progress->setPhase(host.getResourceString(PresetStrings, ProgressPhaseItem), static_cast<std::int16_t>(folders));
    bool complete = true;
    for (std::int32_t folder = 0; folder < folders; ++folder) {
        if (progress->isCancelled()) {
            complete = false;
            break;
        }
        // Top-level folders start at depth 1 with an empty inherited alias, so a folder's own name
        // becomes the alias for everything inside it.
        if (!reader.readFolder(String(), 1)) {
            // A cut-off file imports nothing: its last records may be half-written. Nor does
            // one nesting without end: it is no style file.
            if (in.isAtEnd() || reader.tooDeep_)
                return false;
            complete = false;
            break;
        }
        progress->step();
    }
    // Only here do the collected records reach the database, after every early return above.
    for (const auto& entry : reader.read_)
        database.addRecord(entry);
    return complete;
}

bool LegacyStyleFile::failed() const
{
    return in_.hasFailed();
}

bool LegacyStyleFile::readHeader()
{
    String signature, platform, version;
    in_ >> signature >> platform;
    if (failed() || !(signature == "OrvantaPresetFile"))
        return false;
    // "Win" and "Mtl" files are read little-endian and "Mac" files big-endian; any other platform
    // text rejects the file.
    if (platform == "Win" || platform == "Mtl")
        in_.setPlatform(LegacyBinaryIn::LittleEndianPlatform);
    else if (platform == "Mac")
        in_.setPlatform(LegacyBinaryIn::BigEndianPlatform);
    else
        return false;
    in_ >> version;
    if (failed())
        return false;
    // Only the part after a colon is parsed, so "a:5" yields version 5; versions above 4 also
    // carry a header flag that is read and discarded.
    std::int32_t colon = version.find(String(":"));
    if (colon >= 0)
        version = version.substring(colon + 1);
    Parsed<std::int32_t> number = parseInt(version);
    if (version.isEmpty() || !number.valid)
        return false;
    version_ = number.value;
    if (version_ > 4) {
        bool flag = false;
        in_ >> flag;
    }
    return !failed();
}

bool LegacyStyleFile::readFolder(const String& inheritedAlias, std::int32_t depth)
{
    // Each level is a call: a hostile nesting must not exhaust the stack.
    if (depth > MaxFolderDepth) {
        tooDeep_ = true;
        return false;
    }
    String name;
    in_ >> name;
    // The first non-empty name from the top sets the alias, and deeper folder names are ignored.
    String alias = inheritedAlias.isEmpty() ? name : inheritedAlias;
    // Versions above 2 store a second folder name, which is skipped.
    if (version_ > 2) {
        String secondName;
        in_ >> secondName;
    }
    std::int32_t count = 0;
    in_ >> count;
    if (failed())
        return false;
    // Subfolders precede the folder's records in the stream, and a failing subfolder aborts the
    // whole folder.
    for (std::int32_t index = 0; index < count; ++index) {
        if (!readFolder(alias, depth + 1))
            return false;
    }
    in_ >> count;
    if (failed())
        return false;
    for (std::int32_t index = 0; index < count; ++index) {
        if (!readRecord(alias))
            return false;
    }
    return true;
}

bool LegacyStyleFile::readRecord(const String& alias)
{
    String name, guidText;
    in_ >> name >> guidText;
    // Versions up to 2 store a date. Later versions store a time that must convert to a local time
    // record, then a number and a text. All of these are skipped.
    if (version_ <= 2) {
        DateTime date;
        in_ >> date;
    } else {
        std::int32_t time = 0, number = 0;
        String text;
        in_ >> time;
        GSTimeRecord converted{};
        if (failed() || TIGetTimeRecord(time, &converted, TI_LOCAL_TIME) != TI_NO_ERROR)
            return false;
        in_ >> number >> text;
    }
    // Version 4 adds one flag and version 6 another; both are discarded.
    bool flag = false;
    if (version_ >= 4)
        in_ >> flag;
    if (version_ >= 6)
        in_ >> flag;
    if (failed())
        return false;

    // The record may be null when the alias has no registered type; its values are still read to
    // keep the stream in step.
    std::shared_ptr<PresetRecord> record = database_.recordFromAlias(alias, name);
    if (!readValues(record.get(), true))
        return false;
    std::int32_t arrays = 0;
    in_ >> arrays;
    if (failed())
        return false;
    for (std::int32_t index = 0; index < arrays; ++index) {
        if (!readValues(record.get(), false))
            return false;
    }
    if (!record)
        return true;
    record->setLegacyLoading(true);
    // A record that fails to finish reading is left out, but the file read goes on.
    if (!record->finishRead())
        return true;
    record->setLegacyLoading(false);
    Guid guid(guidText);
    if (guid.isValid())
        read_.emplace_back(guid, record);
    return true;
}

bool LegacyStyleFile::readValues(PresetRecord* record, bool single)
{
    // The first definition found for a value of the group serves its later values.
    const Preset* definition = nullptr;
    std::int32_t kind = 0;
    // With single, a count of name, kind and value triples follows, each stored at index 0.
    // Otherwise, one name and kind cover first×second values indexed from 0.
    if (single) {
        std::int32_t count = 0;
        in_ >> count;
        if (failed())
            return false;
        for (std::int32_t index = 0; index < count; ++index) {
            String name;
            in_ >> name >> kind;
            if (failed() || !readValue(record, name, kind, 0, definition))
                return false;
        }
        return true;
    }
    String name;
    std::int32_t first = 0, second = 0;
    in_ >> name >> kind >> first >> second;
    if (failed())
        return false;
    // The product is taken in 64 bits so that two large counts cannot overflow. For example, 3 and
    // 4 give 12 values with indexes 0 to 11, and a negative factor gives none.
    std::int64_t count = static_cast<std::int64_t>(first) * second;
    for (std::int64_t index = 0; index < count; ++index) {
        if (!readValue(record, name, kind, static_cast<std::int32_t>(index), definition))
            return false;
    }
    return true;
}

bool LegacyStyleFile::readValue(PresetRecord* record, const String& name, std::int32_t kind, std::int32_t index,
                                const Preset*& definition)
{
    std::unique_ptr<Setting> setting;
    // Kind 0 is a 32-bit integer, 1 a double and 2 a string; any other kind cannot be read and
    // stops the import.
    if (kind == 0) {
        std::int32_t value = 0;
        in_ >> value;
        setting = std::make_unique<Int32Setting>(value);
    } else if (kind == 1) {
        double value = 0;
        in_ >> value;
        setting = std::make_unique<RealSetting>(value);
    } else if (kind == 2) {
        String value;
        in_ >> value;
        setting = std::make_unique<StringSetting>(value);
    } else {
        return false;
    }
    if (failed())
        return false;
    if (record == nullptr)
        return true;
    // Renamed settings go straight to the record under their current name, always at index 0.
    if (const char* own = translatedName(name)) {
        record->setLegacyValue(String(own), *setting, 0);
        return true;
    }
    // Other names belong to a style definition of the add-on's library; without one the value
    // is dropped.
    if (definition == nullptr) {
        // The lookup runs until a definition is found; later values of the group then reuse it.
        if (Addon* addon = Host::getAddon())
            definition = addon->getLibrary().findPresetFor(name, *record, database_);
    }
    if (definition != nullptr)
        definition->storeLegacyValue(*record, name, *setting, index, database_);
    return true;
}

}  // namespace orvanta
