#pragma once

// Buffered input of bytes, characters, delimited texts, lines and number
// tokens from a file, a host pointer, a byte range, a memory block or a
// String. Files are read in blocks of at most 61440 bytes; memory sources are
// read in place and must stay alive and unchanged while the stream reads them.
// End of data and failures stay in the stream state until a new source is set.

#include "foundation/CadIO.h"
#include "foundation/String.h"
#include "host/gsroot/CharacterFunctions.h"
#include "host/gsroot/MemoryManager.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

class DataFile;
class MemoryBlock;

/// A host pointer made by the memory manager, read as a whole.
struct HostPointer {
    GSConstPtr pointer = nullptr;
};

class DataBufferIn : public virtual CadIO {
public:
    /// Results of character and delimited reads.
    enum ReadResult : std::int32_t {
        CharacterRead = 0,  ///< a character was read
        DelimiterMet = 1,   ///< a delimiter ended the read
        EndOfSource = 2,    ///< the data is exhausted
        RefillFailed = 3,   ///< the file could not be read
        NotACharacter = 4   ///< a NUL or unreadable character
    };
    /// Bytes of a file block.
    static constexpr std::int32_t BlockSize = 61440;
    /// Encoding that asks a file source for its byte-order mark.
    static constexpr std::int32_t DetectEncoding = -1;

    /// A stream without a source (empty).
    DataBufferIn();
    /// Reads file from its current position (none: empty). Encoding -1 takes
    /// the encoding from the file's byte-order mark and starts after it.
    explicit DataBufferIn(DataFile* file, std::int32_t encoding = CC_UTF8);
    /// Reads the bytes of a host pointer in place.
    explicit DataBufferIn(HostPointer pointer, std::int32_t encoding = CC_UTF8);
    /// Reads length bytes in place; null or length 0 give an empty source.
    DataBufferIn(const void* bytes, std::int32_t length, std::int32_t encoding);
    /// Reads the block's bytes in place.
    explicit DataBufferIn(const MemoryBlock& block, std::int32_t encoding = CC_UTF8);
    /// Reads the String's UTF-8 bytes in place.
    explicit DataBufferIn(const String& text, std::int32_t encoding = CC_UTF8);
    /// Refused: a temporary would be gone before it is read.
    DataBufferIn(String&& text, std::int32_t encoding = CC_UTF8) = delete;
    /// Refused: a temporary would be gone before it is read.
    DataBufferIn(MemoryBlock&& block, std::int32_t encoding = CC_UTF8) = delete;
    /// Frees the file buffer.
    ~DataBufferIn() override;

    /// Re-targets the stream as the matching constructor does: state 0,
    /// line 1, column 0, flags cleared.
    void setSource(DataFile* file, std::int32_t encoding = CC_UTF8);
    /// See setSource(file).
    void setSource(HostPointer pointer, std::int32_t encoding = CC_UTF8);
    /// See setSource(file).
    void setSource(const void* bytes, std::int32_t length, std::int32_t encoding);
    /// See setSource(file).
    void setSource(const MemoryBlock& block, std::int32_t encoding = CC_UTF8);
    /// See setSource(file).
    void setSource(const String& text, std::int32_t encoding = CC_UTF8);
    /// Refused: a temporary would be gone before it is read.
    void setSource(String&& text, std::int32_t encoding = CC_UTF8) = delete;
    /// Refused: a temporary would be gone before it is read.
    void setSource(MemoryBlock&& block, std::int32_t encoding = CC_UTF8) = delete;

    /// Answers the source file's status, else the memory manager's last error.
    std::int32_t getError() const override;

    /// Reads one raw byte; nothing (byte unchanged) when the state is not 0.
    DataBufferIn& readByte(std::uint8_t& byte);
    /// Copies up to count bytes to destination; count becomes the number copied.
    void readBytes(void* destination, std::int32_t& count);
    /// Moves past count bytes; stops when the state becomes non-zero.
    void skip(std::int32_t count);
    /// Refills when the state is 0 and count is 0 or fewer than count bytes are left.
    void ensureAvailable(std::int32_t count);
    /// Answers the larger of 61440 and the bytes held.
    std::int32_t getBlockSize() const;
    /// Brings the next file block in behind the unread bytes; adds end of
    /// data when nothing is left and failure when the file cannot be read.
    /// Answers false on a failed read.
    bool fill();

    /// Reads the character at position (a caller's copy of the stream's
    /// position, advanced past it) into out. Answers a ReadResult.
    std::int32_t readCharacter(String& out, std::int32_t& position);
    /// Appends up to count characters to text.
    void readCharacters(String& text, std::int32_t count);
    /// Reads characters into output (appended; null: dropped) until one of
    /// the delimiter characters. keep appends the delimiter, consume moves
    /// past it; sequence reads a run of different delimiters (e.g. CR LF) as
    /// one. Answers 1 at a delimiter, else the ReadResult that stopped it.
    std::int32_t readDelimited(const String& delimiters, String* output, bool consume, bool keep, bool sequence);
    /// Reads up to any character of delimiters (keep off, sequence off).
    std::int32_t readUntil(const String& delimiters, String* output, bool consume);
    /// Reads up to the byte delimiter.
    std::int32_t readUntil(char delimiter, String* output, bool consume);
    /// Reads up to the byte delimiter, appending to output the bytes a String would take.
    std::int32_t readUntil(char delimiter, std::string& output, bool consume);
    /// Reads up to the byte delimiter as the std::string form does and answers the bytes read
    /// in run: in place in the stream's buffer when they lie there whole (valid until the next
    /// read), else gathered in spill, which is emptied first.
    std::int32_t readUntil(char delimiter, std::string_view& run, std::string& spill, bool consume);
    /// Reads one line ended by CR LF, LF CR, CR or LF into output (appended);
    /// keep appends the line end.
    DataBufferIn& readLine(String& output, bool keep = false);

    /// Reads a token up to the next blank, tab, CR or LF (not consumed) and
    /// parses it; a token that does not parse gives 0 and adds failure. When
    /// the stream has failed already, value is left alone.
    DataBufferIn& operator>>(double& value);
    /// Reads a 32-bit integer token; see operator>>(double).
    DataBufferIn& operator>>(std::int32_t& value);
    /// Skips characters other than digits, "." and "-", then reads an
    /// unsigned token; see operator>>(double).
    DataBufferIn& operator>>(std::uint32_t& value);
    /// Reads a 32-bit integer token and keeps its low 16 bits.
    DataBufferIn& operator>>(std::int16_t& value);
    /// Reads a 32-bit integer token and keeps its low 16 bits.
    DataBufferIn& operator>>(std::uint16_t& value);
    /// "1"/"0", or "true"/"false" with the BoolAlpha flag; the value is false
    /// unless the token says true.
    DataBufferIn& operator>>(bool& value);

    /// Answers the line (from 1) of the next character.
    std::int32_t getLine() const { return line; }
    /// Answers the characters of the current line read so far.
    std::int32_t getColumn() const { return column; }
    /// Answers the encoding the stream reads (11 after malformed UTF-8).
    std::int32_t getEncoding() const { return encoding; }
    /// Reads everything after this point in encoding (a declared encoding
    /// taking over from the one the source was opened with); position, line,
    /// column, state and the bytes held stay as they are.
    void setEncoding(std::int32_t newEncoding);

private:
    struct Counters {
        std::int32_t line;
        std::int32_t column;
        bool afterCR;
    };

    void reset(std::int32_t newEncoding);
    void setMemory(const char* bytes, std::int32_t length, std::int32_t newEncoding);
    Counters saveCounters() const { return {line, column, afterCR}; }
    void restoreCounters(const Counters& counters);
    bool readToken(String& token);
    // Counts a line end: the character whose first two bytes are given.
    void countLines(char first, char second);
    std::int32_t readDelimitedBy(const char* delimiters, String* output, bool consume, bool keep, bool sequence);
    // Moves the counters over the plain characters from the position (ASCII other than NUL and
    // the delimiters; with wholeCharacters also whole UTF-8 characters) and answers where they end.
    // onlyDelimiter is the one delimiter byte when there is only one, else -1.
    std::int32_t scanPlainRun(const std::array<bool, 128>& asciiDelimiter, bool wholeCharacters,
                              std::int32_t onlyDelimiter = -1);
    // readUntil's run of plain characters before delimiter, handed to appendRun; -1 when the
    // rest must be read the general way.
    template <typename AppendRun>
    std::int32_t readPlainUntil(char delimiter, bool consume, const AppendRun& appendRun);
    std::int32_t readDelimitedInto(const char* delimiters, std::string* output, bool consume, bool keep, bool sequence);
    template <typename Value, typename Parse>
    DataBufferIn& readParsed(Value& value, Parse parse);

    DataFile* file = nullptr;
    const char* data = nullptr;
    GSPtr buffer = nullptr;
    std::int32_t position = 0;
    std::int32_t size = 0;
    std::int32_t remaining = 0;
    std::int32_t line = 1;
    std::int32_t column = 0;
    std::int32_t encoding = CC_UTF8;
    bool scan = false;
    bool afterCR = false;
};

}  // namespace orvanta
