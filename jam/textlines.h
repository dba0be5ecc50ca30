#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/readonlyfile.h"

namespace orvek::jambase {

// The text of a message as a list of lines. A carriage return ends a line and is not part of it;
// every other byte is, a line feed too. Bytes after the last carriage return are the last line.
class TextLines {
 public:
  // Replaces the lines with those in the `length` bytes at `offset`, or in as many of them as the
  // file has. A length of 0 or less is an empty text. False, with no lines, if the file has none
  // of the bytes, after a read error, or if memory runs out.
  bool Load(const platform::ReadOnlyFile& file, std::int32_t offset, std::int32_t length);

  bool empty() const { return ends_.empty(); }
  std::size_t size() const { return ends_.size(); }

  // The line at `index`, below size(), however long it is. Valid until the next Load.
  std::string_view operator[](std::size_t index) const {
    const std::size_t start = index == 0 ? 0 : ends_[index - 1] + 1;
    return {bytes_.data() + start, ends_[index] - start};
  }

  // All the lines with a line feed between each two, for writing them in one piece.
  std::string_view Joined() const { return {bytes_.data(), empty() ? 0 : ends_.back()}; }

 private:
  void SplitLines(std::size_t size);

  std::vector<char> bytes_;
  std::vector<std::uint32_t> ends_;
};

}  // namespace orvek::jambase
