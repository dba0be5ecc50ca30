// The least that showing a range can cost: for each message one read of the index, one of the
// header and, for "text", one of the text, with BYTES of unformatted output in all. It trusts the
// base, which is the generator's, and a little-endian machine.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// With its subfields, as generate.cpp makes them.
constexpr std::size_t kLongestHeader = 363;

void Check(ssize_t result) {
  if (result > 0) return;
  std::perror("floor");
  std::exit(1);
}

std::int32_t NumberAt(const char* bytes) {
  std::int32_t number = 0;
  std::memcpy(&number, bytes, sizeof number);
  return number;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: floor NAME list|text MESSAGES BYTES\n", stderr);
    return 2;
  }
  const std::string name = argv[1];
  const bool with_text = std::strcmp(argv[2], "text") == 0;
  const std::size_t messages = std::stoul(argv[3]);
  const std::size_t bytes = std::stoul(argv[4]);
  const int headers = open((name + ".jhr").c_str(), O_RDONLY);
  const int index = open((name + ".jdx").c_str(), O_RDONLY);
  const int texts = open((name + ".jdt").c_str(), O_RDONLY);

  static std::array<char, 4096> block;
  static std::array<char, 65536> output;
  std::size_t used = 0;
  const std::size_t share = bytes / messages;
  const std::size_t left_over = bytes % messages;
  for (std::size_t position = 0; position < messages; ++position) {
    Check(pread(index, block.data(), 8, static_cast<off_t>(position) * 8));
    Check(pread(headers, block.data(), kLongestHeader, NumberAt(&block[4])));
    if (with_text) {
      const auto length = static_cast<std::size_t>(NumberAt(&block[64]));
      Check(pread(texts, block.data(), length, NumberAt(&block[60])));
    }
    const std::size_t count = position < left_over ? share + 1 : share;
    if (used + count > output.size()) {
      Check(write(STDOUT_FILENO, output.data(), used));
      used = 0;
    }
    std::copy_n(block.data(), count, output.data() + used);
    used += count;
  }
  Check(write(STDOUT_FILENO, output.data(), used));
}
