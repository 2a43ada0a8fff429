/*
 * Replaces the program's global operator new and delete with ones over malloc and free, and while
 * a watch lives raises a shared atomic maximum whenever a request exceeds it.
 */
#include "tests/support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> watching = false;
std::atomic<std::size_t> largestAllocation = 0;

void* allocate(std::size_t size) noexcept {
    if (watching) {
        for (std::size_t largest = largestAllocation; size > largest;) {
            // A failed exchange reloads `largest`, so the loop ends once another thread has stored
            // a size at least as big.
            if (largestAllocation.compare_exchange_weak(largest, size)) break;
        }
    }
    // malloc(0) may return null, which operator new would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// The forms that the standard library's others call, and those that it calls itself.
void* operator new(std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

AllocationWatch::AllocationWatch() {
    largestAllocation = 0;
    watching = true;
}

AllocationWatch::~AllocationWatch() {
    watching = false;
}

std::size_t AllocationWatch::largest() const {
    return largestAllocation;
}
