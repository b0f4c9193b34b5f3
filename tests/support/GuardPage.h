#pragma once

// Bytes that end right before a page the process may not read: a read past
// their end faults in any build instead of taking a neighbour's bytes
// unnoticed.

#include <cstddef>
#include <cstring>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

class BytesBeforeGuardPage {
public:
    explicit BytesBeforeGuardPage(std::string_view bytes)
        : page(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))),
          memory(::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
        if (memory == MAP_FAILED || bytes.size() > page)
            return;
        ::mprotect(static_cast<char*>(memory) + page, page, PROT_NONE);
        start = static_cast<char*>(memory) + page - bytes.size();
        std::memcpy(start, bytes.data(), bytes.size());
    }
    ~BytesBeforeGuardPage()
    {
        if (memory != MAP_FAILED)
            ::munmap(memory, 2 * page);
    }
    BytesBeforeGuardPage(const BytesBeforeGuardPage&) = delete;
    BytesBeforeGuardPage& operator=(const BytesBeforeGuardPage&) = delete;

    /// The first byte; null when no guarded memory could be made.
    const char* data() const { return start; }

private:
    std::size_t page;
    void* memory;
    char* start = nullptr;
};
