/*
 * Reads delimited text into TextRecord objects and writes them back. readFromPointer and
 * readFromFile wrap their source in a chunk reader. readChunks pulls chunks into one growing
 * buffer and passes the bytes that end on a whole character to parseLines. parseLines turns
 * complete lines into records and answers how far it got, so an unfinished tail waits for the next
 * chunk. Writing relies on TextRecord::join, which ends each line with "\r\n".
 */
#include "parameters/TextDatabase.h"

#include "foundation/DataFile.h"
#include "foundation/Memory.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace orvanta {

namespace {

// The bytes of the UTF-8 character whose first byte is lead (a stray
// continuation byte counts as one).
std::size_t characterLength(unsigned char lead)
{
    // Bytes 0x80 to 0xBF are continuation bytes, so a stray one is stepped over alone instead of
    // stalling a scan.
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

// Answers the bytes of the character at text[at] when it is one of the
// characters of set, else 0.
std::size_t memberLength(std::string_view text, std::size_t at, std::string_view set)
{
    // The length is clipped to the bytes left, so a sequence cut off at the end compares only the
    // bytes present.
    const std::size_t length = std::min(characterLength(static_cast<unsigned char>(text[at])), text.size() - at);
    const std::string_view character = text.substr(at, length);
    for (std::size_t i = 0; i < set.size();) {
        const std::size_t size = characterLength(static_cast<unsigned char>(set[i]));
        if (set.substr(i, size) == character)
            return length;
        i += size;
    }
    return 0;
}

// The first position at or after at whose character is (wanted) or is not
// in set; text.size() when there is none.
std::size_t findInSet(std::string_view text, std::size_t at, std::string_view set, bool wanted)
{
    while (at < text.size()) {
        if ((memberLength(text, at, set) != 0) == wanted)
            return at;
        at += characterLength(static_cast<unsigned char>(text[at]));
    }
    return text.size();
}

// The bytes of text that end on a whole UTF-8 character: an incomplete
// sequence at the end waits for the bytes after it.
std::size_t wholeCharacters(std::string_view text)
{
    const std::size_t size = text.size();
    // Walks back over continuation bytes, at most four, to the lead byte of the last character.
    // For a buffer ending in 0xE2 0x82, the lead sits two bytes back but needs three, so the size
    // minus 2 is answered and those two bytes wait.
    for (std::size_t back = 1; back <= std::min<std::size_t>(4, size); ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) != 0x80)
            return characterLength(byte) > back ? size - back : size;
    }
    return size;
}

// Appends the bytes of text to handle (made when null).
void appendToHandle(GSHandle& handle, const String& text)
{
    const std::int32_t count = text.getByteCount();
    if (handle == nullptr) {
        handle = allocateHandle(count);
        copyMemory(*handle, text.cStr(), count);
        return;
    }
    const std::int32_t size = getHandleSize(handle);
    resizeHandle(handle, size + count);
    copyMemory(*handle + size, text.cStr(), count);
}

// A host pointer freed when the scope ends.
class ScopedPointer {
public:
    ScopedPointer() = default;
    ~ScopedPointer() { disposePtr(pointer); }
    ScopedPointer(const ScopedPointer&) = delete;
    ScopedPointer& operator=(const ScopedPointer&) = delete;

    GSPtr pointer = nullptr;
};

}  // namespace

// The field capacity comes from the header only here; setHeader and a header taken while reading
// leave it as it is.
TextDatabase::TextDatabase(TextRecord* header) : header(header), fieldCapacity(header != nullptr ? header->size() : 0)
{
}

TextDatabase::TextDatabase(const TextDatabase& other)
    : records(other.records), header(other.header != nullptr ? other.header->clone() : nullptr),
      fieldCapacity(other.fieldCapacity)
{
}

TextDatabase::~TextDatabase() = default;

std::size_t TextDatabase::parseLines(const std::string& buffer, std::size_t length, const String& delimiter,
                                     const String& lineEnds)
{
    const std::string_view text(buffer.data(), length);
    const std::string_view ends = lineEnds.cStr();
    String separator = delimiter;
    std::size_t position = findInSet(text, 0, ends, false);
    while (position < text.size()) {
        const std::size_t end = findInSet(text, position, ends, true);
        // With no line end in the usable bytes, the line's start is answered so the caller erases
        // only what lies before it. For "a,b\r\nc,d" the record a,b is made and 5 is answered,
        // which leaves "c,d" in the buffer.
        if (end == text.size())
            return position;
        // The choice holds for the rest of this buffer.
        if (separator.isEmpty())
            separator = String(text.find('\t') != std::string_view::npos ? "\t" : ",");
        String line(text.data() + position, static_cast<std::int32_t>(end - position));
        // split takes only text followed by a delimiter, so "c,d" becomes "c,d," and gives two
        // fields.
        line.append(separator);
        auto record = std::make_unique<TextRecord>(fieldCapacity);
        // Only a record that split into fields is handed to the list, and only once push_back has
        // returned; otherwise the unique_ptr deletes it.
        if (record->split(line, separator)) {
            records.push_back(record.get());
            record.release();
        }
        position = findInSet(text, end, ends, false);
    }
    return text.size();
}

bool TextDatabase::readChunks(std::int64_t total, const ChunkReader& next, bool withHeader, const String& delimiter,
                              const String& lineEnds)
{
    std::string buffer;
    buffer.reserve(BufferSize);
    std::size_t capacity = BufferSize;
    std::int64_t consumed = 0;
    bool read = true;
    while (consumed < total) {
        // A line longer than the buffer: grow it so that the line is read whole.
        if (buffer.size() >= capacity)
            capacity *= 2;
        const auto take = static_cast<std::size_t>(std::min<std::int64_t>(total - consumed, capacity - buffer.size()));
        const std::size_t at = buffer.size();
        buffer.resize(at + take);
        if (!next(buffer.data() + at, static_cast<std::int32_t>(take))) {
            read = false;
            break;
        }
        consumed += static_cast<std::int64_t>(take);
        // A character cut at the chunk's end is left out of usable and stays in the buffer until
        // the next chunk completes it.
        std::size_t usable = wholeCharacters(buffer);
        if (consumed == total) {
            // After the last chunk the line ends are appended, so a final line without its own
            // line end is still parsed, and the whole buffer becomes usable.
            buffer.append(lineEnds.cStr());
            usable = buffer.size();
        }
        buffer.erase(0, parseLines(buffer, usable, delimiter, lineEnds));
        // Once the leftover is below the buffer size again, a capacity doubled for a long line
        // shrinks back for the following chunks.
        if (buffer.size() < static_cast<std::size_t>(BufferSize))
            capacity = BufferSize;
    }
    // The header is taken only after all chunks, so it is the first record read; the reset deletes
    // any header held before.
    if (withHeader && !records.empty())
        header.reset(records.release(records.begin()));
    return read;
}

bool TextDatabase::readFromPointer(GSConstPtr pointer, bool withHeader, std::int32_t length, const String& delimiter,
                                   const String& lineEnds)
{
    if (pointer == nullptr)
        return true;
    if (length == 0)
        length = getPtrSize(pointer);
    std::int32_t offset = 0;
    readChunks(
        length,
        [&](char* into, std::int32_t count) {
            // offset is captured by reference and advanced per chunk, since readChunks asks for
            // the bytes in order and without overlap.
            std::memcpy(into, pointer + offset, static_cast<std::size_t>(count));
            offset += count;
            return true;
        },
        withHeader, delimiter, lineEnds);
    return true;
}

bool TextDatabase::readFromFile(DataFile& file, bool withHeader, const String& delimiter, const String& lineEnds)
{
    if (!file.open(DataFile::ReadWriteMode))
        return false;
    const std::int32_t size = file.getSize();
    // One host block serves every chunk and is grown only when a chunk is larger than any before;
    // it is freed when the method returns.
    ScopedPointer chunk;
    const bool read = readChunks(
        size,
        [&](char* into, std::int32_t count) {
            if (getPtrSize(chunk.pointer) < count)
                resizePtr(chunk.pointer, count);
            std::int32_t got = count;
            // A short read counts as a failure just as a failed one does, which stops readChunks
            // and keeps the records parsed so far.
            if (!file.read(chunk.pointer, got) || got != count)
                return false;
            std::memcpy(into, chunk.pointer, static_cast<std::size_t>(count));
            return true;
        },
        withHeader, delimiter, lineEnds);
    file.close();
    return read;
}

bool TextDatabase::writeToHandle(GSHandle& handle, const String& delimiter) const
{
    if (header != nullptr) {
        disposeHandle(handle);
        appendToHandle(handle, header->join(delimiter));
    }
    // Each joined line already ends in "\r\n", so lines go back to back. A record without fields
    // joins to the empty text and adds no bytes.
    for (const TextRecord* record : records)
        appendToHandle(handle, record->join(delimiter));
    return true;
}

bool TextDatabase::writeToString(String& text, const String& delimiter) const
{
    if (header != nullptr)
        text.append(header->join(delimiter));
    for (const TextRecord* record : records)
        text.append(record->join(delimiter));
    return true;
}

bool TextDatabase::writeToFile(DataFile& file, const String& delimiter) const
{
    if (!file.open(DataFile::ReadWriteMode))
        return false;
    // Without a header, written starts true. The loop condition stops at the first failed write,
    // and the file is closed either way.
    bool written = header == nullptr || file.writeText(header->join(delimiter));
    for (auto record = records.begin(); written && record != records.end(); ++record)
        written = file.writeText((*record)->join(delimiter));
    file.close();
    return written;
}

std::int32_t TextDatabase::findField(const String& name, bool matchCase) const
{
    if (header == nullptr)
        return -1;
    // Without matchCase both sides are lower-cased, so "ID" finds a field named "id".
    const String wanted = matchCase ? name : name.toLower();
    for (std::size_t index = 0; index < header->size(); ++index) {
        const TextField* field = (*header)[index];
        if (field != nullptr && (matchCase ? field->text() : field->text().toLower()) == wanted)
            return static_cast<std::int32_t>(index);
    }
    return -1;
}

const TextRecord* TextDatabase::getHeader() const
{
    return header.get();
}

std::size_t TextDatabase::getFieldCount() const
{
    return header != nullptr ? header->size() : 0;
}

TextRecord* TextDatabase::newRecord() const
{
    return new TextRecord(fieldCapacity);
}

void TextDatabase::setFieldCapacity(std::size_t count)
{
    fieldCapacity = count;
}

void TextDatabase::setHeader(TextRecord* record)
{
    header.reset(record);
}

void TextDatabase::appendLine(const String& line, const String& delimiter)
{
    auto record = std::unique_ptr<TextRecord>(newRecord());
    if (record->split(String(line, delimiter), delimiter)) {
        records.push_back(record.get());
        record.release();
    }
}

void TextDatabase::appendRecord(TextRecord* record)
{
    if (record != nullptr)
        records.push_back(record);
}

const TextRecord* TextDatabase::getRecord(std::size_t position) const
{
    if (position >= records.size())
        return nullptr;
    return *std::next(records.begin(), static_cast<std::ptrdiff_t>(position));
}

}  // namespace orvanta
