/*
 * A growable UTF-8 text held in a host pointer block, with one extra byte for the NUL and
 * positions counted in characters rather than bytes. Every change ends in textChanged, which
 * records the cached byte length (-1 when unknown) and restarts the cached walk used by
 * operator[]. The free helpers walk characters: wholeCharacterBytes measures how much of a text is
 * well formed, and getByteOffset maps a character position to a byte offset. Searches and edits
 * are built from those and substring. For most operations a malformed sequence ends the text.
 */
#include "foundation/String.h"

#include "foundation/Memory.h"
#include "foundation/TracedException.h"
#include "host/io/Name.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>
#include <locale>
#include <cstring>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanta {

namespace {

// Byte length of the UTF-8 character at text; 0 at the NUL or when malformed.
std::int32_t characterBytes(const char* text)
{
    // Answers the length the host library gives for the character at text in UTF-8.
    return CHCharBytes(text, CC_UTF8);
}

// The same, reading no more than available bytes (-1: up to the NUL).
std::int32_t characterBytesWithin(const char* text, std::int32_t available, GSCharCode encoding = CC_UTF8)
{
    char32_t codePoint = 0;
    // The decoded code point is discarded: only the byte length is wanted, and available caps how
    // far the decoder may read.
    return CHDecodeCharacter(text, available, encoding, codePoint);
}

// Bytes of text that form whole UTF-8 characters within budget bytes (-1: no
// budget), up to a NUL or the first malformed sequence.
std::int32_t wholeCharacterBytes(const char* text, std::int32_t budget)
{
    // A null text or a zero budget measures nothing.
    if (text == nullptr || budget == 0) {
        return 0;
    }
    std::int32_t walked = 0;
    if (budget < 0) {
        // Up to the NUL is the same as within the text's length: no character spans a NUL,
        // and a sequence cut by the NUL is malformed either way.
        const std::size_t length = std::strlen(text);
        // A text longer than INT32_MAX keeps budget -1 and is walked by decoding alone, without
        // the word-wide scans.
        if (length <= static_cast<std::size_t>(INT32_MAX)) {
            budget = static_cast<std::int32_t>(length);
        }
    } else {
        // The plain ASCII bytes at the start one by one, a walk that stops at a NUL by itself:
        // most texts measured are short and end within it.
        const std::int32_t shortWalk = budget < 32 ? budget : 32;
        // Subtracting 1 turns the NUL into 0xFF and bytes from 0x80 into 0x7F or above, so one
        // comparison accepts exactly 0x01 to 0x7F.
        while (walked < shortWalk && static_cast<unsigned char>(text[walked] - 1) < 0x7F) {
            ++walked;
        }
        // For example, "abc" with budget 10 stops at the NUL after 3 bytes and answers 3 without
        // further work.
        if (walked == budget || text[walked] == '\0') {
            return walked;
        }
        // A budget past the NUL would let the word-wide scans below read beyond the text.
        budget = static_cast<std::int32_t>(walked + strnlen(text + walked, static_cast<std::size_t>(budget - walked)));
    }
    while (budget < 0 || walked < budget) {
        if (budget >= 0) {
            // Plain ASCII (no NUL, nothing from 0x80) is a whole character a byte: skipped
            // sixteen or eight bytes at a time, then byte by byte, without decoding.
#if defined(__SSE2__)
            while (budget - walked >= 16) {
                // An unaligned 16-byte load; it stays in bounds because the budget was already
                // clipped to the NUL.
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + walked));
                // Sets one mask bit for each byte that is NUL or has its high bit set. The lowest
                // set bit is the first stop: a NUL at byte 5 gives mask 0x20 and advances walked
                // by 5.
                const auto stops = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_setzero_si128())) |
                                                         _mm_movemask_epi8(chunk));
                if (stops != 0) {
                    walked += __builtin_ctz(stops);
                    break;
                }
                walked += 16;
            }
#endif
            while (budget - walked >= 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, text + walked, sizeof word);
                const std::uint64_t high = 0x8080808080808080ULL;
                // The first test catches any byte from 0x80. The second is the zero-byte test,
                // which is nonzero exactly when some byte of the word is 0.
                if ((word & high) != 0 || ((word - 0x0101010101010101ULL) & ~word & high) != 0) {
                    break;
                }
                walked += 8;
            }
            while (walked < budget && static_cast<unsigned char>(text[walked] - 1) < 0x7F) {
                ++walked;
            }
            // Once the budget is reached the walk ends; otherwise the byte at walked is a NUL or
            // from 0x80 and goes to the decoder.
            if (walked >= budget) {
                break;
            }
        }
        const auto byte = static_cast<unsigned char>(text[walked]);
        // A byte below 0x80 is a whole character: no need to decode it.
        std::int32_t length = 1;
        // With no budget the fast scans are skipped, so ASCII bytes come here one at a time and
        // count as length 1 without decoding.
        if (byte == 0 || byte >= 0x80) {
            length = characterBytesWithin(text + walked, budget < 0 ? -1 : budget - walked);
        }
        // A NUL or a malformed sequence (length 0 or less) ends the measure, as does a length that
        // would overflow walked.
        if (length <= 0 || walked > INT32_MAX - length) {
            break;
        }
        walked += length;
    }
    return walked;
}

// Whether text points into the bytes of buffer (its capacity and the NUL).
bool lies(const char* text, const char* buffer, std::int32_t capacity)
{
    const std::less_equal<const char*> notAfter;
    // std::less_equal gives a total order even for pointers into unrelated blocks. The range
    // includes buffer + capacity, the slot of the NUL.
    return buffer != nullptr && text != nullptr && notAfter(buffer, text) && notAfter(text, buffer + capacity);
}

bool isWordCharacter(const char* text)
{
    // An underscore counts as a word character, as do letters and digits.
    return *text == '_' || CHisAlnum(text, CC_UTF8);
}

// Whether the character at text is one of set's characters.
bool isInSet(const char* text, const char* set)
{
    for (const char* member = set; *member != '\0';) {
        // Compares exactly one whole character of text with the set member at member.
        if (equalCharacters(text, member, 1)) {
            return true;
        }
        const std::int32_t length = characterBytes(member);
        // A malformed member ends the set, so members after it are never tested.
        if (length <= 0) {
            break;
        }
        member += length;
    }
    return false;
}

// The needle's length in characters, or 0 when there is nothing to search for.
std::int32_t needleLength(const char* needle, std::int32_t length)
{
    if (needle == nullptr) {
        return 0;
    }
    if (length == -1) {
        // Length -1 means a NUL-terminated needle measured in characters; any other negative
        // length gives 0, which means there is nothing to find.
        return countCharacters(needle, -1);
    }
    return length < 0 ? 0 : length;
}

std::string utf8Of(const GS::UniString& text)
{
    return text.ToCStr(0, GS::MaxUSize, CC_UTF8, 0);
}

// count copies of piece.
String repeated(const String& piece, std::int32_t count)
{
    String result;
    // An empty piece stops the loop at once, so repeating an empty pad or replacement gives an
    // empty result whatever count is.
    for (std::int32_t copy = 0; copy < count && !piece.isEmpty(); ++copy) {
        result.append(piece);
    }
    return result;
}

// Fills text with copies of pad on the left (else the right) to width; see padLeft.
bool padTo(String& text, std::int32_t width, const String& pad, bool left)
{
    const std::int32_t length = text.getLength();
    if (length == width) {
        return true;
    }
    const std::int32_t padCount = pad.getLength();
    // Padding never truncates: a text already longer than width, or an empty pad, answers false
    // and is left as it is.
    if (padCount == 0 || length > width) {
        return false;
    }
    // Rounds the copy count up so the fill covers the gap, and the result is then cut to width.
    // With "xyz", width 8 and pad "ab", three copies give "ababab". Padding left keeps the last 8
    // characters, "bababxyz"; padding right keeps the first 8, "xyzababa".
    const String fill = repeated(pad, (width - length + padCount - 1) / padCount);
    if (left) {
        String padded = fill;
        padded.append(text);
        text = padded.substring(padded.getLength() - width);
    } else {
        String padded(text);
        padded.append(fill);
        text = padded.substring(0, width);
    }
    return true;
}

template <class Number>
String& assignNumber(String& text, Number value)
{
    // A whole number comes out of a stream in the plain C form unless the global locale
    // groups digits: then only the stream knows how.
    if constexpr (std::is_integral_v<Number>) {
        // Equality with the classic locale shows that no global locale can group the digits, so
        // the fast path gives the same text as the stream.
        if (std::locale() == std::locale::classic()) {
            // 24 characters hold the longest 64-bit value, which is 20 digits plus a sign.
            char digits[24];
            const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
            text.assign(digits, static_cast<std::int32_t>(written.ptr - digits), CC_UTF8);
            return text;
        }
    }
    std::ostringstream stream;
    stream << value;
    // Doubles always take this path, so their form follows the stream's defaults and the global
    // locale.
    text = stream.str().c_str();
    return text;
}

}  // namespace

String::String() : buffer(nullptr) {}

String::String(const char* text, std::int32_t length, GSCharCode encoding) : buffer(nullptr)
{
    assign(text, length, encoding);
}

// The length is left unknown because a fill of '\0' would make the stored text empty; storedBytes
// recounts it with strlen.
String::String(std::int32_t count, char fill) : buffer(nullptr)
{
    if (count > 0) {
        resize(count);
        std::memset(buffer, fill, static_cast<std::size_t>(count));
        textChanged(-1);
    }
}

String::String(const IO::Name& name) : buffer(nullptr)
{
    assign(utf8Of(name.ToString()).c_str(), -1, CC_UTF8);
}

String::String(const GS::uchar_t* utf16, std::int32_t count) : buffer(nullptr)
{
    // A null pointer or a count of 0 gives the empty string without building a host string.
    if (utf16 == nullptr || count == 0) {
        return;
    }
    const GS::UniString text(utf16, count < 0 ? GS::MaxUSize : static_cast<GS::USize>(count));
    assign(utf8Of(text).c_str(), -1, CC_UTF8);
}

String::String(const GS::UniString& text, std::int32_t count) : buffer(nullptr)
{
    if (count == 0) {
        return;
    }
    const GS::UniString piece = text.GetSubstring(0, count < 0 ? GS::MaxUSize : static_cast<GS::USize>(count));
    assign(utf8Of(piece).c_str(), -1, CC_UTF8);
}

String::String(const String& source, std::int32_t position, std::int32_t count) : buffer(nullptr)
{
    if (count == 0) {
        return;
    }
    // A strict offset gives -1, and so the empty text, for a position reached only through
    // malformed bytes; a position past the end lands on the NUL and also yields the empty text.
    // count is then handed to assign as a byte budget.
    const std::int32_t offset = getByteOffset(source.cStr(), position, true);
    if (offset < 0) {
        return;
    }
    assign(source.cStr() + offset, count, CC_UTF8);
}

String::String(String&& other) noexcept : buffer(other.buffer), capacity(other.capacity), byteLength(other.byteLength)
{
    other.buffer = nullptr;
    other.capacity = 0;
    // The moved-from string holds no buffer, and textChanged(0) marks its length as known to be 0.
    other.textChanged(0);
}

String::String(const String& first, const String& second) : buffer(nullptr)
{
    assign(first.buffer, -1, CC_UTF8);
    append(second);
}

String::~String()
{
    try {
        disposePtr(buffer);
    } catch (...) {
        // A destructor cannot report; the block is the host's to reclaim.
    }
}

String* String::clone() const
{
    return new String(*this);
}

void String::resize(std::int32_t length)
{
    if (length < 0) {
        length = 0;
    }
    // INT32_MAX is refused because the block needs length + 1 bytes, which would not fit in int32.
    if (length == INT32_MAX) {
        throw TracedException(String("bad_alloc"), String("orvanta::allocatePtr"));
    }
    if (length != 0 && buffer == nullptr) {
        // The extra byte holds the NUL; capacity counts only text bytes.
        buffer = allocatePtr(length + 1);
        capacity = length;
    } else if (buffer != nullptr && capacity < length) {
        // grow keeps capacity + 1 bytes (the old text with its slot for the NUL) and leaves the
        // new room unwritten.
        grow(length, capacity + 1);
    }
    if (buffer != nullptr) {
        // Writing the NUL at length truncates the text when it shrinks; capacity itself never
        // shrinks.
        buffer[length] = '\0';
    }
    // The caller fills the bytes up to the new NUL.
    textChanged(-1);
}

void String::assign(const char* text, std::int32_t length, GSCharCode encoding)
{
    // Assigning text that starts at the buffer's own first byte changes nothing, so it returns
    // before any copy.
    if (text != nullptr && text == buffer) {
        return;
    }
    if (encoding != CC_UTF8) {
        // Other encodings are converted through a host string and assigned again as UTF-8, which
        // then takes the byte path below.
        const GS::UniString converted(text, length, encoding);
        assign(utf8Of(converted).c_str(), -1, CC_UTF8);
        return;
    }
    // Only whole characters are kept. Bytes from the first NUL or malformed sequence on are
    // dropped, so "ab" followed by a stray 0xFF stores "ab".
    const std::int32_t bytes = wholeCharacterBytes(text, length);
    if (text != nullptr && lies(text, buffer, capacity)) {
        // A tail of the own text: it is no longer than the text, so the buffer
        // stays; move the bytes before the NUL is written.
        copyMemory(buffer, text, bytes);
        buffer[bytes] = '\0';
        textChanged(bytes);
        return;
    }
    if (buffer != nullptr && bytes <= capacity) {
        // The buffer holds it already: most texts assigned again and again are short.
        if (bytes > 0) {
            std::memcpy(buffer, text, static_cast<std::size_t>(bytes));
        }
        buffer[bytes] = '\0';
        textChanged(bytes);
        return;
    }
    // String's own resize: a derived text's resize (a styled text drops
    // runs there) is for its callers, not for the text's own bookkeeping.
    String::resize(bytes);
    if (bytes > 0) {
        // Both blocks are there (the buffer was just made room in): a plain copy.
        std::memcpy(buffer, text, static_cast<std::size_t>(bytes));
    }
    // The buffer can still be null here only when bytes is 0, so the length recorded is 0 in that
    // case.
    textChanged(buffer == nullptr ? 0 : bytes);
}

void String::clear()
{
    // The buffer is kept for reuse, and only its first byte becomes the NUL.
    if (buffer != nullptr) {
        buffer[0] = '\0';
    }
    textChanged(0);
}

void String::replace(std::int32_t position, std::int32_t count, const String& source, std::int32_t sourcePosition,
                     std::int32_t sourceCount)
{
    // The piece is cut out before this text changes, so source may be this very string.
    String piece = source.substring(sourcePosition, sourceCount);
    const std::int32_t length = getLength();
    // A position outside 0 to length skips the cut, and the piece is simply appended.
    if (position >= 0 && position <= length) {
        // The sum is taken in 64 bits so that a huge count cannot overflow; a negative or too-long
        // count runs to the end of the text.
        if (count < 0 || std::int64_t{position} + count > length) {
            count = length - position;
        }
        // The text is rebuilt as head plus piece plus tail. For "hello" with replace(1, 3, "EY"),
        // the piece becomes "EYo" and the head "h", giving "hEYo".
        piece.append(substring(position + count));
        const std::int32_t kept = getByteCount(position);
        // Make room first so that a failed allocation leaves the text unchanged.
        reserve(kept + piece.getByteCount());
        // String's own resize cuts the text to the bytes of the head that is kept.
        String::resize(kept);
    }
    append(piece);
}

String& String::operator=(const String& other)
{
    if (this != &other) {
        assign(other.buffer, -1, CC_UTF8);
    }
    return *this;
}

String& String::operator=(String&& other) noexcept
{
    if (this != &other) {
        // Swapping and then clearing hands this string the text, while other keeps the old buffer,
        // emptied, for reuse or disposal.
        std::swap(buffer, other.buffer);
        std::swap(capacity, other.capacity);
        std::swap(byteLength, other.byteLength);
        // Keeps the length taken over but restarts the cached index walk, which was not swapped
        // and belonged to the other text.
        textChanged(byteLength);
        other.clear();
    }
    return *this;
}

String& String::operator=(const char* text)
{
    assign(text, -1, CC_UTF8);
    return *this;
}

String& String::operator=(const GS::UniString& text)
{
    assign(utf8Of(text).c_str(), -1, CC_UTF8);
    return *this;
}

String& String::append(const char* text, std::int32_t length, GSCharCode encoding)
{
    // Text inside the own buffer, or text in another encoding, goes through a temporary String
    // first, since appendBytes may reallocate the buffer it would read from.
    const bool insideBuffer = lies(text, buffer, capacity);
    if (encoding == CC_UTF8 && !insideBuffer) {
        appendBytes(text, wholeCharacterBytes(text, length));
        return *this;
    }
    const String addition(text, length, encoding);
    // Nothing is appended when the converted text has no whole character at its start.
    if (characterBytes(addition.cStr()) > 0) {
        appendBytes(addition.buffer, static_cast<std::int32_t>(std::strlen(addition.buffer)));
    }
    return *this;
}

String& String::append(const String& other)
{
    return append(other.buffer, -1, CC_UTF8);
}

String& String::append(char character)
{
    // A lone byte is a whole character only below 0x80.
    if (character != '\0' && static_cast<unsigned char>(character) < 0x80) {
        appendBytes(&character, 1);
    }
    return *this;
}

String& String::operator+=(const String& other)
{
    return append(other);
}

String& String::operator+=(const char* text)
{
    return append(text, -1, CC_UTF8);
}

String& String::operator+=(char character)
{
    return append(character);
}

void String::insert(std::int32_t position, const String& source, std::int32_t sourcePosition, std::int32_t sourceCount)
{
    // An insert is a replacement of zero characters at position, so a position past the end simply
    // appends.
    replace(position, 0, source, sourcePosition, sourceCount);
}

void String::erase(std::int32_t position, std::int32_t count)
{
    // Erasing replaces the range with the empty text, so a count of -1 erases to the end.
    replace(position, count, String(), 0, -1);
}

void String::reserve(std::int32_t bytes)
{
    // Reserving never shrinks the block and never changes the text; a request of 0 or less does
    // nothing.
    if (bytes <= 0) {
        return;
    }
    if (bytes == INT32_MAX) {
        throw TracedException(String("bad_alloc"), String("orvanta::allocatePtr"));
    }
    if (buffer == nullptr) {
        buffer = allocatePtr(bytes + 1);
        capacity = bytes;
        textChanged(-1);
    } else if (capacity < bytes) {
        grow(bytes, capacity + 1);
    }
}

void String::setLength(std::int32_t bytes, char fill)
{
    if (bytes < 0) {
        bytes = 0;
    }
    // Measured with strlen before resizing, because resize writes the new NUL, which could cut the
    // count short.
    const auto oldLength = static_cast<std::int32_t>(std::strlen(cStr()));
    String::resize(bytes);
    if (bytes > oldLength) {
        // Only the bytes beyond the old length are filled. "ab" set to 5 with '-' gives "ab---",
        // and set to 1 it gives "a".
        std::memset(buffer + oldLength, fill, static_cast<std::size_t>(bytes - oldLength));
    }
    textChanged(-1);
}

void String::reverse()
{
    if (buffer == nullptr) {
        return;
    }
    const auto bytes = static_cast<std::int32_t>(std::strlen(buffer));
    if (bytes < 2) {
        return;
    }
    String reversed;
    reversed.resize(bytes);
    std::int32_t offset = 0;
    while (offset < bytes) {
        std::int32_t length = characterBytes(buffer + offset);
        if (length <= 0) {
            length = 1;  // a stray byte moves on its own
        }
        // Each character is copied whole to its mirrored offset, so multibyte sequences keep their
        // byte order: "aé" (61 C3 A9) becomes C3 A9 61.
        copyMemory(reversed.buffer + bytes - offset - length, buffer + offset, length);
        offset += length;
    }
    copyMemory(buffer, reversed.buffer, bytes);
    // Reversing leaves the byte count as it was, but the cached index walk must start again.
    textChanged(byteLength);
}

std::int32_t String::getLength(std::int32_t maxBytes) const
{
    // maxBytes limits how far the count reads; -1 reads up to the NUL.
    return countCharacters(buffer, maxBytes);
}

std::int32_t String::getByteCount(std::int32_t count) const
{
    if (buffer == nullptr || count == 0) {
        return 0;
    }
    // The whole text: its whole characters up to the NUL or a malformed one, as walking
    // them one by one gives.
    if (count < 0) {
        return wholeCharacterBytes(buffer, -1);
    }
    // A count past the end stops at the NUL, so it answers the byte count of the whole text.
    return getByteOffset(buffer, count, false);
}

std::int32_t String::getCapacity() const
{
    return buffer == nullptr ? 0 : capacity;
}

bool String::isEmpty() const
{
    if (buffer == nullptr)
        return true;
    // A plain ASCII first byte is a whole character.
    const auto first = static_cast<unsigned char>(buffer[0]);
    if (first != 0 && first < 0x80)
        return false;
    // A first byte that is a NUL or from 0x80 counts as empty when no whole character starts
    // there, so a text that begins malformed is empty.
    return characterBytes(buffer) <= 0;
}

const char* String::cStr() const
{
    // A null buffer reads as a static empty string, so the pointer is never null and is always
    // NUL-terminated.
    return buffer == nullptr ? "" : buffer;
}

std::int32_t String::compare(const String& other) const
{
    const bool empty = isEmpty();
    const bool otherEmpty = other.isEmpty();
    if (empty || otherEmpty) {
        // Empty texts, including those that start malformed, equal each other and sort before any
        // non-empty text.
        return empty == otherEmpty ? 0 : (empty ? -1 : 1);
    }
    return CHCompareTexts(buffer, -1, other.buffer, -1, CaseSensitive, CC_UTF8);
}

bool String::operator==(const String& other) const
{
    // Case-sensitive UTF-8 texts are equal exactly when their bytes are: with both lengths known,
    // texts of other lengths or bytes differ unless both are empty (nothing before a malformed byte).
    if (buffer != nullptr && other.buffer != nullptr && byteLength >= 0 && other.byteLength >= 0) {
        if (byteLength == other.byteLength &&
            std::memcmp(buffer, other.buffer, static_cast<std::size_t>(byteLength)) == 0)
            return true;
        return isEmpty() && other.isEmpty();
    }
    // When either buffer is null or either length is unknown (-1), the full comparison decides.
    return compare(other) == 0;
}

bool String::operator==(const char* text) const
{
    if (buffer != nullptr && text != nullptr) {
        // Equal plain ASCII bytes up to where the texts part: when both bytes there are plain
        // ASCII or NUL, that decides, and as the general comparison below does.
        std::size_t at = 0;
        // Stops at the first difference, or at the first NUL or non-ASCII byte; up to there both
        // texts share the same prefix.
        while (buffer[at] == text[at] && static_cast<unsigned char>(buffer[at] - 1) < 0x7F)
            ++at;
        const auto mine = static_cast<unsigned char>(buffer[at]);
        const auto theirs = static_cast<unsigned char>(text[at]);
        if (mine < 0x80 && theirs < 0x80)
            return mine == theirs;
    }
    // The same as comparing with String(text), without making one.
    const std::int32_t bytes = wholeCharacterBytes(text, -1);
    if (isEmpty() || bytes == 0) {
        return isEmpty() && bytes == 0;
    }
    // Case-sensitive UTF-8 texts are equal exactly when their bytes are.
    return std::strlen(buffer) == static_cast<std::size_t>(bytes) &&
           std::memcmp(buffer, text, static_cast<std::size_t>(bytes)) == 0;
}

bool String::operator!=(const String& other) const
{
    return !(*this == other);
}

bool String::operator!=(const char* text) const
{
    return !(*this == text);
}

const char* String::operator[](std::int32_t index) const
{
    // A negative index throws. An index past the end answers the NUL's address, because the walk
    // stops there.
    if (index < 0) {
        throw TracedException(String("out_of_range"), String("String::operator[] const"));
    }
    if (buffer == nullptr) {
        return nullptr;
    }
    return buffer + indexOffset(index);
}

char* String::operator[](std::int32_t index)
{
    if (index < 0) {
        throw TracedException(String("out_of_range"), String("String::operator[]"));
    }
    if (buffer == nullptr) {
        return nullptr;
    }
    // The caller may write a NUL through the address.
    byteLength = -1;
    return buffer + indexOffset(index);
}

std::int32_t String::indexOffset(std::int32_t index) const
{
    // The cache packs the characters walked into the high 32 bits and the byte offset reached into
    // the low 32 bits, and an earlier index restarts from 0. After index 5 was reached at byte 7,
    // index 8 walks only three characters on from byte 7.
    const std::uint64_t last = lastIndex.load(std::memory_order_relaxed);
    auto walked = static_cast<std::int32_t>(last >> 32);
    auto offset = static_cast<std::int32_t>(last & 0xFFFFFFFFU);
    if (walked > index) {
        walked = 0;
        offset = 0;
    }
    // As getByteOffset (not strict), from the last index reached.
    for (; walked < index && buffer[offset] != '\0'; ++walked) {
        const std::int32_t length = characterBytes(buffer + offset);
        if (length <= 0) {
            break;
        }
        offset += length;
    }
    // Stores where this walk ended, even when it fell short of index at the NUL, so the next call
    // resumes from there.
    lastIndex.store((static_cast<std::uint64_t>(walked) << 32) | static_cast<std::uint32_t>(offset),
                    std::memory_order_relaxed);
    return offset;
}

std::int32_t String::storedBytes()
{
    // A length of -1 means unknown; it is recounted here and cached until the next change.
    if (byteLength < 0) {
        byteLength = static_cast<std::int32_t>(std::strlen(cStr()));
    }
    return byteLength;
}

void String::textChanged(std::int32_t bytes)
{
    byteLength = bytes;
    // Any change to the bytes can move character boundaries, so the index cache restarts from the
    // beginning.
    lastIndex.store(0, std::memory_order_relaxed);
}

GS::UniString String::toUniString() const
{
    return GS::UniString(cStr(), -1, CC_UTF8);
}

GS::UniString& String::toUniString(GS::UniString& out, std::int32_t budget) const
{
    // budget limits how many bytes are converted; the limit is cut back to whole characters so
    // that no sequence is split.
    out = GS::UniString(cStr(), wholeCharacterBytes(cStr(), budget), CC_UTF8);
    return out;
}

IO::Name& String::toName(IO::Name& out) const
{
    out = IO::Name(toUniString());
    return out;
}

char* String::copyTo(char* target, std::int32_t count) const
{
    if (target == nullptr) {
        return nullptr;
    }
    const std::int32_t bytes = getByteCount(count);
    // count is in characters, and their bytes plus a NUL are written, so target needs
    // getByteCount(count) + 1 bytes.
    copyMemory(target, cStr(), bytes);
    target[bytes] = '\0';
    return target;
}

void String::copyToUTF16(GS::uchar_t* target, std::int32_t bufferBytes) const
{
    if (target == nullptr) {
        return;
    }
    // A buffer of fewer than 3 bytes only has room for the terminator.
    if (bufferBytes >= 0 && bufferBytes < 3) {
        target[0] = 0;
        return;
    }
    // Half the bytes are UTF-16 units, and one of them is kept for the terminator, so 20 bytes
    // allow 9 units of text.
    const std::int32_t characters = bufferBytes < 0 ? -1 : bufferBytes / 2 - 1;
    const GS::UniString text = substring(0, characters).toUniString();
    std::size_t units = text.GetLength();
    // A character outside the basic plane takes two units: never write past
    // the buffer, and never leave half of a pair at the end.
    if (characters >= 0 && units > static_cast<std::size_t>(characters)) {
        units = static_cast<std::size_t>(characters);
        // For example, with a limit of 9 units where unit 9 would begin a surrogate pair, only 8
        // units are kept.
        if (units > 0 && text[static_cast<GS::UIndex>(units - 1)] >= 0xD800 &&
            text[static_cast<GS::UIndex>(units - 1)] <= 0xDBFF) {
            --units;
        }
    }
    GS::ucsncpy(target, text.ToUStr(), units);
    target[units] = 0;
}

void String::toHandle(GSHandle& handle) const
{
    // The old handle is disposed first. The new handle holds the text with its NUL, so its size is
    // the byte length plus 1.
    disposeHandle(handle);
    const auto bytes = static_cast<std::int32_t>(std::strlen(cStr()));
    handle = allocateHandle(bytes + 1);
    copyMemory(*handle, cStr(), bytes + 1);
}

String String::substring(std::int32_t position, std::int32_t count) const
{
    if (buffer == nullptr || position < 0 || count == 0) {
        return String();
    }
    const std::int32_t offset = getByteOffset(buffer, position, true);
    // A position at or past the end yields the empty text, as does a position reached only through
    // malformed bytes.
    if (offset < 0 || buffer[offset] == '\0') {
        return String();
    }
    // The count of characters becomes a byte budget measured from offset, not strict, so a short
    // tail just ends at the NUL. For "héllo", substring(1, 2) starts at byte 1 and takes 3 bytes,
    // "él".
    const std::int32_t bytes = count < 0 ? -1 : getByteOffset(buffer + offset, count, false);
    return String(buffer + offset, bytes, CC_UTF8);
}

std::int32_t String::find(const String& needle, std::int32_t from) const
{
    return find(needle.buffer, from, -1);
}

std::int32_t String::find(const char* needle, std::int32_t from, std::int32_t length) const
{
    const std::int32_t count = needleLength(needle, length);
    if (buffer == nullptr || count == 0) {
        return -1;
    }
    if (from < 0) {
        from = 0;
    }
    const std::int32_t textLength = getLength();
    // The sum is taken in 64 bits so that from + count cannot overflow; a needle longer than the
    // rest of the text cannot match.
    if (textLength == 0 || textLength < std::int64_t{from} + count) {
        return -1;
    }
    std::int32_t offset = getByteOffset(buffer, from, true);
    if (offset < 0) {
        return -1;
    }
    for (std::int32_t position = from; position <= textLength - count; ++position) {
        // Positions advance by whole characters, and the test of the first byte skips the full
        // comparison at most positions.
        if (buffer[offset] == needle[0] && equalCharacters(buffer + offset, needle, count)) {
            return position;
        }
        const std::int32_t step = characterBytes(buffer + offset);
        // A malformed character ends the search, since no later position can be reached by whole
        // characters.
        if (step <= 0) {
            return -1;
        }
        offset += step;
    }
    return -1;
}

std::int32_t String::find(char character, std::int32_t from) const
{
    // The character is wrapped as a one-byte needle ending in a NUL, so the text search handles
    // it.
    const char needle[2] = {character, '\0'};
    return find(needle, from, -1);
}

std::int32_t String::findLast(const String& needle, std::int32_t from) const
{
    return findLast(needle.buffer, from, -1);
}

std::int32_t String::findLast(const char* needle, std::int32_t from, std::int32_t length) const
{
    const std::int32_t count = needleLength(needle, length);
    const std::int32_t textLength = getLength();
    if (count == 0 || textLength == 0 || textLength < count) {
        return -1;
    }
    // A start too late for the whole needle moves back to the last place where the needle fits,
    // and a negative start means the same.
    if (from < 0 || std::int64_t{from} + count > textLength) {
        from = textLength - count;
    }
    for (std::int32_t position = from; position >= 0; --position) {
        // Each position is mapped again from the start of the text; a position reached only
        // through malformed bytes gives -1 and is skipped.
        const std::int32_t offset = getByteOffset(buffer, position, true);
        if (offset >= 0 && buffer[offset] == needle[0] && equalCharacters(buffer + offset, needle, count)) {
            return position;
        }
    }
    return -1;
}

std::int32_t String::findFirstOf(const String& set, std::int32_t from) const
{
    return findInSet(set.buffer, from, true);
}

std::int32_t String::findFirstOf(const char* set, std::int32_t from) const
{
    return findInSet(set, from, true);
}

std::int32_t String::findFirstNotOf(const String& set, std::int32_t from) const
{
    return findInSet(set.buffer, from, false);
}

std::int32_t String::findFirstNotOf(const char* set, std::int32_t from) const
{
    return findInSet(set, from, false);
}

std::int32_t String::findLastOf(const String& set, std::int32_t from) const
{
    return findLastInSet(set.buffer, from, true);
}

std::int32_t String::findLastOf(const char* set, std::int32_t from) const
{
    return findLastInSet(set, from, true);
}

std::int32_t String::findLastNotOf(const String& set, std::int32_t from) const
{
    return findLastInSet(set.buffer, from, false);
}

std::int32_t String::findLastNotOf(const char* set, std::int32_t from) const
{
    return findLastInSet(set, from, false);
}

std::int32_t String::findInSet(const char* set, std::int32_t from, bool wanted) const
{
    // An empty text, a null set, or a set whose first character is malformed finds nothing.
    if (isEmpty() || set == nullptr || characterBytes(set) <= 0) {
        return -1;
    }
    if (from < 0) {
        from = 0;
    }
    const std::int32_t textLength = getLength();
    if (from >= textLength) {
        return -1;
    }
    std::int32_t offset = getByteOffset(buffer, from, true);
    if (offset < 0) {
        return -1;
    }
    for (std::int32_t position = from; position < textLength; ++position) {
        if (isInSet(buffer + offset, set) == wanted) {
            return position;
        }
        offset += characterBytes(buffer + offset);
    }
    return -1;
}

std::int32_t String::findLastInSet(const char* set, std::int32_t from, bool wanted) const
{
    if (isEmpty() || set == nullptr || characterBytes(set) <= 0) {
        return -1;
    }
    const std::int32_t textLength = getLength();
    if (from < 0) {
        // A negative start means the last character.
        from = textLength - 1;
    }
    if (from >= textLength) {
        return -1;
    }
    for (std::int32_t position = from; position >= 0; --position) {
        const std::int32_t offset = getByteOffset(buffer, position, true);
        if (offset >= 0 && isInSet(buffer + offset, set) == wanted) {
            return position;
        }
    }
    return -1;
}

std::int32_t String::findWord(const char* word, std::int32_t from, std::int32_t length) const
{
    const std::int32_t count = needleLength(word, length);
    if (count == 0) {
        return -1;
    }
    // Each retry starts one character past the last hit, so overlapping candidates are still
    // tried.
    for (std::int32_t position = find(word, from, count); position >= 0; position = find(word, position + 1, count)) {
        // A word character right before the hit means it lies inside a longer word, so "cat" at
        // position 3 of "concat" is skipped.
        if (position > 0 && isWordCharacter(buffer + getByteOffset(buffer, position - 1, false))) {
            continue;
        }
        // The offset is not strict, so a hit that ends the text lands on the NUL, which counts as
        // a word boundary.
        const char* after = buffer + getByteOffset(buffer, position + count, false);
        if (*after == '\0' || !isWordCharacter(after)) {
            return position;
        }
    }
    return -1;
}

std::int32_t String::findWord(const String& word, std::int32_t from) const
{
    return findWord(word.buffer, from, -1);
}

void String::split(const String& separator, std::vector<String>& pieces, bool keepEmpty) const
{
    pieces.clear();
    const std::int32_t separatorLength = separator.getLength();
    std::int32_t start = 0;
    if (separatorLength > 0) {
        // Each piece is the text between the current start and the next separator, searched in
        // characters.
        for (std::int32_t found = find(separator, 0); found >= 0; found = find(separator, start)) {
            String piece = substring(start, found - start);
            if (keepEmpty || !piece.isEmpty()) {
                pieces.push_back(std::move(piece));
            }
            start = found + separatorLength;
        }
    }
    // The tail after the last separator is always a candidate, and with an empty separator it is
    // the whole text. "a,,b" split at "," gives a and b, or a, "" and b when empty pieces are
    // kept.
    String rest = substring(start);
    if (keepEmpty || !rest.isEmpty()) {
        pieces.push_back(std::move(rest));
    }
}

String String::toUpper() const
{
    String copy(*this);
    if (copy.buffer != nullptr) {
        CHtoUpper(copy.buffer, -1, CC_UTF8);
        // The case mapping rewrites the bytes in place, so the length is marked unknown and
        // recounted on demand.
        copy.textChanged(-1);
    }
    return copy;
}

String String::toLower() const
{
    String copy(*this);
    if (copy.buffer != nullptr) {
        CHtoLower(copy.buffer, -1, CC_UTF8);
        copy.textChanged(-1);
    }
    return copy;
}

bool String::isAlphanumeric(std::int32_t position, std::int32_t bytes) const
{
    // classify answers a set of bits, where 1 means a letter occurs and 2 means a digit occurs.
    // Only 3 passes here, so "a1" is alphanumeric while "ab" is only alphabetic.
    return classify(position, bytes) == 3;
}

bool String::isAlphabetic(std::int32_t position, std::int32_t bytes) const
{
    return classify(position, bytes) == 1;
}

bool String::isNumeric(std::int32_t position, std::int32_t bytes) const
{
    return classify(position, bytes) == 2;
}

String& String::trim(const String& set, const String& replacement, bool atStart, bool atEnd)
{
    if (isEmpty() || set.isEmpty() || !(atStart || atEnd)) {
        return *this;
    }
    const std::int32_t length = getLength();
    const std::int32_t first = findFirstNotOf(set);
    String result;
    // A text made wholly of set characters becomes one replacement per character, whatever atStart
    // and atEnd say.
    if (first < 0) {
        result = repeated(replacement, length);
    } else {
        const std::int32_t leading = atStart ? first : 0;
        // Counts the trailing set characters. For "  ab " with set " ", the length is 5 and the
        // last non-set character is at 3, so 1 is trailing and 2 are leading.
        const std::int32_t trailing = atEnd ? length - 1 - findLastNotOf(set) : 0;
        result = repeated(replacement, leading);
        result.append(substring(leading, length - leading - trailing));
        result.append(repeated(replacement, trailing));
    }
    *this = result;
    return *this;
}

String& String::trim(const String& set, bool atStart, bool atEnd)
{
    return trim(set, String(), atStart, atEnd);
}

String& String::replaceAll(const String& needle, const String& replacement)
{
    const std::int32_t needleCount = needle.getLength();
    if (needleCount == 0 || buffer == nullptr) {
        return *this;
    }
    // One pass giving what replacing hit by hit gives: the search goes on behind
    // each replacement, and matches lie within the whole characters at the
    // start; once anything is replaced, the text ends at a malformed character.
    const std::int32_t needleBytes = needle.getByteCount(needleCount);
    // Called with no count, getByteCount gives the bytes of all the replacement's whole
    // characters.
    const std::int32_t replacementBytes = replacement.getByteCount();
    const std::int32_t wholeBytes = wholeCharacterBytes(buffer, -1);
    std::string result;
    std::int32_t copied = 0;
    std::int32_t offset = 0;
    // The scan stops once fewer bytes remain than the needle needs. Matched bytes are skipped, so
    // hits never overlap: "aaa" with "aa" replaced by "b" gives "ba".
    while (wholeBytes - offset >= needleBytes) {
        if (std::memcmp(buffer + offset, needle.buffer, static_cast<std::size_t>(needleBytes)) == 0) {
            result.append(buffer + copied, static_cast<std::size_t>(offset - copied));
            result.append(replacement.cStr(), static_cast<std::size_t>(replacementBytes));
            offset += needleBytes;
            copied = offset;
        } else {
            offset += characterBytes(buffer + offset);
        }
    }
    // With no hit the text stays exactly as it is, malformed tail included.
    if (result.empty() && copied == 0) {
        return *this;
    }
    // Only bytes up to wholeBytes are kept, which is where a malformed tail is dropped.
    result.append(buffer + copied, static_cast<std::size_t>(wholeBytes - copied));
    // Make room first so that a failed allocation leaves the text unchanged.
    reserve(static_cast<std::int32_t>(result.size()));
    assign(result.data(), static_cast<std::int32_t>(result.size()), CC_UTF8);
    return *this;
}

String& String::replaceAny(const String& set, const String& replacement)
{
    if (set.isEmpty()) {
        return *this;
    }
    const std::int32_t replacementCount = replacement.getLength();
    // The search resumes after the inserted replacement, so replacement characters that belong to
    // set are not replaced again.
    for (std::int32_t found = findFirstOf(set, 0); found >= 0; found = findFirstOf(set, found + replacementCount)) {
        replace(found, 1, replacement);
    }
    return *this;
}

bool String::findEnclosed(std::int32_t& position, std::int32_t& end, const String& set) const
{
    // position is the start of the search and receives the index after the opening character; end
    // receives the next occurrence of that same character. In x'ab'y with set "'", the opening is
    // at 1, position becomes 2 and end 4.
    const std::int32_t opening = findFirstOf(set, position);
    if (opening < 0) {
        // With no opening, position becomes -1 and end is left as it was.
        position = -1;
        return false;
    }
    position = opening + 1;
    end = find(substring(opening, 1), position);
    return end >= 0;
}

bool String::padLeft(std::int32_t width, const String& pad)
{
    return padTo(*this, width, pad, true);
}

bool String::padRight(std::int32_t width, const String& pad)
{
    return padTo(*this, width, pad, false);
}

String& String::setNumber(std::int16_t value)
{
    return assignNumber(*this, value);
}

String& String::setNumber(std::uint16_t value)
{
    return assignNumber(*this, value);
}

String& String::setNumber(std::int32_t value)
{
    return assignNumber(*this, value);
}

String& String::setNumber(std::uint32_t value)
{
    return assignNumber(*this, value);
}

String& String::setNumber(std::int64_t value)
{
    return assignNumber(*this, value);
}

String& String::setNumber(std::uint64_t value)
{
    return assignNumber(*this, value);
}

String& String::setNumber(double value)
{
    return assignNumber(*this, value);
}

void String::appendBytes(const char* bytes, std::int32_t count)
{
    if (count <= 0) {
        return;
    }
    // storedBytes uses the cached length and recounts only when it is unknown.
    const std::int32_t length = storedBytes();
    // Refuses a total that, together with the NUL, would not fit in int32.
    if (count > INT32_MAX - 1 - length) {
        throw TracedException(String("bad_alloc"), String("orvanta::allocatePtr"));
    }
    const std::int32_t needed = length + count;
    if (buffer == nullptr) {
        String::resize(needed);
    } else if (capacity < needed) {
        // Twice as much: a text appended to piece by piece is copied a bounded number of
        // times in all. Only the text is kept; the room behind it is written next.
        const std::int64_t ahead = std::int64_t{capacity} * 2;
        // The growth is clamped to at least the need and below INT32_MAX so that capacity + 1
        // fits. With capacity 10 and length 10, appending 3 grows the text to 20.
        grow(static_cast<std::int32_t>(std::clamp<std::int64_t>(ahead, needed, INT32_MAX - 1)), length);
    }
    // The bytes are never the String's own (callers copy those first): a plain copy.
    std::memcpy(buffer + length, bytes, static_cast<std::size_t>(count));
    buffer[needed] = '\0';
    textChanged(needed);
}

void String::grow(std::int32_t bytes, std::int32_t kept)
{
    // Not cleared: the caller writes the bytes behind the kept ones before they are read.
    regrowPtr(buffer, bytes + 1, kept);
    // capacity counts text bytes only; the block itself is one byte larger.
    capacity = bytes;
}

std::int32_t String::offsetOf(std::int32_t position) const
{
    return getByteOffset(buffer, position, true);
}

std::int32_t String::classify(std::int32_t position, std::int32_t bytes) const
{
    const std::int32_t offset = offsetOf(position);
    if (offset < 0) {
        return 0;
    }
    return classifyCharacters(cStr() + offset, bytes);
}

bool operator<(const String& first, const String& second)
{
    // The order follows compare, so empty texts come first.
    return first.compare(second) < 0;
}

bool operator>(const String& first, const String& second)
{
    return first.compare(second) > 0;
}

String operator+(const String& first, const String& second)
{
    return String(first, second);
}

String operator+(const String& first, const char* second)
{
    String result(first);
    result.append(second);
    return result;
}

String operator+(const char* first, const String& second)
{
    String result(first);
    result.append(second);
    return result;
}

std::ostream& operator<<(std::ostream& stream, const String& text)
{
    return stream << text.cStr();
}

void handleToString(GSHandle handle, String& text)
{
    text.clear();
    const std::int32_t size = getHandleSize(handle);
    // assign keeps whole characters up to any NUL within the handle's size, so a trailing NUL in
    // the handle does no harm.
    if (size >= 1) {
        text.assign(*handle, size, CC_UTF8);
    }
}

std::int32_t countCompleteBytes(const char* text, std::int32_t limit, GSCharCode encoding)
{
    if (text == nullptr || limit == 0) {
        return 0;
    }
    if (encoding == CC_UTF8) {
        return wholeCharacterBytes(text, limit);
    }
    std::int32_t walked = 0;
    while (limit < 0 || walked < limit) {
        std::int32_t length = 0;
        // Each UTF-16 unit counts as 2 bytes, and a zero unit ends the count.
        if (encoding == CC_UTF16) {
            // An odd byte left at the end is not counted.
            if (limit >= 0 && limit - walked < 2) {
                break;
            }
            length = (text[walked] == '\0' && text[walked + 1] == '\0') ? 0 : 2;
        } else {
            length = characterBytesWithin(text + walked, limit < 0 ? -1 : limit - walked, encoding);
        }
        // A character longer than the bytes that remain is not counted, so the answer never
        // exceeds limit.
        if (length <= 0 || (limit >= 0 && length > limit - walked)) {
            break;
        }
        walked += length;
    }
    return walked;
}

std::int32_t getCharacterBytes(const char* text, GSCharCode& encoding, std::int32_t available)
{
    if (text == nullptr) {
        return 0;
    }
    // A UTF-16 unit is 2 bytes unless it is the zero terminator or fewer than 2 bytes remain.
    if (encoding == CC_UTF16) {
        const bool room = available < 0 || available >= 2;
        return room && !(text[0] == '\0' && text[1] == '\0') ? 2 : 0;
    }
    if (available == 0 || text[0] == '\0') {
        return 0;
    }
    if (encoding != CC_UTF8) {
        // A unit cut off at the end of the bytes is no character: reading it
        // whole would read past them.
        return characterBytesWithin(text, available, encoding);
    }
    const std::int32_t length = characterBytesWithin(text, available);
    if (length > 0) {
        return length;
    }
    // Not UTF-8 after all: the rest is read as the Western code page.
    encoding = CC_WesternEuropean;
    // encoding is passed by reference, so the caller sees the switch and can read the rest in the
    // same encoding.
    return CHCharBytes(text, encoding);
}

std::int32_t getByteOffset(const char* text, std::int32_t index, bool strict)
{
    if (index < 0) {
        // A negative index gives -1 when strict and offset 0 otherwise.
        return strict ? -1 : 0;
    }
    if (text == nullptr) {
        // A null text has only position 0 when strict.
        return index == 0 || !strict ? 0 : -1;
    }
    std::int32_t offset = 0;
    for (std::int32_t walked = 0; walked < index && text[offset] != '\0'; ++walked) {
        // A byte below 0x80 (not the NUL, the loop stops there) is a whole character.
        const std::int32_t length = static_cast<unsigned char>(text[offset]) < 0x80 ? 1 : characterBytes(text + offset);
        if (length <= 0) {
            // Strict mode rejects a walk through a malformed byte; otherwise the answer is where
            // the walk stopped, so "ab" followed by 0xFF gives 2 for index 5.
            return strict ? -1 : offset;
        }
        offset += length;
    }
    // An index past the end answers the NUL's offset in both modes.
    return offset;
}

std::int32_t countCharacters(const char* text, std::int32_t maxBytes)
{
    if (text == nullptr) {
        return 0;
    }
    std::int32_t count = 0;
    std::int32_t offset = 0;
    while (maxBytes < 0 || offset < maxBytes) {
        // A plain ASCII byte (not the NUL) is a whole character: no need to decode it.
        if (static_cast<unsigned char>(text[offset] - 1) < 0x7F) {
            ++offset;
            ++count;
            continue;
        }
        const std::int32_t length = characterBytesWithin(text + offset, maxBytes < 0 ? -1 : maxBytes - offset);
        if (length <= 0) {
            break;
        }
        offset += length;
        ++count;
    }
    return count;
}

std::int32_t classifyCharacters(const char* text, std::int32_t maxBytes)
{
    if (text == nullptr || text[0] == '\0' || maxBytes == 0) {
        return 0;
    }
    std::int32_t classes = 0;
    std::int32_t offset = 0;
    while (maxBytes < 0 || offset < maxBytes) {
        const std::int32_t length = characterBytesWithin(text + offset, maxBytes < 0 ? -1 : maxBytes - offset);
        if (length <= 0) {
            break;
        }
        const char* character = text + offset;
        if (CHisAlpha(character, CC_UTF8)) {
            classes |= 1;
        } else if (CHisDigit(character, CC_UTF8)) {
            classes |= 2;
        } else if (CHisAlnum(character, CC_UTF8)) {
            classes |= 3;
        } else {
            // Any character that is neither letter nor digit, such as a space or punctuation,
            // makes the whole answer 0.
            return 0;
        }
        offset += length;
    }
    return classes;
}

bool equalCharacters(const char* first, const char* second, std::int32_t count)
{
    const char* left = first == nullptr ? "" : first;
    const char* right = second == nullptr ? "" : second;
    for (std::int32_t compared = 0; count < 0 || compared < count; ++compared) {
        const std::int32_t length = characterBytes(left);
        // Characters of different byte lengths differ; when both sides stand at a NUL or a
        // malformed byte, both lengths are 0.
        if (length != characterBytes(right)) {
            return false;
        }
        if (length <= 0) {
            // Both walks ended: equal when both stand at their NUL.
            return *left == '\0' && *right == '\0';
        }
        if (std::memcmp(left, right, static_cast<std::size_t>(length)) != 0) {
            return false;
        }
        left += length;
        right += length;
    }
    // The first count characters matched, even if the texts go on past them.
    return true;
}

}  // namespace orvanta
