// Stands between the reader and the system, to watch its reads and to make them, or memory, fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace orvek::test {

struct Faults {
  int reads = 0;
  // As on a disk with a bad sector: in each file, reading stops short of this offset, and a read
  // that starts at it or behind it fails.
  std::int64_t unreadable_from = std::numeric_limits<std::int64_t>::max();
  std::size_t largest_allocation = std::numeric_limits<std::size_t>::max();
};

inline Faults faults;

}  // namespace orvek::test
