#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/descriptor.h"

namespace orvek::platform {

// A file that is read by position, without a lock. Nothing is cached: every call sees what the
// file holds at that moment.
class ReadOnlyFile {
 public:
  // Never blocks. Refuses directories, and what has no positions, such as a named pipe.
  static std::optional<ReadOnlyFile> Open(std::string_view path);

  // The size in bytes; 0 if the system cannot tell.
  std::int64_t Size() const;

  // Reads from `offset` until `needed` bytes have come or the file ends, and takes along as many
  // more as are at hand and fit into `buffer`. Gives their count, or nothing after a read error
  // or for a negative offset.
  std::optional<std::size_t> ReadAt(std::int64_t offset, std::span<char> buffer,
                                    std::size_t needed) const;

  // The same, with the whole buffer needed.
  std::optional<std::size_t> ReadAt(std::int64_t offset, std::span<char> buffer) const {
    return ReadAt(offset, buffer, buffer.size());
  }

 private:
  explicit ReadOnlyFile(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

  Descriptor descriptor_;
};

}  // namespace orvek::platform
