#include "foundation/DataBufferIn.h"

#include "foundation/DataFile.h"
#include "foundation/Formatting.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanta {

namespace {

constexpr std::int32_t characterReserve = 6;

}  // namespace

DataBufferIn::DataBufferIn() = default;

DataBufferIn::DataBufferIn(DataFile* source, std::int32_t newEncoding)
{
    setSource(source, newEncoding);
}

DataBufferIn::DataBufferIn(HostPointer pointer, std::int32_t newEncoding)
{
    setSource(pointer, newEncoding);
}

DataBufferIn::DataBufferIn(const void* bytes, std::int32_t length, std::int32_t newEncoding)
{
    setSource(bytes, length, newEncoding);
}

DataBufferIn::DataBufferIn(const MemoryBlock& block, std::int32_t newEncoding)
{
    setSource(block, newEncoding);
}

DataBufferIn::DataBufferIn(const String& text, std::int32_t newEncoding)
{
    setSource(text, newEncoding);
}

DataBufferIn::~DataBufferIn()
{
    try {
        disposePtr(buffer);
    } catch (...) {
        // The buffer is our own block; a refusal cannot be acted on in a destructor.
    }
}

void DataBufferIn::reset(std::int32_t newEncoding)
{
    disposePtr(buffer);
    file = nullptr;
    data = nullptr;
    state = Good;
    position = 0;
    size = 0;
    remaining = 0;
    line = 1;
    column = 0;
    encoding = newEncoding;
    scan = false;
    afterCR = false;
}

void DataBufferIn::setMemory(const char* bytes, std::int32_t length, std::int32_t newEncoding)
{
    reset(newEncoding);
    if (bytes != nullptr && length > 0) {
        data = bytes;
        size = length;
    }
}

void DataBufferIn::setSource(DataFile* source, std::int32_t newEncoding)
{
    reset(newEncoding);
    if (source == nullptr)
        return;
    file = source;
    if (newEncoding == DetectEncoding)
        encoding = source->detectEncoding(true);
    const std::int64_t left = static_cast<std::int64_t>(source->getSize()) - source->getPosition();
    remaining = static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
    if (remaining > 0) {
        buffer = allocatePtr(std::min(remaining, BlockSize));
        data = buffer;
    }
}

void DataBufferIn::setSource(HostPointer pointer, std::int32_t newEncoding)
{
    setMemory(pointer.pointer, getPtrSize(pointer.pointer), newEncoding);
}

void DataBufferIn::setSource(const void* bytes, std::int32_t length, std::int32_t newEncoding)
{
    setMemory(static_cast<const char*>(bytes), length, newEncoding);
}

void DataBufferIn::setSource(const MemoryBlock& block, std::int32_t newEncoding)
{
    setMemory(block.getData(), block.getSize(), newEncoding);
}

void DataBufferIn::setSource(const String& text, std::int32_t newEncoding)
{
    setMemory(text.cStr(), text.getByteCount(), newEncoding);
}

void DataBufferIn::setEncoding(std::int32_t newEncoding)
{
    encoding = newEncoding;
    // As on a fresh source: the next reader decides how UTF-16 is scanned.
    scan = false;
}

std::int32_t DataBufferIn::getError() const
{
    return file != nullptr ? file->getStatus() : getMemoryError();
}

bool DataBufferIn::fill()
{
    if (remaining == 0) {
        if (position >= size)
            addState(EndOfData);
        return true;
    }
    if (file == nullptr || buffer == nullptr) {
        addState(EndOfData);
        return false;
    }
    const std::int32_t kept = std::max(size - position, 0);
    if (kept > 0 && position > 0)
        std::memmove(buffer, buffer + position, static_cast<std::size_t>(kept));
    const std::int32_t wanted = std::min(getPtrSize(buffer) - kept, remaining);
    std::int32_t count = wanted;
    // A count of 0 would make the file measure the pointer; there is simply nothing to read.
    const bool ok = wanted <= 0 || file->read(buffer + kept, count);
    position = 0;
    if (ok) {
        const std::int32_t got = wanted <= 0 ? 0 : count;
        // A file that ends before its announced length has nothing more to give.
        remaining = got < wanted ? 0 : remaining - got;
        size = kept + got;
    } else {
        addState(Failure);
        remaining = 0;
        size = kept;
    }
    return ok;
}

DataBufferIn& DataBufferIn::readByte(std::uint8_t& byte)
{
    if (state == Good && position + 1 >= size)
        fill();
    if (state != Good || position >= size)
        return *this;
    byte = static_cast<std::uint8_t>(data[position++]);
    return *this;
}

void DataBufferIn::readBytes(void* destination, std::int32_t& count)
{
    std::int32_t copied = 0;
    auto* target = static_cast<char*>(destination);
    while (copied < count && state == Good) {
        if (position >= size) {
            fill();
            if (state != Good || position >= size)
                break;
        }
        const std::int32_t piece = std::min(size - position, count - copied);
        std::memcpy(target + copied, data + position, static_cast<std::size_t>(piece));
        position += piece;
        copied += piece;
    }
    count = copied;
}

void DataBufferIn::skip(std::int32_t count)
{
    while (count > 0 && state == Good) {
        if (position >= size) {
            fill();
            if (state != Good || position >= size)
                break;
        }
        const std::int32_t piece = std::min(size - position, count);
        position += piece;
        count -= piece;
    }
}

void DataBufferIn::ensureAvailable(std::int32_t count)
{
    if (state == Good && (count == 0 || position + count >= size))
        fill();
}

std::int32_t DataBufferIn::getBlockSize() const
{
    return std::max(BlockSize, size);
}

std::int32_t DataBufferIn::readCharacter(String& out, std::int32_t& at)
{
    out.clear();
    if (size < at + characterReserve) {
        if (!fill())
            return RefillFailed;
        at = position;
        if (at >= size)
            return EndOfSource;
    }
    const std::int32_t left = size - at;
    std::int32_t length = 0;
    if (encoding == CC_UTF16 && scan) {
        // A lone byte at the end is a unit cut off, not the end of the text.
        if (left < 2)
            return NotACharacter;
        GS::uchar_t unit[2] = {0, 0};
        std::memcpy(&unit[0], data + at, 2);
        if (unit[0] != 0)
            out = String(unit, 1);
        length = 2;
    } else {
        GSCharCode code = static_cast<GSCharCode>(encoding);
        length = getCharacterBytes(data + at, code, left);
        encoding = code;
        if (length == 0)
            return NotACharacter;
        if (length < 0)
            return RefillFailed;
        if (length > left)
            return EndOfSource;
        out.assign(data + at, length, code);
    }
    at += length;

    const char* text = out.cStr();
    countLines(text[0], text[0] == '\0' ? '\0' : text[1]);
    return CharacterRead;
}

void DataBufferIn::countLines(char first, char second)
{
    const bool alone = second == '\0';
    if (alone && first == '\r') {
        ++line;
        column = 0;
        afterCR = true;
    } else if (alone && first == '\n') {
        if (!afterCR) {
            ++line;
            column = 0;
        }
        afterCR = false;
    } else {
        afterCR = false;
    }
}

void DataBufferIn::readCharacters(String& text, std::int32_t count)
{
    String character;
    // Collected first: a String grows by exactly what is added.
    std::string collected;
    for (std::int32_t i = 0; i < count && state == Good; ++i) {
        std::int32_t at = position;
        if (readCharacter(character, at) != CharacterRead)
            break;
        collected += character.cStr();
        position = at;
    }
    text.append(collected.data(), static_cast<std::int32_t>(collected.size()), CC_UTF8);
}

void DataBufferIn::restoreCounters(const Counters& counters)
{
    line = counters.line;
    column = counters.column;
    afterCR = counters.afterCR;
}

std::int32_t DataBufferIn::readDelimited(const String& delimiters, String* output, bool consume, bool keep,
                                         bool sequence)
{
    return readDelimitedBy(delimiters.cStr(), output, consume, keep, sequence);
}

std::int32_t DataBufferIn::readDelimitedBy(const char* delimiters, String* output, bool consume, bool keep,
                                           bool sequence)
{
    scan = true;
    // A String grows by exactly what is added: the text read is collected here
    // and handed over once, also when a read throws.
    std::string collected;
    const auto handOver = [&] {
        if (output != nullptr && !collected.empty())
            output->append(collected.data(), static_cast<std::int32_t>(collected.size()), CC_UTF8);
    };
    try {
        const std::int32_t result =
            readDelimitedInto(delimiters, output != nullptr ? &collected : nullptr, consume, keep, sequence);
        handOver();
        return result;
    } catch (...) {
        handOver();
        throw;
    }
}

namespace {

#if !defined(__SSE2__)
constexpr std::uint64_t everyByte = 0x0101010101010101ULL;
constexpr std::uint64_t highBits = 0x8080808080808080ULL;

// Whether one of the eight bytes of word is value.
bool holdsByte(std::uint64_t word, unsigned char value)
{
    const std::uint64_t matched = word ^ (everyByte * value);
    return ((matched - everyByte) & ~matched & highBits) != 0;
}

// Whether the eight bytes at text are all plain: below 0x80 and none of NUL, CR, LF and
// delimiter.
bool allPlain(const char* text, unsigned char delimiter)
{
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    return (word & highBits) == 0 && !holdsByte(word, 0) && !holdsByte(word, '\r') && !holdsByte(word, '\n') &&
           !holdsByte(word, delimiter);
}

// Plain bytes in a row after which the rest of the run is tried eight bytes at a time: on
// short runs the wide test costs more than it saves.
constexpr std::int32_t longRun = 16;
#endif

#if defined(__SSE2__)
// The 16 bytes at text: how many at the start are ASCII other than NUL, CR and delimiter (16
// when all are), and the bits of those that are LF.
struct PlainChunk {
    std::int32_t plain;
    unsigned lineFeeds;
};

PlainChunk plainPrefix(const char* text, char delimiter)
{
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(delimiter)), _mm_cmpeq_epi8(chunk, _mm_setzero_si128())),
        _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')));
    // High bytes show in the chunk's own sign bits.
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special) | _mm_movemask_epi8(chunk));
    const std::int32_t plain = mask == 0 ? 16 : __builtin_ctz(mask);
    const auto lineFeeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
    return {plain, lineFeeds & ((1U << plain) - 1)};
}
#endif

}  // namespace

std::int32_t DataBufferIn::scanPlainRun(const std::array<bool, 128>& asciiDelimiter, bool wholeCharacters,
                                        std::int32_t onlyDelimiter)
{
    // The characters readCharacter would read one by one and that are no delimiter, counted
    // alike: a run of ordinary bytes moves only the column, line ends go through countLines.
    const std::int32_t limit = size - characterReserve;
    std::int32_t at = position;
    std::int32_t runStart = at;
    const auto endRun = [&] {
        if (at > runStart) {
            column += at - runStart;
            afterCR = false;
        }
    };
    while (at < limit) {
#if defined(__SSE2__)
        // Sixteen bytes at a time up to the next byte that is not plain, counting the line feeds
        // among them as countLines would one by one: each starts a line unless it follows a CR.
        if (onlyDelimiter >= 0) {
            endRun();
            for (std::int32_t plain = 16; plain == 16 && limit - at >= 16;) {
                const PlainChunk chunk = plainPrefix(data + at, static_cast<char>(onlyDelimiter));
                plain = chunk.plain;
                const unsigned lineFeeds = afterCR ? chunk.lineFeeds & ~1U : chunk.lineFeeds;
                if (lineFeeds != 0) {
                    // Rarely more than one a chunk: counted bit by bit, as not every processor counts bits.
                    for (unsigned left = lineFeeds; left != 0; left &= left - 1)
                        ++line;
                    // A line feed leaves the column at 1; each byte after it adds one.
                    column = plain - (31 - __builtin_clz(lineFeeds));
                } else {
                    column += plain;
                }
                if (plain > 0)
                    afterCR = false;
                at += plain;
            }
            runStart = at;
            if (at >= limit)
                break;
        }
#endif
        const auto byte = static_cast<unsigned char>(data[at]);
        if (byte >= 0x80) {
            // With only ASCII delimiters a whole UTF-8 character is never one: it is
            // kept as its bytes, as readCharacter would give them.
            if (!wholeCharacters)
                break;
            GSCharCode code = CC_UTF8;
            const std::int32_t length = getCharacterBytes(data + at, code, size - at);
            if (code != CC_UTF8 || length <= 0 || length > size - at)
                break;
            endRun();
            ++column;
            afterCR = false;
            at += length;
            runStart = at;
            continue;
        }
        if (byte == '\r' || byte == '\n') {
            if (asciiDelimiter[byte])
                break;
            endRun();
            countLines(static_cast<char>(byte), '\0');
            ++column;
            runStart = ++at;
            continue;
        }
        if (byte == 0 || asciiDelimiter[byte])
            break;
        ++at;
#if !defined(__SSE2__)
        if (onlyDelimiter >= 0 && at - runStart >= longRun) {
            while (limit - at >= 8 && allPlain(data + at, static_cast<unsigned char>(onlyDelimiter)))
                at += 8;
        }
#endif
    }
    endRun();
    return at;
}

std::int32_t DataBufferIn::readDelimitedInto(const char* delimiters, std::string* output, bool consume, bool keep,
                                             bool sequence)
{
    // Only the whole characters are delimiters; every byte below 0x80 among them is one.
    const std::int32_t delimiterBytes = countCompleteBytes(delimiters, -1, CC_UTF8);
    std::array<bool, 128> asciiDelimiter{};
    bool asciiOnly = true;
    for (std::int32_t i = 0; i < delimiterBytes; ++i) {
        const auto byte = static_cast<unsigned char>(delimiters[i]);
        if (byte < 0x80)
            asciiDelimiter[byte] = true;
        else
            asciiOnly = false;
    }
    // The delimiters one by one, last first, made only when a character is not plain ASCII.
    std::vector<String> pending;
    bool pendingMade = false;
    bool delimiterMet = false;
    String character;
    for (;;) {
        if (!delimiterMet && encoding == CC_UTF8) {
            const std::int32_t onlyDelimiter =
                delimiterBytes == 1 && asciiOnly ? static_cast<unsigned char>(delimiters[0]) : -1;
            const std::int32_t at = scanPlainRun(asciiDelimiter, asciiOnly && !sequence, onlyDelimiter);
            if (output != nullptr)
                output->append(data + position, static_cast<std::size_t>(at - position));
            position = at;
            const std::int32_t limit = size - characterReserve;
            const auto byte = at < limit ? static_cast<unsigned char>(data[at]) : 0;
            if (!sequence && byte != 0 && byte < 0x80) {
                // A plain delimiter ends the read; without consume the counters stay as they were.
                if (keep && output != nullptr)
                    *output += static_cast<char>(byte);
                if (consume) {
                    countLines(static_cast<char>(byte), '\0');
                    ++column;
                    position = at + 1;
                }
                return DelimiterMet;
            }
        }
        if (!pendingMade) {
            const String all(delimiters, delimiterBytes, CC_UTF8);
            for (std::int32_t i = all.getLength() - 1; i >= 0; --i)
                pending.push_back(all.substring(i, 1));
            pendingMade = true;
        }

        const Counters before = saveCounters();
        std::int32_t at = position;
        const std::int32_t result = readCharacter(character, at);
        if (result != CharacterRead)
            return result;
        ++column;

        if (!delimiterMet) {
            const auto found = std::find(pending.begin(), pending.end(), character);
            if (found == pending.end()) {
                if (output != nullptr)
                    *output += character.cStr();
                position = at;
                continue;
            }
            if (keep && output != nullptr)
                *output += character.cStr();
            if (sequence) {
                pending.erase(found);
                if (!pending.empty()) {
                    position = at;
                    delimiterMet = true;
                    continue;
                }
            }
        } else if (character == pending.front()) {
            pending.erase(pending.begin());
            if (keep && output != nullptr)
                *output += character.cStr();
            if (!pending.empty()) {
                position = at;
                continue;
            }
        } else {
            // Not the next character of the sequence: give it back.
            restoreCounters(before);
            return DelimiterMet;
        }

        if (consume)
            position = at;
        else
            restoreCounters(before);
        return DelimiterMet;
    }
}

std::int32_t DataBufferIn::readUntil(const String& delimiters, String* output, bool consume)
{
    return readDelimited(delimiters, output, consume, false, false);
}

std::int32_t DataBufferIn::readUntil(char delimiter, String* output, bool consume)
{
    const auto appendRun = [output](const char* bytes, std::int32_t count) {
        if (output != nullptr)
            output->append(bytes, count, CC_UTF8);
    };
    const std::int32_t result = readPlainUntil(delimiter, consume, appendRun);
    if (result >= 0)
        return result;
    const char text[2] = {delimiter, '\0'};
    return readDelimitedBy(text, output, consume, false, false);
}

std::int32_t DataBufferIn::readUntil(char delimiter, std::string& output, bool consume)
{
    const auto appendRun = [&output](const char* bytes, std::int32_t count) {
        output.append(bytes, static_cast<std::size_t>(count));
    };
    const std::int32_t result = readPlainUntil(delimiter, consume, appendRun);
    if (result >= 0)
        return result;
    // The rest the general way; it gives whole UTF-8 characters, as a String would take them.
    scan = true;
    const char text[2] = {delimiter, '\0'};
    return readDelimitedInto(text, &output, consume, false, false);
}

std::int32_t DataBufferIn::readUntil(char delimiter, std::string_view& run, std::string& spill, bool consume)
{
    // The plain run is handed over at most once, and stays where it is until the next read.
    const char* start = nullptr;
    std::int32_t count = 0;
    const auto keepRun = [&start, &count](const char* bytes, std::int32_t length) {
        start = bytes;
        count = length;
    };
    const std::int32_t result = readPlainUntil(delimiter, consume, keepRun);
    spill.clear();
    if (result >= 0) {
        run = count > 0 ? std::string_view(start, static_cast<std::size_t>(count)) : std::string_view();
        return result;
    }
    // The rest the general way: the run read so far goes first, as the next fill moves it.
    if (count > 0)
        spill.append(start, static_cast<std::size_t>(count));
    scan = true;
    const char text[2] = {delimiter, '\0'};
    const std::int32_t rest = readDelimitedInto(text, &spill, consume, false, false);
    run = spill;
    return rest;
}

template <typename AppendRun>
std::int32_t DataBufferIn::readPlainUntil(char delimiter, bool consume, const AppendRun& appendRun)
{
    const auto byte = static_cast<unsigned char>(delimiter);
    if (encoding != CC_UTF8 || byte == 0 || byte >= 0x80)
        return -1;
    // The run before the delimiter straight from the buffer; what is left (the end of the
    // block, a NUL, text that is no UTF-8) goes the general way.
    scan = true;
    // Already at the delimiter (a tag's "<" after its text): nothing to scan.
    if (position < size - characterReserve && data[position] == delimiter) {
        if (consume) {
            countLines(delimiter, '\0');
            ++column;
            ++position;
        }
        return DelimiterMet;
    }
    // One table per delimiter, made once: clearing a fresh one costs more than the run.
    static const auto tables = [] {
        std::array<std::array<bool, 128>, 128> made{};
        for (std::size_t index = 0; index < made.size(); ++index)
            made[index][index] = true;
        return made;
    }();
    const std::array<bool, 128>& isDelimiter = tables[byte];
    const Counters before = saveCounters();
    const std::int32_t start = position;
    const std::int32_t at = scanPlainRun(isDelimiter, true, byte);
    if (at > start) {
        try {
            appendRun(data + start, at - start);
        } catch (...) {
            restoreCounters(before);
            throw;
        }
    }
    position = at;
    if (at < size - characterReserve && data[at] == delimiter) {
        if (consume) {
            countLines(delimiter, '\0');
            ++column;
            position = at + 1;
        }
        return DelimiterMet;
    }
    return -1;
}

DataBufferIn& DataBufferIn::readLine(String& output, bool keep)
{
    readDelimited(String("\r\n"), &output, true, keep, true);
    return *this;
}

bool DataBufferIn::readToken(String& token)
{
    readDelimited(String(" \t\r\n"), &token, false, false, false);
    return !hasFailed();
}

template <typename Value, typename Parse>
DataBufferIn& DataBufferIn::readParsed(Value& value, Parse parse)
{
    String token;
    if (!readToken(token))
        return *this;
    const auto parsed = parse(token);
    // The 16-bit readers keep the low 16 bits of the 32-bit value.
    value = parsed.valid ? static_cast<Value>(parsed.value) : Value();
    if (!parsed.valid)
        addState(Failure);
    return *this;
}

DataBufferIn& DataBufferIn::operator>>(double& value)
{
    return readParsed(value, [](const String& token) { return parseDouble(token); });
}

DataBufferIn& DataBufferIn::operator>>(std::int32_t& value)
{
    return readParsed(value, [](const String& token) { return parseInt(token); });
}

DataBufferIn& DataBufferIn::operator>>(std::uint32_t& value)
{
    scan = true;
    const String numberCharacters("0123456789.-");
    String character;
    for (;;) {
        const Counters before = saveCounters();
        std::int32_t at = position;
        if (readCharacter(character, at) != CharacterRead)
            break;
        if (numberCharacters.find(character) >= 0) {
            restoreCounters(before);
            break;
        }
        ++column;
        position = at;
    }
    if (hasFailed())
        return *this;
    return readParsed(value, [](const String& token) { return parseUnsigned(token); });
}

DataBufferIn& DataBufferIn::operator>>(std::int16_t& value)
{
    return readParsed(value, [](const String& token) { return parseInt(token); });
}

DataBufferIn& DataBufferIn::operator>>(std::uint16_t& value)
{
    return readParsed(value, [](const String& token) { return parseInt(token); });
}

DataBufferIn& DataBufferIn::operator>>(bool& value)
{
    value = false;
    String token;
    if (!readToken(token))
        return *this;
    const bool words = (formatFlags & BoolAlpha) != 0;
    if (token == (words ? "true" : "1"))
        value = true;
    else if (token != (words ? "false" : "0"))
        addState(Failure);
    return *this;
}

}  // namespace orvanta
