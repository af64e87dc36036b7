#include "bench/frame/allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Operator new has no object to keep a count in.
thread_local int64_t allocationCount = 0;  // NOLINT(*-avoid-non-const-global-variables)

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

int64_t CountAllocations(const std::function<void()>& work) {
    const int64_t before = allocationCount;
    work();
    return allocationCount - before;
}

}  // namespace bench
