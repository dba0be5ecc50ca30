/*
 * Opens files that have positions and reads them with pread, which neither uses nor moves the
 * descriptor's own offset.
 */
#include "platform/readonlyfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvek::platform {

std::optional<ReadOnlyFile> ReadOnlyFile::Open(std::string_view path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  Descriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  // A pipe or a socket cannot seek, so the lseek fails and turns it away.
  if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || S_ISDIR(status.st_mode) ||
      lseek(file.Get(), 0, SEEK_SET) != 0) {
    return std::nullopt;
  }
  return ReadOnlyFile(std::move(file));
}

std::int64_t ReadOnlyFile::Size() const {
  struct stat status {};
  return fstat(descriptor_.Get(), &status) == 0 ? status.st_size : 0;
}

std::optional<std::size_t> ReadOnlyFile::ReadAt(std::int64_t offset, std::span<char> buffer,
                                                std::size_t needed) const {
  std::size_t total = 0;
  // One pread may bring less than asked, or more than needed: with 4 needed and room for 16, all
  // 16 may come at once. If needed exceeds the buffer, the rest becomes empty, pread gives 0 and
  // the loop ends.
  while (total < needed) {
    const std::span<char> rest = buffer.subspan(total);
    const ssize_t count = pread(descriptor_.Get(), rest.data(), rest.size(), offset);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    total += static_cast<std::size_t>(count);
    offset += count;
  }
  return total;
}

}  // namespace orvek::platform
