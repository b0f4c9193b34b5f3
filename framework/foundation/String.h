#pragma once

// The framework's text: one host-memory buffer of NUL-terminated UTF-8.
// Positions and counts are characters; -1 means the whole text, up to the end
// or no position. Byte counts appear only where raw UTF-8 is measured.

#include "host/gsroot/CharacterFunctions.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/UniString.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace IO {
class Name;
}

namespace orvanta {

/// UTF-8 text in one host pointer (null: the empty text). The buffer only
/// grows; it is freed by the destructor.
class String {
public:
    /// The empty text, without buffer.
    String();
    /// The text in encoding (99 UTF-8, 100 UTF-16, 101 UTF-32, other host codes
    /// through GS::UniString) with length as byte budget (-1: up to the NUL).
    /// UTF-8 is taken in whole characters up to a NUL or a malformed sequence.
    String(const char* text, std::int32_t length = -1, GSCharCode encoding = CC_UTF8);
    /// count bytes all equal to fill; count 0 gives the empty text.
    String(std::int32_t count, char fill);
    /// The text of a host file-system name.
    String(const IO::Name& name);
    /// The first count units (-1: all) of a NUL-terminated UTF-16 text; null or
    /// count 0 gives the empty text.
    String(const GS::uchar_t* utf16, std::int32_t count = -1);
    /// The first count units (-1: all) of a host text.
    String(const GS::UniString& text, std::int32_t count = -1);
    /// The text of a fixed UTF-16 field of a host record, which need not end
    /// in a NUL (then the whole field is the text).
    template <std::size_t N>
    static String ofField(const GS::uchar_t (&field)[N])
    {
        std::int32_t length = 0;
        while (length < static_cast<std::int32_t>(N) && field[length] != 0)
            ++length;
        return String(field, length);
    }
    /// The text of a fixed UTF-8 field of a host record, which need not end in a NUL.
    template <std::size_t N>
    static String ofField(const char (&field)[N])
    {
        std::int32_t length = 0;
        while (length < static_cast<std::int32_t>(N) && field[length] != 0)
            ++length;
        return String(field, length);
    }
    /// The text of source from character position, with count as UTF-8 byte
    /// budget (whole characters while they fit, -1: the rest). count 0 or a
    /// malformed character before position give the empty text.
    String(const String& source, std::int32_t position = 0, std::int32_t count = -1);
    /// Takes over the buffer of other, which becomes empty.
    String(String&& other) noexcept;
    /// The concatenation of first and second.
    String(const String& first, const String& second);

    /// Frees the buffer.
    virtual ~String();
    /// A new String on the heap holding a copy of the text.
    virtual String* clone() const;
    /// Makes room for length bytes and the NUL and writes the NUL at byte
    /// length. The buffer never shrinks. Throws "bad_alloc" when it cannot grow.
    virtual void resize(std::int32_t length);
    /// Replaces the text; see the constructor from a text. Assigning the
    /// String's own buffer does nothing.
    virtual void assign(const char* text, std::int32_t length = -1, GSCharCode encoding = CC_UTF8);
    /// Empties the text and keeps the buffer.
    virtual void clear();
    /// Replaces count characters (-1: to the end) at position by sourceCount
    /// characters of source from sourcePosition. A position of -1 or past the
    /// end appends the piece.
    virtual void replace(std::int32_t position, std::int32_t count, const String& source,
                         std::int32_t sourcePosition = 0, std::int32_t sourceCount = -1);

    /// Copies the text of other.
    String& operator=(const String& other);
    /// Takes over the text of other.
    String& operator=(String&& other) noexcept;
    /// Assigns a NUL-terminated UTF-8 text (null: empty).
    String& operator=(const char* text);
    /// Assigns a host text.
    String& operator=(const GS::UniString& text);

    /// Appends text in encoding with length as byte budget; an empty addition
    /// changes nothing.
    String& append(const char* text, std::int32_t length = -1, GSCharCode encoding = CC_UTF8);
    /// Appends other.
    String& append(const String& other);
    /// Appends one byte as UTF-8; a byte of 0x80 or above adds nothing.
    String& append(char character);
    /// Appends other.
    String& operator+=(const String& other);
    /// Appends a NUL-terminated UTF-8 text.
    String& operator+=(const char* text);
    /// Appends one byte as UTF-8; a byte of 0x80 or above adds nothing.
    String& operator+=(char character);
    /// Inserts sourceCount characters of source from sourcePosition at position.
    void insert(std::int32_t position, const String& source, std::int32_t sourcePosition = 0,
                std::int32_t sourceCount = -1);
    /// Removes count characters (-1: to the end) from position.
    void erase(std::int32_t position, std::int32_t count = -1);
    /// Makes room for bytes bytes and the NUL, keeping the text; writes no NUL.
    void reserve(std::int32_t bytes);
    /// Sets the byte length: a longer text is filled with fill from the old
    /// end; a shorter one is cut at that byte, even inside a character.
    void setLength(std::int32_t bytes, char fill);
    /// Reverses the order of the characters (multi-byte characters kept whole).
    void reverse();

    /// Answers the number of whole characters that end within maxBytes bytes (-1: all).
    std::int32_t getLength(std::int32_t maxBytes = -1) const;
    /// Answers the bytes taken by the first count characters (-1: all).
    std::int32_t getByteCount(std::int32_t count = -1) const;
    /// Answers the bytes the buffer can hold besides the NUL; 0 without buffer.
    std::int32_t getCapacity() const;
    /// Answers whether there is no buffer or no character at its start.
    bool isEmpty() const;
    /// Answers the NUL-terminated UTF-8 bytes (a shared "" without buffer).
    const char* cStr() const;

    /// Answers a negative, zero or positive value: the empty text is less than
    /// any other; others compare by the host's case-sensitive text comparison.
    std::int32_t compare(const String& other) const;
    /// Answers whether compare gives 0.
    bool operator==(const String& other) const;
    /// Answers whether compare with a NUL-terminated UTF-8 text (null: empty) gives 0.
    bool operator==(const char* text) const;
    /// Answers whether compare does not give 0.
    bool operator!=(const String& other) const;
    /// Answers whether compare with a NUL-terminated UTF-8 text does not give 0.
    bool operator!=(const char* text) const;

    /// Answers the address of the character at index; an index at or past the
    /// end gives the NUL, index 0 without buffer gives null. Throws
    /// "out_of_range" "String::operator[] const" for index -1. Walking the
    /// indices upwards takes linear time in all.
    const char* operator[](std::int32_t index) const;
    /// Writable form; throws "out_of_range" "String::operator[]" for index -1.
    /// The address stays valid until the String changes through its members;
    /// writing through it may change the characters from there on.
    char* operator[](std::int32_t index);

    /// Answers the text as host text.
    GS::UniString toUniString() const;
    /// Gives out the text cut to budget bytes (whole characters; -1: all) and answers out.
    GS::UniString& toUniString(GS::UniString& out, std::int32_t budget) const;
    /// Gives out the text as a host file-system name and answers out.
    IO::Name& toName(IO::Name& out) const;
    /// Copies the first count characters (-1: all) and a NUL into buffer, which
    /// must have room; answers buffer (null for a null buffer).
    char* copyTo(char* buffer, std::int32_t count = -1) const;
    /// Writes at most bufferBytes / 2 - 1 characters (bufferBytes -1: all) as
    /// UTF-16 and a zero unit; below 3 bytes only the zero unit. Null does nothing.
    void copyToUTF16(GS::uchar_t* buffer, std::int32_t bufferBytes) const;
    /// Disposes the handle in the variable and makes it a new handle holding
    /// the text and its NUL. Throws "bad_alloc".
    void toHandle(GSHandle& handle) const;

    /// Answers count characters (-1: the rest) from position, clipped to the
    /// end; -1 or a position at or past the end gives the empty text.
    String substring(std::int32_t position, std::int32_t count = -1) const;

    /// Answers the first position at or after from where needle stands, or -1.
    std::int32_t find(const String& needle, std::int32_t from = 0) const;
    /// Answers the first position at or after from where the first length
    /// characters (-1: all) of needle stand, or -1.
    std::int32_t find(const char* needle, std::int32_t from = 0, std::int32_t length = -1) const;
    /// Answers the first position at or after from holding the one-byte character, or -1.
    std::int32_t find(char character, std::int32_t from = 0) const;
    /// Answers the last position at or before from (-1: the end) where needle starts, or -1.
    std::int32_t findLast(const String& needle, std::int32_t from = -1) const;
    /// Answers the last position at or before from where the first length
    /// characters (-1: all) of needle start, or -1.
    std::int32_t findLast(const char* needle, std::int32_t from = -1, std::int32_t length = -1) const;
    /// Answers the first position at or after from whose character is in set, or -1.
    std::int32_t findFirstOf(const String& set, std::int32_t from = 0) const;
    /// Answers the first position at or after from whose character is in set, or -1.
    std::int32_t findFirstOf(const char* set, std::int32_t from = 0) const;
    /// Answers the first position at or after from whose character is not in set, or -1.
    std::int32_t findFirstNotOf(const String& set, std::int32_t from = 0) const;
    /// Answers the first position at or after from whose character is not in set, or -1.
    std::int32_t findFirstNotOf(const char* set, std::int32_t from = 0) const;
    /// Answers the last position at or before from (-1: the last) whose character is in set, or -1.
    std::int32_t findLastOf(const String& set, std::int32_t from = -1) const;
    /// Answers the last position at or before from (-1: the last) whose character is in set, or -1.
    std::int32_t findLastOf(const char* set, std::int32_t from = -1) const;
    /// Answers the last position at or before from (-1: the last) whose character is not in set, or -1.
    std::int32_t findLastNotOf(const String& set, std::int32_t from = -1) const;
    /// Answers the last position at or before from (-1: the last) whose character is not in set, or -1.
    std::int32_t findLastNotOf(const char* set, std::int32_t from = -1) const;
    /// Answers the first occurrence at or after from of the first length
    /// characters (-1: all) of word that is neither preceded nor followed by a
    /// letter, digit or "_", or -1.
    std::int32_t findWord(const char* word, std::int32_t from = 0, std::int32_t length = -1) const;
    /// Answers findWord for a String word.
    std::int32_t findWord(const String& word, std::int32_t from = 0) const;
    /// Empties pieces, then cuts the text at every separator; empty pieces are
    /// kept only with keepEmpty. An empty separator gives the whole text.
    void split(const String& separator, std::vector<String>& pieces, bool keepEmpty = false) const;
    /// Answers an upper-case copy (the host's case conversion).
    String toUpper() const;
    /// Answers a lower-case copy (the host's case conversion).
    String toLower() const;
    /// Answers whether the characters from position within bytes bytes (-1:
    /// all) mix letters and digits and hold nothing else.
    bool isAlphanumeric(std::int32_t position = 0, std::int32_t bytes = -1) const;
    /// Answers whether those characters are all letters.
    bool isAlphabetic(std::int32_t position = 0, std::int32_t bytes = -1) const;
    /// Answers whether those characters are all digits.
    bool isNumeric(std::int32_t position = 0, std::int32_t bytes = -1) const;

    /// Removes the run of set characters at the start (atStart) and at the end
    /// (atEnd); a text made only of them becomes empty. With a replacement,
    /// each removed run becomes as many copies of it as it had characters.
    String& trim(const String& set, const String& replacement, bool atStart, bool atEnd);
    /// Removes the run of set characters at the chosen ends.
    String& trim(const String& set = String(" \t\r\n"), bool atStart = true, bool atEnd = true);
    /// Replaces every occurrence of needle, going on behind each inserted text;
    /// an empty needle changes nothing. Answers the String.
    String& replaceAll(const String& needle, const String& replacement);
    /// Replaces every character that is one of set's by replacement, going on
    /// behind each inserted text. Answers the String.
    String& replaceAny(const String& set, const String& replacement);
    /// Finds the next character at or after position that is one of set's,
    /// sets position after it and end at the next occurrence of that same
    /// character; answers true when both were found. Without an opening
    /// character position becomes -1.
    bool findEnclosed(std::int32_t& position, std::int32_t& end, const String& set) const;
    /// Fills on the left with copies of pad to width characters: true and
    /// unchanged at that width, false and unchanged when pad is empty or the
    /// text is longer.
    bool padLeft(std::int32_t width, const String& pad);
    /// Fills on the right with copies of pad to width characters; see padLeft.
    bool padRight(std::int32_t width, const String& pad);
    /// Replaces the text by the value as a standard stream writes it.
    String& setNumber(std::int16_t value);
    /// Replaces the text by the value as a standard stream writes it.
    String& setNumber(std::uint16_t value);
    /// Replaces the text by the value as a standard stream writes it.
    String& setNumber(std::int32_t value);
    /// Replaces the text by the value as a standard stream writes it.
    String& setNumber(std::uint32_t value);
    /// Replaces the text by the value as a standard stream writes it.
    String& setNumber(std::int64_t value);
    /// Replaces the text by the value as a standard stream writes it.
    String& setNumber(std::uint64_t value);
    /// Replaces the text by the value as a standard stream with default
    /// settings writes it (6 significant digits: 1234567 gives 1.23457e+06).
    String& setNumber(double value);

private:
    // Hands over bytes it has already measured as whole characters, sparing a second scan.
    friend class DataBufferOut;

    // Appends bytes known to be whole UTF-8 characters.
    void appendBytes(const char* bytes, std::int32_t count);
    // Replaces the buffer by one of bytes bytes and the NUL holding its first kept bytes.
    void grow(std::int32_t bytes, std::int32_t kept);
    // Byte offset of character position (-1 when it cannot be reached).
    std::int32_t offsetOf(std::int32_t position) const;
    // Shared walk of the four set searches.
    std::int32_t findInSet(const char* set, std::int32_t from, bool wanted) const;
    std::int32_t findLastInSet(const char* set, std::int32_t from, bool wanted) const;
    // Class bits of the characters from position within bytes bytes.
    std::int32_t classify(std::int32_t position, std::int32_t bytes) const;
    // Byte offset of character index, stopping at the NUL or a malformed character.
    std::int32_t indexOffset(std::int32_t index) const;
    // Bytes before the NUL, counted only when not known.
    std::int32_t storedBytes();
    // Records that the text now has bytes bytes (-1: not known) and other characters.
    void textChanged(std::int32_t bytes);

    GSPtr buffer;
    // The buffer's size less the NUL, kept so that growing need not ask the memory manager.
    std::int32_t capacity = 0;
    // Kept so that appending does not count the whole text again.
    std::int32_t byteLength = 0;
    // The last index operator[] reached and its byte offset (index << 32 | offset), so
    // that a walk upwards goes on from there; one word, as const Strings may be shared.
    mutable std::atomic<std::uint64_t> lastIndex{0};
};

/// Answers whether first sorts before second (String::compare).
bool operator<(const String& first, const String& second);
/// Answers whether first sorts after second (String::compare).
bool operator>(const String& first, const String& second);
/// Answers the concatenation.
String operator+(const String& first, const String& second);
/// Answers the concatenation with a NUL-terminated UTF-8 text.
String operator+(const String& first, const char* second);
/// Answers the concatenation of a NUL-terminated UTF-8 text and a String.
String operator+(const char* first, const String& second);
/// Writes the UTF-8 bytes (for diagnostics and test output).
std::ostream& operator<<(std::ostream& stream, const String& text);

/// Clears text (its virtual clear), then assigns the handle's bytes as UTF-8
/// with the handle's size as byte budget. Throws "bad_alloc".
void handleToString(GSHandle handle, String& text);

/// Answers how many bytes from text form complete characters of encoding, up
/// to limit bytes (-1: no limit); stops at a NUL or a malformed character.
std::int32_t countCompleteBytes(const char* text, std::int32_t limit, GSCharCode encoding);
/// Answers the byte length of the one character at text when available bytes
/// may be read (0 at a NUL, when nothing is available or when the bytes end
/// inside a UTF-16 or UTF-32 unit). Malformed UTF-8 switches encoding to the
/// single-byte Western code (11), measured by it.
std::int32_t getCharacterBytes(const char* text, GSCharCode& encoding, std::int32_t available);
/// Answers the byte offset of UTF-8 character index, stopping at the NUL. A
/// malformed character gives -1 when strict, else the offset reached. A null
/// text gives 0 for index 0, else -1 when strict.
std::int32_t getByteOffset(const char* text, std::int32_t index, bool strict);
/// Answers the number of UTF-8 characters whose last byte lies within maxBytes
/// bytes (-1: up to the NUL); 0 for null.
std::int32_t countCharacters(const char* text, std::int32_t maxBytes);
/// Answers 1 when the characters within maxBytes bytes (-1: all) are letters
/// only, 2 digits only, 3 both; 0 when empty or any other character is there.
std::int32_t classifyCharacters(const char* text, std::int32_t maxBytes);
/// Answers whether the first count characters of both texts have the same bytes.
bool equalCharacters(const char* first, const char* second, std::int32_t count);

}  // namespace orvanta
