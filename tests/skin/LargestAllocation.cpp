// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargestAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the program's global operator new and delete, so that allocate notes each size passed
// to it before calling malloc. A test resets this maximum, runs some code and reads it back.
// Direct malloc calls are not counted.
std::atomic<std::size_t> largest{0};

void note(std::size_t size) {
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void* allocate(std::size_t size) {
    note(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace zephyr::test {
void resetLargestAllocation() { largest.store(0); }
std::size_t largestAllocation() { return largest.load(); }
}  // namespace zephyr::test

// Qt's pictures come from malloc: this program's malloc counts too (glibc's
// own behind it). Not under AddressSanitizer, which has its own malloc.
#if defined(__SANITIZE_ADDRESS__)
#define ZEPHYR_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPHYR_TEST_SANITIZED 1
#endif
#endif
#if !defined(ZEPHYR_TEST_SANITIZED) && defined(__GLIBC__)
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) {
    note(size);
    return __libc_malloc(size);
}
#endif

// This test program's global allocation functions.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
