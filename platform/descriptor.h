#pragma once

#include <string_view>
#include <utility>

namespace orvek::platform {

// Owns a file descriptor, or none. Failures leave their reason in `errno`.
class Descriptor {
 public:
  Descriptor() = default;
  // Opens `path` with the flags of open(2); a file that this creates gets 0666 less the umask.
  Descriptor(std::string_view path, int flags);
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() { Close(); }

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

  // False if the system reports a failure; the descriptor is released either way.
  bool Close();

 private:
  int fd_ = -1;
};

}  // namespace orvek::platform
