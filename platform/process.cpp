/*
 * Asks /proc for the executable's path, and has failed writes return errors.
 */
#include "platform/process.h"

#include <unistd.h>

#include <array>
#include <csignal>

namespace orvek::platform {

ShortString<> OwnPath() {
  std::array<char, kMaxShortString> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminating zero, so only its count bounds the text.
  if (length <= 0 || path.front() != '/') return {};
  return std::string_view(path.data(), static_cast<std::size_t>(length));
}

void SurviveFailedWrites() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace orvek::platform
