/*
 * Wraps the host memory manager: each call's result and the host's last error are checked, and a
 * failure becomes a TracedException of type bad_alloc through throwBadAlloc. A thread-local flag
 * makes a failure while that exception is being built throw a plain std::bad_alloc instead of
 * recursing. The resize functions allocate a new block, copy the kept bytes, free the old one and
 * write the caller's variable only at the end. The dispose functions null the variable after
 * freeing.
 */
#include "foundation/Memory.h"

#include "foundation/TracedException.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace orvanta {

namespace {

// The flags every allocation here passes to the host; resizePtr tests them for ALLOCATE_CLEAR to
// decide whether it must clear by hand.
constexpr GSFlags AllocationFlags = 2;

// Set while a memory exception is being made: its own texts need memory, and
// a failure there must not recurse.
thread_local bool makingMemoryException = false;

[[noreturn]] void throwBadAlloc(const char* message)
{
    // A failure inside the TracedException being built lands here with the flag set and throws
    // plain std::bad_alloc.
    if (makingMemoryException) {
        throw std::bad_alloc();
    }
    // The flag is set while the TracedException is made and reset when marker is destroyed as the
    // throw leaves the function.
    struct Marker {
        Marker() { makingMemoryException = true; }
        ~Marker() { makingMemoryException = false; }
    } marker;
    throw TracedException(String("bad_alloc"), String(message));
}

bool hostFailed()
{
    return BMError() != NoError;
}

// A new pointer block made with flags; throws "orvanta::allocatePtr" when none is made.
GSPtr newPointer(std::int32_t size, GSFlags flags)
{
    GSPtr pointer = BMAllocatePtr(size, flags, 0);
    if (pointer == nullptr || hostFailed()) {
        throwBadAlloc("orvanta::allocatePtr");
    }
    return pointer;
}

bool handleIsEmpty(GSHandle handle)
{
    // A null handle and a handle whose pointed-to pointer is null both count as empty.
    return handle == nullptr || *handle == nullptr;
}

}  // namespace

GSPtr allocatePtr(std::int32_t size)
{
    return newPointer(size, AllocationFlags);
}

void resizePtr(GSPtr& pointer, std::int32_t size)
{
    if (pointer == nullptr) {
        pointer = allocatePtr(size);
        return;
    }
    const std::int32_t oldSize = getPtrSize(pointer);
    if (oldSize == size) {
        return;
    }
    // Allocated without clearing: the kept bytes are copied over and only the rest is
    // cleared, which gives the same block as clearing it all first.
    GSPtr grown = newPointer(size, AllocationFlags & ~ALLOCATE_CLEAR);
    try {
        // The bytes both sizes share: 10 to 4 keeps 4, while 4 to 10 keeps 4 and clears bytes 4 to
        // 9 when the flags ask for clearing; the max stops a negative size from giving a negative
        // count.
        const std::int32_t kept = std::max(std::min(oldSize, size), 0);
        if (kept > 0) {
            copyMemory(grown, pointer, kept);
        }
        if ((AllocationFlags & ALLOCATE_CLEAR) != 0 && size > kept) {
            std::memset(grown + kept, 0, static_cast<std::size_t>(size - kept));
        }
        // The old block is freed only after the copy; on any throw the new block is freed and
        // pointer is not assigned.
        disposePtr(pointer);
    } catch (...) {
        disposePtr(grown);
        throw;
    }
    pointer = grown;
}

GSPtr clonePtr(GSConstPtr pointer)
{
    if (pointer == nullptr) {
        return nullptr;
    }
    const std::int32_t size = getPtrSize(pointer);
    GSPtr copy = allocatePtr(size);
    if (size > 0) {
        copyMemory(copy, pointer, size);
    }
    return copy;
}

std::int32_t getPtrSize(GSConstPtr pointer)
{
    if (pointer == nullptr) {
        return 0;
    }
    const GSSize size = BMGetPtrSize(pointer);
    if (hostFailed()) {
        throwBadAlloc("orvanta::getPtrSize");
    }
    return static_cast<std::int32_t>(size);
}

void disposePtr(GSPtr& pointer)
{
    if (pointer == nullptr) {
        return;
    }
    BMKillPtr(&pointer);
    if (hostFailed()) {
        throwBadAlloc("orvanta::disposePtr");
    }
    pointer = nullptr;
}

void disposePtr(GSPtr* pointer)
{
    if (pointer != nullptr) {
        disposePtr(*pointer);
    }
}

GSHandle allocateHandle(std::int32_t size)
{
    GSHandle handle = BMAllocateHandle(size, AllocationFlags, 0);
    if (handle == nullptr || hostFailed()) {
        throwBadAlloc("orvanta::allocateHandle");
    }
    return handle;
}

void lockHandle(GSHandle /*handle*/) {}

void unlockHandle(GSHandle /*handle*/) {}

GSHandle cloneHandle(GSHandle handle)
{
    if (handleIsEmpty(handle)) {
        // An empty handle answers null, whereas handleToHandle answers a 0-byte handle for the
        // same input.
        return nullptr;
    }
    GSHandle copy = nullptr;
    BMHandleToHandle(handle, &copy);
    if (copy == nullptr || hostFailed()) {
        throwBadAlloc("orvanta::cloneHandle");
    }
    return copy;
}

void resizeHandle(GSHandle& handle, std::int32_t size)
{
    if (handle == nullptr) {
        handle = allocateHandle(size);
        return;
    }
    // A handle with a null block pointer measures 0, so nothing is copied from it.
    const std::int32_t oldSize = getHandleSize(handle);
    if (oldSize == size) {
        return;
    }
    // Unlike resizePtr, this allocates with the full flags and copies through the block pointers
    // of both handles.
    GSHandle grown = allocateHandle(size);
    try {
        if (std::min(oldSize, size) > 0) {
            copyMemory(*grown, *handle, std::min(oldSize, size));
        }
        disposeHandle(handle);
    } catch (...) {
        disposeHandle(grown);
        throw;
    }
    handle = grown;
}

std::int32_t getHandleSize(GSHandle handle)
{
    if (handleIsEmpty(handle)) {
        return 0;
    }
    const GSSize size = BMGetHandleSize(handle);
    if (hostFailed()) {
        throwBadAlloc("orvanta::getHandleSize");
    }
    return static_cast<std::int32_t>(size);
}

void disposeHandle(GSHandle& handle)
{
    if (handle == nullptr) {
        return;
    }
    BMKillHandle(&handle);
    if (hostFailed()) {
        throwBadAlloc("orvanta::disposeHandle");
    }
    handle = nullptr;
}

void* copyMemory(void* destination, const void* source, std::int32_t count)
{
    // A non-positive count returns before the null checks, so copyMemory(nullptr, nullptr, 0)
    // throws nothing.
    if (count <= 0) {
        return destination;
    }
    if (destination == nullptr || source == nullptr) {
        throwBadAlloc("orvanta::copyMemory");
    }
    BNCopyMemory(destination, source, count);
    return destination;
}

void clearMemory(void* address, std::int32_t count)
{
    BNFillMemory(address, count, 0);
}

void ptrToHandle(GSConstPtr pointer, GSHandle* handle, std::int32_t count)
{
    if (handle == nullptr) {
        throwBadAlloc("orvanta::ptrToHandle-A");
    }
    if (pointer == nullptr) {
        *handle = allocateHandle(0);
        return;
    }
    const std::int32_t size = getPtrSize(pointer);
    // count 0 stands for the whole pointer: a 12-byte pointer with count 0 copies 12, while count
    // 13 throws.
    if (count == 0) {
        count = size;
    }
    if (count < 0 || count > size) {
        throwBadAlloc("orvanta::ptrToHandle-A");
    }
    GSHandle made = nullptr;
    // The handle is made into a local, so the caller's variable is written only on success.
    BMPtrToHandle(pointer, &made, count);
    if (made == nullptr || hostFailed()) {
        throwBadAlloc("orvanta::ptrToHandle-B");
    }
    *handle = made;
}

void handleToHandle(GSHandle source, GSHandle* handle)
{
    if (handle == nullptr) {
        throwBadAlloc("orvanta::handleToHandle-A");
    }
    GSHandle made = nullptr;
    if (handleIsEmpty(source)) {
        // An empty source gets a fresh 0-byte handle with the same flags instead of a host copy.
        made = BMAllocateHandle(0, AllocationFlags, 0);
    } else {
        BMHandleToHandle(source, &made);
    }
    if (made == nullptr || hostFailed()) {
        throwBadAlloc("orvanta::handleToHandle-B");
    }
    *handle = made;
}

void handleAndHandle(GSHandle source, GSHandle destination)
{
    // source and destination go to the host unchecked; only the host's error is tested.
    BMHandleAndHandle(source, destination);
    if (hostFailed()) {
        throwBadAlloc("orvanta::handleAndHandle");
    }
}

void ptrAndHandle(GSConstPtr pointer, GSHandle* handle, std::int32_t count)
{
    if (count <= 0) {
        return;
    }
    // getPtrSize of null is 0, so any positive count with a null pointer throws here.
    if (handle == nullptr || count > getPtrSize(pointer)) {
        throwBadAlloc("orvanta::ptrAndHandle-A");
    }
    BMPtrAndHandle(pointer, *handle, count);
    if (hostFailed()) {
        throwBadAlloc("orvanta::ptrAndHandle-B");
    }
}

std::int32_t getMemoryError()
{
    return static_cast<std::int32_t>(BMError());
}

void swapBytes2(void* value)
{
    auto* bytes = static_cast<unsigned char*>(value);
    // Reversing converts between byte orders: bytes 12 34 become 34 12.
    std::reverse(bytes, bytes + 2);
}

void swapBytes4(void* value)
{
    auto* bytes = static_cast<unsigned char*>(value);
    std::reverse(bytes, bytes + 4);
}

void swapBytes8(void* value)
{
    auto* bytes = static_cast<unsigned char*>(value);
    std::reverse(bytes, bytes + 8);
}

}  // namespace orvanta
