/*
 * Collects output in one buffer and sends it to a descriptor. WriteLine takes a line through
 * PutFiltered for a terminal and straight to Put otherwise; Put fills the buffer, and Flush
 * empties it through Send. Send keeps the first failure and drops what it is given from then on,
 * so a caller can go on writing and ask once, after a last Flush.
 */
#include "platform/console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orvek::platform {
namespace {

// The sequence ESC [ `parameters`... `final` with which `text` begins; empty if it does not.
std::string_view LeadingSequence(std::string_view text, std::string_view parameters, char final) {
  if (!text.starts_with("\x1b[")) return {};
  // The search starts behind ESC [ and stops at the first byte that is no parameter. A sequence
  // cut off by the end of the text has no such byte and gives npos.
  const std::size_t end = text.find_first_not_of(parameters, 2);
  if (end == std::string_view::npos || text[end] != final) return {};
  return text.substr(0, end + 1);
}

bool IsUnsafeControl(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return (byte < 0x20 && ch != '\t' && ch != '\n') || byte == 0x7F;
}

bool StartsWithC1Control(std::string_view text) {
  // The mask keeps the top three bits, so 0x9F matches and 0xA0 does not.
  return text.size() >= 2 && text[0] == '\xC2' &&
         (static_cast<unsigned char>(text[1]) & 0xE0) == 0x80;
}

}  // namespace

void Console::WriteLine(std::string_view line) {
  if (is_terminal_) {
    PutFiltered(line);
  } else {
    Put(line);
  }
  Put("\n");
}

void Console::ResetColour() {
  // Switches off each text style by its own code, because a plain reset would also change the
  // background.
  if (colour_changed_) Put("\x1b[22;23;24;25;27;28;29;37m");
  colour_changed_ = false;
}

void Console::Flush() {
  Send({buffer_.data(), used_});
  used_ = 0;
}

void Console::PutFiltered(std::string_view line) {
  while (!line.empty()) {
    std::size_t taken = 1;
    // Sequences are tried first, since their ESC would otherwise be shown as a control byte.
    if (const auto colour = LeadingSequence(line, "0123456789;", 'm'); !colour.empty()) {
      Put(colour);
      taken = colour.size();
      colour_changed_ = true;
    } else if (const auto forward = LeadingSequence(line, "0123456789", 'C'); !forward.empty()) {
      Put(forward);
      taken = forward.size();
    } else if (StartsWithC1Control(line)) {
      Put("?");
      taken = 2;
    } else if (IsUnsafeControl(line.front())) {
      // Flipping bit 0x40 gives the visible partner: 0x1B becomes [ and 0x7F becomes ?.
      const std::array caret{'^', static_cast<char>(line.front() ^ 0x40)};
      Put({caret.data(), caret.size()});
    } else {
      Put(line.substr(0, 1));
    }
    line.remove_prefix(taken);
  }
}

void Console::Put(std::string_view bytes) {
  if (bytes.size() > buffer_.size() - used_) {
    Flush();
    // The flush has already sent the earlier bytes, so sending this piece directly keeps the
    // order.
    if (bytes.size() > buffer_.size()) {
      Send(bytes);
      return;
    }
  }
  std::copy_n(bytes.data(), bytes.size(), buffer_.data() + used_);
  used_ += bytes.size();
}

void Console::Send(std::string_view bytes) {
  while (!bytes.empty() && !failure_) {
    const ssize_t count = write(fd_, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (count == 0) {
      failure_ = std::make_error_code(std::errc::io_error);  // errno has nothing to say
    } else if (errno == EAGAIN) {
      // Whoever shares the descriptor has made it non-blocking; a slow reader is no failure.
      pollfd writable{.fd = fd_, .events = POLLOUT, .revents = 0};
      // Waits without a time limit until the descriptor is writable, then the loop tries the same
      // bytes again.
      poll(&writable, 1, -1);
    } else if (errno != EINTR) {
      failure_.assign(errno, std::generic_category());
    }
  }
}

Console& StandardOutput() {
  static Console console(STDOUT_FILENO, isatty(STDOUT_FILENO) == 1);
  return console;
}

}  // namespace orvek::platform
