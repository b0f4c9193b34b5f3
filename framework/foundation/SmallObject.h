#pragma once

#include "host/gsroot/MemoryManager.h"

#include <cstddef>
#include <new>

namespace orvanta {

/// A base for objects made and deleted by the thousand, each for a moment (the nodes handed
/// out while a document is read or written): their memory comes from the host's object
/// memory, which reuses small blocks without the general heap. It adds no size.
class SmallObject {
public:
    /// Memory for an object of size bytes; throws std::bad_alloc when none is left.
    static void* operator new(std::size_t size)
    {
        if (void* object = GS::MemoryManager::Allocate(size))
            return object;
        throw std::bad_alloc();
    }
    /// Over-aligned objects take the general heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    /// Frees an object's memory.
    static void operator delete(void* object) noexcept { GS::MemoryManager::Free(object); }
    /// Frees an over-aligned object's memory.
    static void operator delete(void* object, std::align_val_t alignment) noexcept
    {
        ::operator delete(object, alignment);
    }
};

}  // namespace orvanta
