// Feeds arbitrary bytes to the legacy style file import as the file's
// content, into a database with one registered style type ("Line Styles").
// Any input must leave the process running and give back every block of host
// memory it took.

#include "foundation/DataFile.h"
#include "presets/LegacyStyleFile.h"
#include "presets/PresetDatabase.h"

#include "FuzzTarget.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 20;

// The plainest style record.
class Style : public PresetRecord {
public:
    Style() = default;
    Style(const Style&) = default;
    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<Style>(*this); }
    const char* getTag() const override { return "lineStyle"; }
};

// The file the import reads, one per process; removed at exit.
class InputFile {
public:
    InputFile()
        : path(std::filesystem::temp_directory_path() / ("orvanta-style-fuzz-" + std::to_string(::getpid()) + ".dat"))
    {
        std::unique_ptr<PresetRecord> prototype = std::make_unique<Style>();
        PresetDatabase::registerPresetType(prototype, String("Line Part"), String("Line Styles"), 1);
    }
    ~InputFile()
    {
        PresetDatabase::closeRegistry();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    std::filesystem::path path;
};

InputFile& inputFile()
{
    static InputFile input;
    return input;
}

void importStyles(const std::uint8_t* data, std::size_t size)
{
    const InputFile& input = inputFile();
    {
        std::ofstream out(input.path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PresetDatabase database;
    DataFile file(String(input.path.string().c_str()), DataFile::ReadMode);
    database.importLegacyFile(file);
}

std::string text(const std::string& value)
{
    return value + '\0';
}

// Readies the registry and runs one import, which makes what the host keeps
// for the rest of the process; memory is counted after that.
void prepare()
{
    static const bool prepared = [] {
        const std::string style = text("OrvantaPresetFile") + text("Win") + text("6") + '\0' + fuzzInt32(1) +
                                  text("Line Styles") + text("") + fuzzInt32(0) + fuzzInt32(1) + text("Dashed") +
                                  text("6B5A3F10-2C4D-4E8F-9A1B-0C2D3E4F5A6B") + fuzzInt32(1000000000) + fuzzInt32(7) +
                                  text("x") + '\0' + '\0' + fuzzInt32(1) + text("orvaLinePen") + fuzzInt32(0) +
                                  fuzzInt32(5) + fuzzInt32(0);
        importStyles(reinterpret_cast<const std::uint8_t*>(style.data()), style.size());
        return true;
    }();
    (void)prepared;
}

// A version 6 file whose folders nest depth deep, empty but for the innermost.
std::string nested(std::int32_t depth)
{
    std::string bytes = text("OrvantaPresetFile") + text("Win") + text("6") + '\0' + fuzzInt32(1);
    for (std::int32_t level = 0; level < depth; ++level)
        bytes += text("Line Styles") + text("") + fuzzInt32(level + 1 < depth ? 1 : 0);
    for (std::int32_t level = 0; level < depth; ++level)
        bytes += fuzzInt32(0);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > maxInput)
        return 0;
    prepare();
    expectNoHostMemoryLost(importStyles, data, size);
    return 0;
}

// Folders nested at, past and far past the limit; counts at the 32-bit limit.
std::vector<std::string> fuzzStressInputs()
{
    const std::string header = text("OrvantaPresetFile") + text("Win") + text("6") + '\0';
    return {
        nested(LegacyStyleFile::MaxFolderDepth),
        nested(LegacyStyleFile::MaxFolderDepth + 1),
        nested(100000),
        header + fuzzInt32(0x7FFFFFFF),
        header + fuzzInt32(1) + text("Line Styles") + text("") + fuzzInt32(0x7FFFFFFF),
    };
}
