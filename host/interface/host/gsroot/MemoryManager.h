#pragma once

// The host's memory manager: pointers (blocks addressed directly) and handles
// (a pointer to a master pointer). Every block carries a size header; the
// manager counts live pointers and handles so tests can check that nothing
// leaks, and can be told to fail a coming allocation.

#include <cstddef>
#include <cstdint>

using GSPtr = char*;
using GSConstPtr = const char*;
using GSHandle = char**;
using GSSize = std::int64_t;
using GSFlags = std::int32_t;
using GSMemErr = std::int16_t;

// Error codes answered by BMError.
constexpr GSMemErr NoError = 0;
constexpr GSMemErr ErrParam = -50;
constexpr GSMemErr ErrMemoryFull = -108;
constexpr GSMemErr ErrNilHandle = -109;
constexpr GSMemErr ErrBadBlock = -111;

// Allocation flag: fill the new block with zero bytes.
constexpr GSFlags ALLOCATE_CLEAR = 2;

/// Allocates a pointer block of size bytes (zero-filled when flags has
/// ALLOCATE_CLEAR). Answers null and sets the error on failure.
GSPtr BMAllocatePtr(GSSize size, GSFlags flags, std::int32_t reserve);
/// Answers the size of a pointer block; 0 with ErrBadBlock for a pointer the
/// manager did not hand out, 0 with no error for null.
GSSize BMGetPtrSize(GSConstPtr pointer);
/// Frees a pointer block; a null pointer does nothing, a foreign one sets ErrBadBlock.
void BMKillPtr(GSPtr* pointer);

/// Allocates a handle of size bytes (zero-filled with ALLOCATE_CLEAR); null on failure.
GSHandle BMAllocateHandle(GSSize size, GSFlags flags, std::int32_t reserve);
/// Answers the size of a handle's block; 0 for null or a null master pointer.
GSSize BMGetHandleSize(GSHandle handle);
/// Frees a handle and its block; null does nothing, a foreign handle sets ErrBadBlock.
void BMKillHandle(GSHandle* handle);
/// Makes *destination a new handle holding a copy of source's bytes.
void BMHandleToHandle(GSHandle source, GSHandle* destination);
/// Makes *destination a new handle holding count bytes from pointer.
void BMPtrToHandle(GSConstPtr pointer, GSHandle* destination, GSSize count);
/// Appends the bytes of source to destination (its block is reallocated).
void BMHandleAndHandle(GSHandle source, GSHandle destination);
/// Appends count bytes from pointer to destination.
void BMPtrAndHandle(GSConstPtr pointer, GSHandle destination, GSSize count);
/// Answers the error of the last memory manager call (NoError when it succeeded).
GSMemErr BMError();

/// Copies count bytes (the ranges may overlap).
void BNCopyMemory(void* destination, const void* source, GSSize count);
/// Sets count bytes to value.
void BNFillMemory(void* destination, GSSize count, unsigned char value);

namespace GS {

/// Memory for objects, and inspection and fault injection of the memory manager for tests.
class MemoryManager {
public:
    /// Allocates size bytes for an object, aligned for any fundamental type; null when no
    /// memory is left. These blocks are neither counted nor refused by fault injection.
    static void* Allocate(std::size_t size);
    /// Frees a block made by Allocate; null does nothing. A block freed twice ends the
    /// program with a message.
    static void Free(void* block);

    /// Answers how many pointer blocks are allocated and not yet freed.
    static std::int64_t GetLivePointerCount();
    /// Answers how many handles are allocated and not yet freed.
    static std::int64_t GetLiveHandleCount();
    /// Makes the nth allocation from now fail (1: the next one); every call
    /// that makes or grows a block is an allocation. 0 switches it off.
    static void FailAllocation(std::int32_t nth = 1);
    /// Makes every allocation from the nth on fail, until ResetFailures.
    static void FailAllocationsFrom(std::int32_t nth = 1);
    /// Switches fault injection off.
    static void ResetFailures();
    /// Answers how many allocations were refused since the last reset.
    static std::int64_t GetFailedAllocationCount();
};

}  // namespace GS
