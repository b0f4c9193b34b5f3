#pragma once

// Buffered output of bytes and number texts to one target: a file (appended
// to), a memory block, a String or a growing host pointer. Bytes go through
// one 61440-byte buffer; the destructor flushes. A failed write leaves the
// stream failed and further output is ignored.

#include "foundation/CadIO.h"
#include "foundation/String.h"
#include "host/gsroot/MemoryManager.h"

#include <cstdint>

namespace orvanta {

class DataFile;
class MemoryBlock;

class DataBufferOut : public virtual CadIO {
public:
    /// Bytes of the buffer.
    static constexpr std::int32_t BufferSize = 61440;

    /// A stream without target or buffer; use attach.
    DataBufferOut();
    /// Appends to file (positioned at its end), with a buffer.
    explicit DataBufferOut(DataFile& file);
    /// Appends to block, with a buffer.
    explicit DataBufferOut(MemoryBlock& block);
    /// Appends to text, with a buffer; an incomplete UTF-8 character at the
    /// end is held back until it is complete.
    explicit DataBufferOut(String& text);
    /// Appends to the host pointer in the variable (null: made on the first
    /// flush), replacing it by a larger one as it grows; with a buffer.
    explicit DataBufferOut(GSPtr& pointer);
    /// Flushes, then frees the buffer; a bad_alloc while flushing is dropped.
    ~DataBufferOut() override;

    /// Clears the state, takes the targets (the first set of file, block,
    /// text, pointer receives the bytes) and, with allocate set, a new
    /// buffer. A file target is positioned at its end.
    void attach(MemoryBlock* block, DataFile* file, String* text, GSPtr* pointer, bool allocate);
    /// Flushes to the old target, clears the state and switches to file
    /// (positioned at its end).
    void setTarget(DataFile& file);
    /// See setTarget(file).
    void setTarget(MemoryBlock& block);
    /// See setTarget(file).
    void setTarget(GSPtr& pointer);
    /// See setTarget(file).
    void setTarget(String& text);

    /// Answers the file target's status; with a block target the memory
    /// manager's last error; else 0.
    std::int32_t getError() const override;

    /// Buffers count bytes, flushing each full buffer; nothing when the state
    /// is not 0.
    void write(const void* bytes, std::int32_t count);
    /// Buffers one byte; nothing when the state is not 0.
    void put(char byte);
    /// Hands the held bytes to the target. Without a target the bytes are
    /// dropped and the stream fails.
    void flush();
    /// Answers where at least count more bytes (at most BufferSize) can be put behind the held
    /// ones, flushing first when they do not fit, and sets free to the bytes that fit there; null
    /// (free 0) when the state is not 0 or the room cannot be made. Bytes put there count once
    /// commit is called, before any other member.
    char* room(std::int32_t count, std::int32_t& free);
    /// Adds count bytes put at room's answer to the held bytes.
    void commit(std::int32_t count);

    /// Writes the UTF-8 bytes of text (no NUL).
    DataBufferOut& operator<<(const String& text);
    /// Writes a NUL-terminated UTF-8 text (no NUL); null writes nothing.
    DataBufferOut& operator<<(const char* text);
    /// Writes the number with 6 significant digits.
    DataBufferOut& operator<<(double value);
    /// Writes the decimal text.
    DataBufferOut& operator<<(std::int32_t value);
    /// Writes the decimal text.
    DataBufferOut& operator<<(std::uint32_t value);
    /// Writes the decimal text.
    DataBufferOut& operator<<(std::int16_t value);
    /// Writes the decimal text.
    DataBufferOut& operator<<(std::uint16_t value);
    /// Writes "1"/"0", or "true"/"false" with the BoolAlpha flag.
    DataBufferOut& operator<<(bool value);

private:
    void clearTargets();
    void prepareNewTarget();
    void positionFileAtEnd();
    void ensureBuffer();
    void flushToText();
    void flushToPointer();

    DataFile* fileTarget = nullptr;
    MemoryBlock* blockTarget = nullptr;
    String* textTarget = nullptr;
    GSPtr* pointerTarget = nullptr;
    GSPtr buffer = nullptr;
    std::int32_t held = 0;
    std::int32_t written = 0;
};

}  // namespace orvanta
