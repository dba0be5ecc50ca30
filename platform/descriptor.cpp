/*
 * Opens and closes the one descriptor that an object owns.
 */
#include "platform/descriptor.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace orvek::platform {

static_assert(sizeof(off_t) == 8, "build with _FILE_OFFSET_BITS=64");

Descriptor::Descriptor(std::string_view path, int flags) {
  const std::string name(path);
  do {
    fd_ = open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd_ < 0 && errno == EINTR);
}

// fd_ is set to -1 before close runs, so a second Close does nothing and reports success.
bool Descriptor::Close() { return !IsOpen() || close(std::exchange(fd_, -1)) == 0; }

}  // namespace orvek::platform
