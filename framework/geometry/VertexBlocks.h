#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ORVANTA_VERTEX_BLOCKS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTA_VERTEX_BLOCKS_FROM_HEAP 1
#endif
#endif

namespace orvanta {

/// The memory of plain polygon vertices. Polygons are built vertex by vertex, each vertex
/// a heap object of its own, and the general heap spends more on making and freeing one
/// than a polygon spends on keeping it. Blocks of the one size come from slabs and go back
/// to the freeing thread's list of free blocks, which passes whole runs of them to the
/// other threads through a shared list. Slabs are kept for the process's life. Builds with
/// the address sanitizer take every block from the general heap, so that it sees each one.
class VertexBlocks {
public:
    /// The size of a block: that of a plain vertex, at the alignment the general heap gives.
    static constexpr std::size_t blockSize = 48;
    /// Whether blocks come from the slabs (else from the general heap).
#if defined(ORVANTA_VERTEX_BLOCKS_FROM_HEAP)
    static constexpr bool pooled = false;
#else
    static constexpr bool pooled = true;
#endif

    /// A block; throws std::bad_alloc when no memory is left.
    static void* take();
    /// Gives back a block from take (null does nothing), from any thread.
    static void give(void* block) noexcept;
};

}  // namespace orvanta
