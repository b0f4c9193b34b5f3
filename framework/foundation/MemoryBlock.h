#pragma once

// An owned block of bytes in one host handle.

#include "host/gsroot/MemoryManager.h"

#include <cstdint>

namespace orvanta {

/// An owned byte block over one host handle (null: the empty block). The
/// block disposes its handle when it dies, is reassigned or adopts another.
class MemoryBlock {
public:
    /// The empty block.
    MemoryBlock();
    /// A block of size bytes; size 0 or less gives the empty block. Throws "bad_alloc".
    explicit MemoryBlock(std::int32_t size);
    /// A block holding a copy of length bytes; null or length 0 or less gives
    /// the empty block. Throws "bad_alloc".
    MemoryBlock(const void* bytes, std::int32_t length);
    /// A block holding a copy of other's bytes. Throws "bad_alloc".
    MemoryBlock(const MemoryBlock& other);
    /// Takes over other's handle; other becomes empty.
    MemoryBlock(MemoryBlock&& other) noexcept;
    /// Disposes the handle.
    virtual ~MemoryBlock();
    /// A new block on the heap holding a copy of the bytes.
    virtual MemoryBlock* clone() const;

    /// Replaces the bytes by a copy of other's; assigning itself does nothing.
    MemoryBlock& operator=(const MemoryBlock& other);
    /// Takes over other's handle; other becomes empty.
    MemoryBlock& operator=(MemoryBlock&& other) noexcept;
    /// Takes the caller's handle as its own, disposing the one held (unless it
    /// is the same handle).
    MemoryBlock& operator=(GSHandle handle);
    /// The same as operator=(handle).
    void adopt(GSHandle handle);
    /// Hands the handle to the caller, who owns it from then on; the block becomes empty.
    GSHandle release();

    /// Grows or shrinks the block to size bytes keeping the bytes that fit. Throws "bad_alloc".
    void resize(std::int32_t size);
    /// Appends count bytes. Throws "bad_alloc".
    void append(const void* bytes, std::int32_t count);
    /// Answers the size in bytes (0 when empty).
    std::int32_t getSize() const;
    /// Answers whether the block holds no byte.
    bool isEmpty() const;
    /// Answers the handle (still owned by the block).
    GSHandle getHandle() const;
    /// Answers the first byte, or null when the block is empty.
    char* getData();
    /// Answers the first byte, or null when the block is empty.
    const char* getData() const;

private:
    GSHandle handle;
};

}  // namespace orvanta
