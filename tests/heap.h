// Counts what a stretch of code takes from the heap. A program that links heap.cpp has its operator new replaced.
#pragma once

#include <cstdint>

namespace gamecfg::test {

// Counts from its own construction.
class HeapUse {
 public:
  HeapUse();

  std::int64_t allocations() const;

  // Bytes taken less bytes given back.
  std::int64_t bytes() const;

 private:
  std::int64_t allocations_before_;
  std::int64_t bytes_before_;
};

}  // namespace gamecfg::test
