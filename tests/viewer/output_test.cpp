/*
 * Checks what leaves the program through a pipe, a terminal, a file or an output that fails. Pipes
 * must carry the bytes unchanged, whereas a terminal gets control characters in visible form and a
 * colour reset at the end if colour was sent. LargeOutput adds a text too big for a pipe's buffer,
 * to provoke failures and waits in the middle of writing.
 */
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/viewer/program.h"

namespace orvek::test {
namespace {

using namespace std::string_literals;
using Output = WithBase;

const Arguments kShowText{"base.jhr", "text", "1"};
const std::string kColourReset = "\x1b[22;23;24;25;27;28;29;37m";

// What "text" shows for a message without subfields whose text is one line.
std::string Framed(const std::string& line) {
  return "\n" + std::string(79, '=') +
         "\nFrom    :                # To      : \nMsg.No  : 1              # Subject : \n" +
         std::string(79, '-') + "\n " + line + "\n" + std::string(79, '=') + "\n";
}

TEST_F(Output, APipeGetsEveryByteUnchanged) {
  // The text opens with sequences that a terminal would have filtered. A carriage return is left
  // out of the loop because it is shown as a line feed.
  std::string text = "\x1b[31m\xC2\x9B";
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r') text += static_cast<char>(byte);
  }
  BaseImage({{.text = text}}).Save();
  EXPECT_EQ(Orvek(kShowText), Framed(text));
}

TEST_F(Output, ATerminalIsShownControlsInsteadOfObeyingThem) {
  // Colour, a plain cursor-right, tabs and line feeds pass; other controls are shown with a caret.
  // C2 followed by 80 to 9F is a control in UTF-8 and becomes "?", so in C2 C2 9F the first C2
  // stays. The literal before "c" is split because the hex escape would otherwise take in the
  // letter.
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b]0;title\a \x1b[6n \x1b"
       "c",
       "^[]0;title^G ^[[6n ^[c"},
      {"\0\x01\b\x1f\x7f"s, "^@^A^H^_^?"},
      {"\t\n\x1b[C\x1b[12C", "\t\n\x1b[C\x1b[12C"},
      {"\x1b[1;2C \x1b[?1m \x1b[31\rm \x1b", "^[[1;2C ^[[?1m ^[[31\nm ^["},
      {"\xC2\x80 \xC2\xC2\x9F \xC2\xA0 \x9B\xFF\xC2", "? \xC2? \xC2\xA0 \x9B\xFF\xC2"},
  };
  for (const auto& [text, shown] : cases) {
    BaseImage({{.text = text}}).Save();
    EXPECT_EQ(OrvekOnTerminal(kShowText), Framed(shown));
  }
}

TEST_F(Output, ColourPassesAndIsResetAtTheEnd) {
  for (const std::string text : {"\x1b[m", "\x1b[1;31;44mred"}) {
    BaseImage({{.text = text}}).Save();
    EXPECT_EQ(OrvekOnTerminal(kShowText), Framed(text) + kColourReset);
  }
}

TEST_F(Output, FieldsAreFilteredAfterTheyAreCutAndJoined) {
  // The cut at 15 characters leaves just "\x1b[3" of the sender's colour code. Filtered before the
  // cut, it would have passed as complete and then reached the terminal broken.
  BaseImage spoilt({Letter("123456789012\x1b[31m", "cr\r", "\x1b[1m")});
  // The count claims a second message, which adds an error after the coloured line; the reset must
  // come after that too.
  Put32(spoilt.jhr, kActiveMsgsAt, 2);
  spoilt.Save();
  EXPECT_EQ(OrvekOnTerminal({"base.jhr", "list", "-tlast"}),
            "00001 123456789012^[[3 cr^M             \x1b[1m" + std::string(36, ' ') + "\n" +
                Error("Error: Couldn't load Message [00002]") + kColourReset);
  EXPECT_NE(OrvekOnTerminal({"base.jhr", "header", "1"}).find("To           :cr^M\n"),
            std::string::npos);
}

// Writing to this device fails with "no space left".
int FullDisk() { return open("/dev/full", O_WRONLY); }

// With the controlling side closed, writes to the terminal end fail with an input/output error.
int HungUpTerminal() {
  int screen = -1;
  int terminal = -1;
  EXPECT_EQ(openpty(&screen, &terminal, nullptr, nullptr, nullptr), 0);
  close(screen);
  return terminal;
}

int ClosedPipe() {
  std::array<int, 2> ends{};
  EXPECT_EQ(pipe(ends.data()), 0);
  close(ends[0]);
  return ends[1];
}

// The text exceeds the usual 64 KiB pipe buffer on Linux, so the program cannot finish writing
// before someone reads. The member initializers run before the constructor's body, which relies on
// `text`. O_CLOEXEC keeps the child from inheriting the pipe's ends by accident.
class LargeOutput : public WithBase {
 protected:
  LargeOutput() {
    BaseImage({{.text = text}}).Save();
    EXPECT_EQ(pipe2(pipe_ends.data(), O_CLOEXEC), 0);
  }

  std::string text = std::string(300000, 'x');
  std::array<int, 2> pipe_ends{};
};

TEST_F(LargeOutput, AFailedWriteIsReportedOnEveryWayOutUnlessAPipeWasClosed) {
  // Functions rather than descriptors, because each run closes the one it is given. A closed pipe
  // is a reader that has had enough, so it ends with status 0 and no message.
  const std::pair<int (*)(), Ending> failures[] = {
      {FullDisk, {1, "orvek: write error: No space left on device\n"}},
      {[] { return kClosed; }, {1, "orvek: write error: Bad file descriptor\n"}},
      {HungUpTerminal, {1, "orvek: write error: Input/output error\n"}},
      {ClosedPipe, {0, ""}},
  };
  const Arguments ways_out[] = {
      kShowText,                  // long: fails on the way
      {"base.jhr", "list", "1"},  // short, like the rest: fails at the last flush
      {"base.jhr", "list", "9"},  // a function's error
      {},                         // the usage text
      {"none.jhr", "header"},     // the failed opening
      {"base.none", "header"},    // the missing file
  };
  for (const auto& [output, expected] : failures) {
    for (const Arguments& arguments : ways_out) {
      SCOPED_TRACE(testing::PrintToString(arguments));
      const Ending ending = RunOrvek(output(), arguments);
      EXPECT_EQ(ending.status, expected.status);
      EXPECT_EQ(ending.errors, expected.errors);
    }
    OrvekInto(output(), {"base.jhr", "nothing"});  // no output, so no failure
  }
}

TEST_F(LargeOutput, WhatFitsUnderAFileSizeLimitStays) {
  // Must stay in scope during the run for the limit to hold.
  const FileSizeLimit limit(1000);
  const Ending ending = RunOrvek(open("out", O_WRONLY | O_CREAT, 0600), kShowText);
  EXPECT_EQ(ending.status, 1);
  EXPECT_EQ(ending.errors, "orvek: write error: File too large\n");
  EXPECT_EQ(ReadFile("out"), Framed(text).substr(0, 1000));
}

TEST_F(LargeOutput, TheStatusTellsOfAFailedWriteWhenStandardErrorCannot) {
  // RunOrvek opens "stderr" for the child, so this link makes the error message itself impossible
  // to write.
  std::filesystem::create_symlink("/dev/full", "stderr");
  EXPECT_EQ(RunOrvek(FullDisk(), kShowText).status, 1);
}

TEST_F(LargeOutput, ARangeStopsAtAFailedWrite) {
  // Only the last message has a text, so the text file is read only by a run that gets that far.
  BaseImage many(std::vector<Message>(1000));
  many.Add({.text = "last"});
  many.Save();
  // The watch is set before the run and queues an event if the text file is read. It is
  // non-blocking, so with no event Drain returns empty instead of waiting.
  const auto reaches_the_end = [](int fd) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, "base.jdt", IN_ACCESS);
    RunOrvek(fd, {"base.jhr", "text", "-tlast"});
    return !Drain(watch).empty();
  };
  // Shows that the probe does fire when output succeeds; without it the two checks below could
  // pass for the wrong reason.
  EXPECT_TRUE(reaches_the_end(open("/dev/null", O_WRONLY)));
  EXPECT_FALSE(reaches_the_end(FullDisk()));
  EXPECT_FALSE(reaches_the_end(ClosedPipe()));
}

TEST_F(LargeOutput, ASlowReaderOfANonBlockingPipeLosesNothing) {
  // The flag belongs to the open pipe, so the child's copy of the descriptor has it too.
  fcntl(pipe_ends[1], F_SETFL, O_NONBLOCK);
  OrvekInto(pipe_ends[1], kShowText, [this] {
    pollfd readable{.fd = pipe_ends[0], .events = POLLIN, .revents = 0};
    poll(&readable, 1, -1);
    // Once the first bytes are there, the pause gives the program time to fill the pipe and meet a
    // write that would block.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Drain(pipe_ends[0]), Framed(text));
  });
}

}  // namespace
}  // namespace orvek::test
