#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace orvek::platform {

// Buffered output of lines, and the only code that knows about terminals.
//
// To a pipe or a file every byte goes out unchanged. To a terminal each line is filtered, so that
// a stranger's text can colour and indent itself but do nothing else:
//  - tab, line feed, colour (ESC [ digits and ';' m) and cursor-forward (ESC [ digits C) pass;
//  - every other byte below 0x20, and 0x7F, is shown in caret notation: ^[, ^G, ^?;
//  - a C1 control in UTF-8 (0xC2, then 0x80 to 0x9F) is shown as '?'.
// Other high bytes are letters in the old character sets and pass, so a terminal is only protected
// if it reads UTF-8.
class Console {
 public:
  // `fd` stays the caller's.
  Console(int fd, bool is_terminal) : fd_(fd), is_terminal_(is_terminal) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console() { Flush(); }

  // Writes `line` and a line feed.
  void WriteLine(std::string_view line = {});

  // Puts one blank in front of the next line.
  void Indent() { Put(" "); }

  // Returns a terminal to plain light grey, keeping its background. It is taken to start out so,
  // which means that nothing is sent unless a colour sequence has gone out.
  void ResetColour();

  void Flush();

  // Why the first failed write failed; no error until then. All later output is dropped, and
  // reporting it is left to the caller. What is still buffered has not been tried: Flush first.
  std::error_code Failure() const { return failure_; }

 private:
  void PutFiltered(std::string_view line);
  void Put(std::string_view bytes);
  void Send(std::string_view bytes);

  int fd_;
  bool is_terminal_;
  bool colour_changed_ = false;
  std::error_code failure_;
  std::size_t used_ = 0;
  std::array<char, 65536> buffer_{};
};

// The console on standard output. It is flushed when the process exits, too late for anyone to
// learn of a failure.
Console& StandardOutput();

}  // namespace orvek::platform
