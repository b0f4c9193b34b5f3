/*
 * Routes every global operator new and delete of the process through malloc and free, with a
 * countdown that can be armed. failAllocation sets the countdown to n; when the nth coming
 * allocation brings it to zero, allocate counts a failure and throws std::bad_alloc;
 * resetAllocationFailure disarms it and answers the count. The nothrow forms turn that throw into
 * a null pointer.
 */
#include "shortcut/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace shortcuttest {

namespace {

// Single-threaded tests only arm it; plain counters suffice.
std::int64_t countdown = 0;
std::int64_t failures = 0;

void* allocate(std::size_t size)
{
    // With nth 2, the next allocation drops the countdown to 1 and succeeds, and the one after
    // reaches 0 and throws; later ones succeed, and 0 or less never fires.
    if (countdown > 0 && --countdown == 0) {
        ++failures;
        throw std::bad_alloc();
    }
    // Size 0 asks for one byte, so a null from malloc(0) is not taken for failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

void failAllocation(std::int64_t nth)
{
    failures = 0;
    countdown = nth;
}

std::int64_t resetAllocationFailure()
{
    countdown = 0;
    return failures;
}

}  // namespace shortcuttest

// Every unaligned form of both halves is replaced, so that each allocation and
// release, also under AddressSanitizer, pairs malloc with free.
void* operator new(std::size_t size)
{
    return shortcuttest::allocate(size);
}

void* operator new[](std::size_t size)
{
    return shortcuttest::allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return shortcuttest::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return shortcuttest::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
