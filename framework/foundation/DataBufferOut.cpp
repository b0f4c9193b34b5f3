/*
 * Collects output bytes in one BufferSize-byte buffer and hands them to the first target set,
 * checked in the order file, block, text, pointer. write and put fill the buffer and call flush
 * when it is full. flush writes to the file, appends to the block, appends only whole UTF-8
 * characters to the String, or grows the host pointer and copies behind the bytes already there. A
 * failure sets Failure, and write, put, flush and room then do nothing until attach or setTarget
 * clears the state.
 */
#include "foundation/DataBufferOut.h"

#include "foundation/DataFile.h"
#include "foundation/Formatting.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"

#include <algorithm>
#include <cstring>

namespace orvanta {

namespace {

// The longest incomplete UTF-8 character that may wait for its last byte.
constexpr std::int32_t longestIncomplete = 3;

}  // namespace

DataBufferOut::DataBufferOut() = default;

DataBufferOut::DataBufferOut(DataFile& file)
{
    attach(nullptr, &file, nullptr, nullptr, true);
}

DataBufferOut::DataBufferOut(MemoryBlock& block)
{
    attach(&block, nullptr, nullptr, nullptr, true);
}

DataBufferOut::DataBufferOut(String& text)
{
    attach(nullptr, nullptr, &text, nullptr, true);
}

DataBufferOut::DataBufferOut(GSPtr& pointer)
{
    attach(nullptr, nullptr, nullptr, &pointer, true);
}

DataBufferOut::~DataBufferOut()
{
    // flush can append to a String or allocate a host pointer, either of which may throw while
    // memory is short.
    try {
        flush();
        disposePtr(buffer);
    } catch (...) {
        // Memory ran out while handing over the last bytes; a destructor cannot report it.
    }
}

void DataBufferOut::attach(MemoryBlock* block, DataFile* file, String* text, GSPtr* pointer, bool allocate)
{
    // Bytes still held for an earlier target are dropped here, whereas setTarget flushes them
    // first.
    state = Good;
    if (allocate) {
        disposePtr(buffer);
        // With allocate off the existing buffer is kept; if there is none, write and put add
        // failure.
        buffer = allocatePtr(BufferSize);
    }
    held = 0;
    written = 0;
    blockTarget = block;
    fileTarget = file;
    textTarget = text;
    pointerTarget = pointer;
    positionFileAtEnd();
}

void DataBufferOut::clearTargets()
{
    fileTarget = nullptr;
    blockTarget = nullptr;
    textTarget = nullptr;
    pointerTarget = nullptr;
}

void DataBufferOut::positionFileAtEnd()
{
    // Positioning at the end makes every write append; a file that cannot be positioned fails the
    // stream at once.
    if (fileTarget != nullptr && !fileTarget->setPosition(fileTarget->getSize()))
        addState(Failure);
}

void DataBufferOut::ensureBuffer()
{
    if (buffer == nullptr)
        buffer = allocatePtr(BufferSize);
}

void DataBufferOut::prepareNewTarget()
{
    // The held bytes go to the old target before the targets are cleared. The state is reset
    // afterwards, so a failure there does not carry over to the new target.
    flush();
    state = Good;
    held = 0;
    written = 0;
    clearTargets();
    ensureBuffer();
}

void DataBufferOut::setTarget(DataFile& file)
{
    prepareNewTarget();
    fileTarget = &file;
    positionFileAtEnd();
}

void DataBufferOut::setTarget(MemoryBlock& block)
{
    prepareNewTarget();
    blockTarget = &block;
}

void DataBufferOut::setTarget(GSPtr& pointer)
{
    prepareNewTarget();
    pointerTarget = &pointer;
}

void DataBufferOut::setTarget(String& text)
{
    prepareNewTarget();
    textTarget = &text;
}

std::int32_t DataBufferOut::getError() const
{
    if (fileTarget != nullptr)
        return fileTarget->getStatus();
    if (blockTarget != nullptr)
        return getMemoryError();
    return 0;
}

void DataBufferOut::write(const void* bytes, std::int32_t count)
{
    if (state != Good || bytes == nullptr || count <= 0)
        return;
    if (buffer == nullptr) {
        addState(Failure);
        return;
    }
    const char* source = static_cast<const char*>(bytes);
    while (count > 0) {
        // Example: with 61000 bytes held and count 1000, piece is 440; the buffer is flushed, and
        // the next pass copies the other 560.
        const std::int32_t piece = std::min(BufferSize - held, count);
        std::memcpy(buffer + held, source, static_cast<std::size_t>(piece));
        held += piece;
        source += piece;
        count -= piece;
        // flush does nothing unless the state is Good, so a failed flush is not retried.
        if (count > 0 && state == Good) {
            const std::int32_t before = held;
            flush();
            // A full buffer that the target cannot take would never drain.
            if (held == before)
                addState(Failure);
        }
        if (hasFailed())
            return;
    }
}

void DataBufferOut::put(char byte)
{
    if (state != Good)
        return;
    if (buffer == nullptr) {
        addState(Failure);
        return;
    }
    if (held >= BufferSize) {
        flush();
        if (held >= BufferSize)
            addState(Failure);
        if (hasFailed())
            return;
    }
    buffer[held++] = byte;
}

void DataBufferOut::flush()
{
    if (state != Good || held == 0)
        return;
    if (fileTarget != nullptr) {
        if (!fileTarget->write(buffer, held))
            addState(Failure);
        held = 0;
    } else if (blockTarget != nullptr) {
        blockTarget->append(buffer, held);
        held = 0;
    } else if (textTarget != nullptr) {
        flushToText();
    } else if (pointerTarget != nullptr) {
        flushToPointer();
    } else {
        held = 0;
        addState(Failure);
    }
}

void DataBufferOut::flushToText()
{
    // Example: with 10 bytes held whose last two begin a 3-byte character, complete is 8, and
    // those 2 bytes move to the buffer start to wait for the third.
    const std::int32_t complete = countCompleteBytes(buffer, held, CC_UTF8);
    // Already measured as whole characters: appended without a second scan. The text grows
    // geometrically, so flushing a long text copies it a bounded number of times.
    textTarget->appendBytes(buffer, complete);
    const std::int32_t rest = held - complete;
    // A tail longer than any incomplete character cannot complete later, so those bytes are
    // dropped.
    if (rest > longestIncomplete) {
        // A NUL or a malformed sequence: a String cannot hold it.
        held = 0;
        addState(Failure);
        return;
    }
    if (rest > 0 && complete > 0)
        std::memmove(buffer, buffer + complete, static_cast<std::size_t>(rest));
    held = rest;
}

void DataBufferOut::flushToPointer()
{
    GSPtr& target = *pointerTarget;
    // Example: with 100 bytes written, 50 held and a 120-byte pointer, a 150-byte pointer replaces
    // it, the 100 bytes are copied over, and the 50 go at offset 100. A new or grown pointer is
    // exactly the needed size, so each later flush reallocates it again.
    const std::int32_t needed = written + held;
    if (target == nullptr) {
        target = allocatePtr(needed);
        written = 0;
    } else if (needed > getPtrSize(target)) {
        GSPtr grown = allocatePtr(needed);
        if (written > 0)
            copyMemory(grown, target, written);
        disposePtr(target);
        target = grown;
    }
    copyMemory(target + written, buffer, held);
    written += held;
    held = 0;
}

char* DataBufferOut::room(std::int32_t count, std::int32_t& free)
{
    free = 0;
    // Even an empty buffer cannot give room for more than BufferSize bytes, so no flush is tried.
    if (state != Good || buffer == nullptr || count > BufferSize)
        return nullptr;
    if (count > BufferSize - held) {
        flush();
        if (state != Good || count > BufferSize - held)
            return nullptr;
    }
    free = BufferSize - held;
    return buffer + held;
}

void DataBufferOut::commit(std::int32_t count)
{
    // Negative counts add nothing, and held never exceeds BufferSize.
    held += std::clamp(count, 0, BufferSize - held);
}

DataBufferOut& DataBufferOut::operator<<(const String& text)
{
    write(text.cStr(), text.getByteCount());
    return *this;
}

DataBufferOut& DataBufferOut::operator<<(const char* text)
{
    if (text != nullptr)
        write(text, static_cast<std::int32_t>(std::strlen(text)));
    return *this;
}

DataBufferOut& DataBufferOut::operator<<(double value)
{
    return *this << toString(value, 0.0);
}

DataBufferOut& DataBufferOut::operator<<(std::int32_t value)
{
    return *this << toString(value);
}

DataBufferOut& DataBufferOut::operator<<(std::uint32_t value)
{
    return *this << toString(value, false);
}

DataBufferOut& DataBufferOut::operator<<(std::int16_t value)
{
    return *this << toString(value);
}

DataBufferOut& DataBufferOut::operator<<(std::uint16_t value)
{
    return *this << toString(value);
}

DataBufferOut& DataBufferOut::operator<<(bool value)
{
    const bool words = (formatFlags & BoolAlpha) != 0;
    return *this << (words ? (value ? "true" : "false") : (value ? "1" : "0"));
}

}  // namespace orvanta
