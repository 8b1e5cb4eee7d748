#pragma once
// Counts the heap allocations of a benchmark program: the global operator
// new is replaced by one that counts. Include it in the one source of a
// benchmark program (the replacement may be defined only once).

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<std::uint64_t> g_allocations{0};
// The allocations so far.
inline std::uint64_t Count() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace benchalloc

// Kept out of line: inlined into a new-expression, g++ would pair the free()
// below with the expression's operator new and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    benchalloc::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
