/*
 * Owns one host memory handle as a byte block, where a null handle stands for the empty block.
 * Copying constructors and copy assignment duplicate the bytes through cloneHandle or
 * handleToHandle. Moves only hand the pointer over, and release gives the handle to the caller
 * without disposing it. Assigning a handle and adopt dispose the old handle before taking the new
 * one. Size and data queries always go through the handle, so they follow the bytes after resize
 * or append.
 */
#include "foundation/MemoryBlock.h"

#include "foundation/Memory.h"

#include <utility>

namespace orvanta {

MemoryBlock::MemoryBlock() : handle(nullptr) {}

// A size of zero or less never reaches allocateHandle, so MemoryBlock(0) and MemoryBlock(-5) both
// hold the null handle.
MemoryBlock::MemoryBlock(std::int32_t size) : handle(size > 0 ? allocateHandle(size) : nullptr) {}

MemoryBlock::MemoryBlock(const void* bytes, std::int32_t length) : handle(nullptr)
{
    if (bytes != nullptr && length > 0) {
        handle = allocateHandle(length);
        copyMemory(*handle, bytes, length);
    }
}

MemoryBlock::MemoryBlock(const MemoryBlock& other) : handle(cloneHandle(other.handle)) {}

MemoryBlock::MemoryBlock(MemoryBlock&& other) noexcept : handle(other.handle)
{
    // The source is nulled so that its destructor disposes nothing; from here the handle belongs
    // to this block.
    other.handle = nullptr;
}

MemoryBlock::~MemoryBlock()
{
    try {
        disposeHandle(handle);
    } catch (...) {
        // A destructor cannot report; the block is the host's to reclaim.
    }
}

MemoryBlock* MemoryBlock::clone() const
{
    return new MemoryBlock(*this);
}

MemoryBlock& MemoryBlock::operator=(const MemoryBlock& other)
{
    if (this == &other) {
        return *this;
    }
    // Copy first: a failed copy leaves the block as it was.
    GSHandle copy = nullptr;
    // A source with no handle, or with a null master pointer, leaves copy null, so the assigned
    // block ends empty.
    if (other.handle != nullptr && *other.handle != nullptr) {
        handleToHandle(other.handle, &copy);
    }
    // Disposal comes only after the copy has succeeded, so an exception from handleToHandle leaves
    // the old handle in place.
    disposeHandle(handle);
    handle = copy;
    return *this;
}

MemoryBlock& MemoryBlock::operator=(MemoryBlock&& other) noexcept
{
    // The old handle goes to other instead of being disposed here; other's destructor or next
    // assignment disposes it.
    std::swap(handle, other.handle);
    return *this;
}

MemoryBlock& MemoryBlock::operator=(GSHandle newHandle)
{
    // Without this check, assigning the handle already held would dispose it and then keep it.
    if (newHandle != handle) {
        disposeHandle(handle);
        handle = newHandle;
    }
    return *this;
}

void MemoryBlock::adopt(GSHandle newHandle)
{
    *this = newHandle;
}

GSHandle MemoryBlock::release()
{
    // Nulling the member before returning means the destructor leaves the handle to the caller.
    GSHandle released = handle;
    handle = nullptr;
    return released;
}

void MemoryBlock::resize(std::int32_t size)
{
    resizeHandle(handle, size);
}

void MemoryBlock::append(const void* bytes, std::int32_t count)
{
    if (count <= 0) {
        return;
    }
    if (bytes == nullptr) {
        copyMemory(nullptr, bytes, count);  // refuses before the block grows
    }
    const std::int32_t oldSize = getSize();
    // The old size is read before resizing, and the new bytes go right behind it: 10 bytes held
    // plus 4 appended fill offsets 10 to 13.
    resizeHandle(handle, oldSize + count);
    // The master pointer is read only after resizeHandle, since resizing may move the bytes.
    copyMemory(*handle + oldSize, bytes, count);
}

std::int32_t MemoryBlock::getSize() const
{
    return getHandleSize(handle);
}

bool MemoryBlock::isEmpty() const
{
    return getSize() == 0;
}

GSHandle MemoryBlock::getHandle() const
{
    return handle;
}

char* MemoryBlock::getData()
{
    // Answers the master pointer, which is where the bytes lie now.
    return handle == nullptr ? nullptr : *handle;
}

const char* MemoryBlock::getData() const
{
    return handle == nullptr ? nullptr : *handle;
}

}  // namespace orvanta
