/*
 * Reads numbers, characters, strings and dates from a DataBufferIn in the legacy binary layout.
 * Each read first checks canRead, pulls bytes one at a time, then calls takeState, which copies
 * the source's state and adds Failure whenever a read came up short. The truncated flag stays set
 * until setSource binds a new source, so once a short read has happened every later read is a
 * no-op. Multi-byte numbers are converted from the byte order chosen by the platform word given at
 * construction.
 */
#include "persistence/LegacyBinaryIn.h"

#include "foundation/DataBufferIn.h"
#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "host/gsroot/ByteOrder.h"
#include "host/gsroot/MemoryManager.h"

#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <type_traits>

namespace orvanta {

namespace {

// Either of these bits, in the source's state or in this reader's own state, stops all further
// reading.
constexpr std::uint16_t failedMask = CadIO::Bad | CadIO::Failure;

// The inclusive low and high limits of one date field.
struct DateField {
    int low;
    int high;
};

// day, month, year, hour, minute, second
constexpr std::array<DateField, 6> dateFields = {{{1, 31}, {1, 12}, {1, 2100}, {0, 23}, {0, 59}, {0, 59}}};

// Reads "d/m/y/h/m/s" strictly: six runs of digits, each within its range,
// forming a real calendar date.
bool parseLegacyDate(const char* text, std::array<int, 6>& values)
{
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index > 0) {
            if (*text != '/')
                return false;
            ++text;
        }
        int value = 0;
        int digits = 0;
        // Each field takes one to four digits, which also keeps value far from overflow.
        for (; *text >= '0' && *text <= '9'; ++text) {
            if (++digits > 4)
                return false;
            value = value * 10 + (*text - '0');
        }
        if (digits == 0 || value < dateFields[index].low || value > dateFields[index].high)
            return false;
        values[index] = value;
    }
    if (*text != '\0')
        return false;
    // The range checks do not catch days past the end of a month. "29/2/2023/0/0/0" passes them
    // but fails ok(), while "29/2/2024/0/0/0" is accepted.
    const std::chrono::year_month_day date{std::chrono::year{values[2]},
                                           std::chrono::month{static_cast<unsigned>(values[1])},
                                           std::chrono::day{static_cast<unsigned>(values[0])}};
    return date.ok();
}

}  // namespace

LegacyBinaryIn::LegacyBinaryIn(DataBufferIn* newSource, std::int32_t platform) : platformWord(platform)
{
    setSource(newSource);
}

LegacyBinaryIn::~LegacyBinaryIn() = default;

void LegacyBinaryIn::setSource(DataBufferIn* newSource)
{
    source = newSource;
    truncated = false;
    // Without a source the reader starts in Failure, so canRead answers false and no later read
    // dereferences the missing source.
    state = source != nullptr ? source->getState() : static_cast<std::uint16_t>(Failure);
}

std::uint16_t LegacyBinaryIn::getPlatformSign() const
{
    return platformWord == LittleEndianPlatform ? GS_LITTLE_ENDIAN_SIGN : GS_BIG_ENDIAN_SIGN;
}

std::int32_t LegacyBinaryIn::getError() const
{
    return source != nullptr ? source->getError() : BMError();
}

bool LegacyBinaryIn::canRead() const
{
    // Both states count, because takeState can add Failure to this reader's own state that the
    // source does not show.
    return source != nullptr && ((source->getState() | state) & failedMask) == 0;
}

void LegacyBinaryIn::takeState(bool complete)
{
    if (!complete)
        truncated = true;
    state = source->getState();
    if (truncated)
        addState(Failure);
}

bool LegacyBinaryIn::readByte(std::uint8_t& byte)
{
    // The source's state is checked both before and after the byte is read, so a byte read while
    // failing is not counted.
    if (!source->isGood())
        return false;
    source->readByte(byte);
    return source->isGood();
}

template <typename Value, typename Convert>
LegacyBinaryIn& LegacyBinaryIn::readNumber(Value& value, Convert convert)
{
    if (!canRead())
        return *this;
    // Zero-filled, so a short read still yields a defined value with the missing bytes set to 0,
    // and Failure is set.
    std::array<std::uint8_t, sizeof(Value)> bytes{};
    std::size_t count = 0;
    while (count < bytes.size() && readByte(bytes[count]))
        ++count;
    std::memcpy(&value, bytes.data(), bytes.size());
    // The bytes are swapped or left as they are according to the platform sign.
    convert(getPlatformSign(), &value);
    takeState(count == bytes.size());
    return *this;
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(std::int32_t& value)
{
    return readNumber(value, IVLong);
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(std::uint32_t& value)
{
    return readNumber(value, IVULong);
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(std::int16_t& value)
{
    return readNumber(value, IVShort);
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(std::uint16_t& value)
{
    return readNumber(value, IVUShort);
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(double& value)
{
    return readNumber(value, IVDouble);
}

template <typename Value>
LegacyBinaryIn& LegacyBinaryIn::readSingle(Value& value)
{
    if (!canRead())
        return *this;
    std::uint8_t byte = 0;
    const bool read = readByte(byte);
    // When no byte arrives, value keeps its old contents. For bool, any nonzero byte reads as
    // true.
    if (read) {
        if constexpr (std::is_same_v<Value, bool>)
            value = byte != 0;
        else
            value = static_cast<Value>(byte);
    }
    takeState(read);
    return *this;
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(char& value)
{
    return readSingle(value);
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(bool& value)
{
    return readSingle(value);
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(String& text)
{
    if (!canRead())
        return *this;
    // The old text is cleared even if nothing can then be read.
    text.clear();
    bool terminated = false;
    std::uint8_t byte = 0;
    // Collected first: a String grows by exactly what is added. As String::append(char),
    // only bytes below 0x80 are characters.
    std::string collected;
    while (readByte(byte)) {
        if (byte == 0) {
            terminated = true;
            break;
        }
        // Bytes of 0x80 and above are dropped rather than stored.
        if (byte < 0x80)
            collected += static_cast<char>(byte);
    }
    text.append(collected.data(), static_cast<std::int32_t>(collected.size()), CC_UTF8);
    // When the data ends before a zero byte, the characters read so far are kept but Failure is
    // set.
    takeState(terminated);
    return *this;
}

LegacyBinaryIn& LegacyBinaryIn::operator>>(DateTime& value)
{
    if (!canRead())
        return *this;
    String text;
    *this >> text;
    std::array<int, 6> fields{};
    // Text that fails to parse leaves value unchanged without setting any failure state. Only a
    // failed string read marks the stream.
    if (!hasFailed() && parseLegacyDate(text.cStr(), fields)) {
        // The fields arrive as day, month, year, hour, minute, second, and are reordered to year,
        // month, day for DateTime.
        value = DateTime(fields[2], fields[1], fields[0], fields[3], fields[4], fields[5]);
        value.setOffsetMinutes(static_cast<std::int16_t>(getUtcOffsetMinutes()));
    }
    return *this;
}

}  // namespace orvanta
