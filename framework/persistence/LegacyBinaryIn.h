#pragma once

// Reads the primitive values of the legacy binary style file: fixed-width
// numbers in the byte order of the platform that wrote the file, single
// bytes, booleans and NUL-terminated texts, from a DataBufferIn.

#include "foundation/CadIO.h"

#include <cstdint>

namespace orvanta {

class DataBufferIn;
class DateTime;
class String;

/// A legacy binary stream over a DataBufferIn that supplies the bytes.
///
/// The state is a copy of the source's state, taken after every read. A read
/// that cannot take all the bytes its value needs (the data ends inside the
/// value, or before it) also adds Failure, which stays until a new source is
/// set: a cut-off file never passes for a whole one. Once the state holds Bad
/// or Failure, reads leave their values unchanged. Nothing throws except
/// "bad_alloc" when a text cannot grow.
class LegacyBinaryIn : public virtual CadIO {
public:
    /// Platform word of data written little-endian.
    static constexpr std::int32_t LittleEndianPlatform = 2;
    /// Platform word of data written big-endian.
    static constexpr std::int32_t BigEndianPlatform = 1;

    /// A stream over source (not owned; it must outlive this stream) whose
    /// numbers are in the order of platform. The state is the source's state,
    /// or Failure without a source.
    explicit LegacyBinaryIn(DataBufferIn* source, std::int32_t platform = LittleEndianPlatform);
    /// Leaves the source alone.
    ~LegacyBinaryIn() override;

    /// Re-targets the stream as the constructor does; the platform word stays.
    void setSource(DataBufferIn* source);
    /// Answers the source (null: none).
    DataBufferIn* getSource() const { return source; }
    /// Sets the platform word: LittleEndianPlatform or BigEndianPlatform.
    void setPlatform(std::int32_t platform) { platformWord = platform; }
    /// Answers the platform word.
    std::int32_t getPlatform() const { return platformWord; }
    /// Answers 'mm' (0x6D6D) for little-endian data, else 'MM' (0x4D4D).
    std::uint16_t getPlatformSign() const;
    /// Answers the error code of the source (see DataBufferIn::getError), or
    /// the memory manager's last error without a source.
    std::int32_t getError() const override;

    /// Reads 4 bytes as a signed 32-bit number; 0 when the data has ended.
    LegacyBinaryIn& operator>>(std::int32_t& value);
    /// Reads 4 bytes as an unsigned 32-bit number.
    LegacyBinaryIn& operator>>(std::uint32_t& value);
    /// Reads 2 bytes as a signed 16-bit number.
    LegacyBinaryIn& operator>>(std::int16_t& value);
    /// Reads 2 bytes as an unsigned 16-bit number.
    LegacyBinaryIn& operator>>(std::uint16_t& value);
    /// Reads 8 bytes as an IEEE 754 double.
    LegacyBinaryIn& operator>>(double& value);
    /// Reads one byte as it is; unchanged when no byte could be read.
    LegacyBinaryIn& operator>>(char& value);
    /// Reads one byte: true when it is not 0; unchanged when none could be read.
    LegacyBinaryIn& operator>>(bool& value);
    /// Reads bytes up to and including a 0 byte into text; bytes from 0x80 up
    /// are dropped, so only plain ASCII is kept.
    LegacyBinaryIn& operator>>(String& text);
    /// Reads a text as operator>>(String) does: day/month/year/hour/minute/
    /// second. When it holds exactly those six numbers within their ranges
    /// (a real calendar date, years 1 to 2100) the value becomes that local
    /// time with this machine's UTC offset; otherwise it is left unchanged.
    /// The state says only whether the text could be read.
    LegacyBinaryIn& operator>>(DateTime& value);

private:
    bool canRead() const;
    void takeState(bool complete);
    template <typename Value, typename Convert>
    LegacyBinaryIn& readNumber(Value& value, Convert convert);
    template <typename Value>
    LegacyBinaryIn& readSingle(Value& value);
    bool readByte(std::uint8_t& byte);

    DataBufferIn* source = nullptr;
    std::int32_t platformWord = LittleEndianPlatform;
    bool truncated = false;
};

}  // namespace orvanta
