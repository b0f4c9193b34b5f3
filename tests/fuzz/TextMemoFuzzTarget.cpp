// Feeds arbitrary bytes to the text memo reader as a host memo: the text
// content and the paragraph records with their tab, run and line-end blocks,
// each of any size or missing and with any offsets. A text that was read is
// written back and read again. Any input must leave the process running and
// give back every block of host memory it took.
//
// Input: the text content as a field (FuzzInput::takeField); a four-byte
// paragraph count (taken modulo maxParagraphs + 1; the largest value leaves
// the paragraphs handle out); per paragraph its scalar fields (from, range,
// just, then the four doubles) and its tabs, run and eolPos blocks as fields.

#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "elements/TextMemo.h"
#include "foundation/Memory.h"

#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 20;
constexpr std::uint32_t maxParagraphs = 256;
// The paragraph record's fields before its blocks: three int32, four doubles.
constexpr std::size_t scalarBytes = 3 * 4 + 4 * 8;

// A text part with no owner to load from.
class Text : public TextMemo {
public:
    void loadPart(std::uint64_t, ElementMemoStore*&) override {}
};

GSPtr pointerOf(FuzzInput& input)
{
    bool absent = false;
    const std::string bytes = input.takeField(absent);
    if (absent)
        return nullptr;
    GSPtr pointer = allocatePtr(static_cast<std::int32_t>(bytes.size()));
    copyMemory(pointer, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return pointer;
}

API::ParagraphRecord paragraphOf(FuzzInput& input)
{
    const std::string scalars = input.takeRecord(scalarBytes);
    API::ParagraphRecord paragraph;
    std::memcpy(&paragraph.from, scalars.data(), 4);
    std::memcpy(&paragraph.range, scalars.data() + 4, 4);
    std::memcpy(&paragraph.just, scalars.data() + 8, 4);
    std::memcpy(&paragraph.firstIndent, scalars.data() + 12, 8);
    std::memcpy(&paragraph.indent, scalars.data() + 20, 8);
    std::memcpy(&paragraph.rightIndent, scalars.data() + 28, 8);
    std::memcpy(&paragraph.spacing, scalars.data() + 36, 8);
    paragraph.tabs = pointerOf(input);
    paragraph.run = pointerOf(input);
    paragraph.eolPos = pointerOf(input);
    return paragraph;
}

void readText(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    auto* memo = new API::ElementMemo();
    bool absent = false;
    const std::string content = input.takeField(absent);
    memo->textContent = fuzzHandleOf(content, absent);
    const std::uint32_t count = input.takeUInt32() % (maxParagraphs + 1);
    if (count < maxParagraphs) {
        std::vector<API::ParagraphRecord> paragraphs;
        for (std::uint32_t index = 0; index < count; ++index)
            paragraphs.push_back(paragraphOf(input));
        memo->paragraphs = fuzzHandleOf(fuzzBytesOf(paragraphs.data(), paragraphs.size()), false);
    }
    ElementMemoStore store(memo);

    Text reader;
    if (!reader.loadFrom(store))
        return;
    ElementMemoStore written;
    if (reader.storeTo(written)) {
        Text again;
        if (!again.loadFrom(written))
            std::abort();
    }
}

// The bytes of one paragraph starting at from, with runs (start, length) and no tabs or line ends.
std::string paragraphBytes(std::int32_t from, const std::vector<std::pair<std::int32_t, std::int32_t>>& runs)
{
    std::string bytes = fuzzInt32(from) + fuzzInt32(0) + fuzzInt32(0) + std::string(32, '\0');
    std::vector<API::TextRunRecord> records(runs.size());
    for (std::size_t index = 0; index < runs.size(); ++index) {
        std::memset(&records[index], 0, sizeof records[index]);
        records[index].start = runs[index].first;
        records[index].length = runs[index].second;
        records[index].size = 3.0;
    }
    const std::string absent = fuzzInt32(-1);
    return bytes + absent + fuzzField(fuzzBytesOf(records.data(), records.size())) + absent;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size <= maxInput)
        expectNoHostMemoryLost(readText, data, size);
    return 0;
}

// Offsets at the 32-bit limits and a long text of many short runs.
std::vector<std::string> fuzzStressInputs()
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const std::string hello = fuzzField(std::string("hello", 6));
    std::vector<std::string> inputs{
        hello + fuzzInt32(1) + paragraphBytes(least, {{0, 0}}),
        hello + fuzzInt32(1) + paragraphBytes(most, {{most, most}}),
        hello + fuzzInt32(1) + paragraphBytes(0, {{least, 0}}),
        hello + fuzzInt32(1) + paragraphBytes(0, {{2, most}, {3, 0}}),
        hello + fuzzInt32(2) + paragraphBytes(0, {}) + paragraphBytes(least, {{least, most}}),
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> runs;
    for (std::int32_t start = 0; start < 4000; ++start)
        runs.emplace_back(start, 1);
    inputs.push_back(fuzzField(std::string(20000, 'x')) + fuzzInt32(1) + paragraphBytes(0, runs));
    return inputs;
}
