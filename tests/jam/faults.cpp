/*
 * Puts this program's own versions in place of pread64 and the global operator new and delete.
 * They consult the shared faults object, so a test sets its fields to make reads or allocations
 * fail.
 */
#include "tests/jam/faults.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>

using orvek::test::faults;

// The linker's --wrap option sends the reader's calls here.
ssize_t RealRead(int fd, void* buffer, std::size_t size, off_t offset) asm("__real_pread64");
ssize_t FaultyRead(int fd, void* buffer, std::size_t size, off_t offset) asm("__wrap_pread64");

ssize_t FaultyRead(int fd, void* buffer, std::size_t size, off_t offset) {
  // Failed reads are counted too.
  ++faults.reads;
  if (offset >= faults.unreadable_from) {
    errno = EIO;
    return -1;
  }
  // A read that crosses the limit is shortened: with the limit at 1133, 512 bytes at 1024 become
  // 109.
  const auto readable = std::min(faults.unreadable_from - offset, static_cast<off_t>(size));
  return RealRead(fd, buffer, static_cast<std::size_t>(readable), offset);
}

void* operator new(std::size_t size) {
  void* memory = size <= faults.largest_allocation ? std::malloc(size) : nullptr;
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

// Memory comes from malloc above, so it must go back through free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
