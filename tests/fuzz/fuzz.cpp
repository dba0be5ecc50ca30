/*
 * Holds the entry point that libFuzzer calls for each input, which hands the bytes to the Fuzz
 * that is linked in, and the helpers for checks and memory files.
 */
#include "tests/fuzz/fuzz.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>

#include "tests/files.h"

namespace orvek::test {

void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

int MakeMemoryFile(const std::string& name) {
  // The link leads through this descriptor, so it must stay open while the name is in use.
  const int fd = memfd_create(name.c_str(), 0);
  std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(fd), name);
  return fd;
}

}  // namespace orvek::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Being static, the directory is made once and serves all later inputs too.
  static const orvek::test::ScratchDirectory directory;
  FuzzedDataProvider input(data, size);
  orvek::test::Fuzz(input);
  return 0;
}
