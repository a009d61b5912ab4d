/*
 * Replaces the global operator new and delete, keeping two running totals. A header in front of
 * each block stores its size, and HeapUse notes the totals when constructed and later answers with
 * the difference.
 */
#include "tests/heap.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Only grows: delete lowers the bytes but not this count.
std::int64_t all_allocations = 0;
std::int64_t live_bytes = 0;

// Stands before each block, so that delete knows how much it gives back.
struct alignas(std::max_align_t) Header {
  std::int64_t size;
};

}  // namespace

void* operator new(std::size_t size) {
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  // Ends the program instead of returning null, for the nothrow form too, which calls this one.
  if (!header) std::abort();
  header->size = static_cast<std::int64_t>(size);
  ++all_allocations;
  live_bytes += header->size;
  // The header's alignment keeps the block after it aligned for ordinary types.
  return header + 1;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return operator new(size); }

void operator delete(void* block) noexcept {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  live_bytes -= header->size;
  std::free(header);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace gamecfg::test {

HeapUse::HeapUse() : allocations_before_(all_allocations), bytes_before_(live_bytes) {}

std::int64_t HeapUse::allocations() const { return all_allocations - allocations_before_; }

std::int64_t HeapUse::bytes() const { return live_bytes - bytes_before_; }

}  // namespace gamecfg::test
