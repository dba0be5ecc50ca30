/*
 * Starts the real program as a child process and collects what it writes. Orvek and
 * OrvekOnTerminal create a pipe or pseudo-terminal and go through Capture and OrvekInto to
 * RunOrvek, which spawns the child, runs the callback and then waits. Reading happens in that
 * callback, while the child is still running.
 */
#include "tests/viewer/program.h"

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <system_error>

namespace orvek::test {
namespace {

// Reading after the exit would deadlock: a child with more output than the buffer holds cannot end
// until someone reads.
std::string Capture(int read_end, int write_end, const Arguments& arguments) {
  std::string output;
  OrvekInto(write_end, arguments, [&] { output = Drain(read_end); });
  return output;
}

}  // namespace

void OrvekInto(int fd, const Arguments& arguments, const std::function<void()>& meanwhile) {
  SCOPED_TRACE(testing::PrintToString(arguments));
  const Ending ending = RunOrvek(fd, arguments, meanwhile);
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.errors, "");
}

Ending RunOrvek(int fd, const Arguments& arguments, const std::function<void()>& meanwhile) {
  // The emulator setting is split at blanks; if it is empty, the program itself becomes the first
  // word.
  std::istringstream emulator(ORVEK_EMULATOR);
  Arguments words(std::istream_iterator<std::string>(emulator), {});
  words.emplace_back(ORVEK_PROGRAM);
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Holds pointers into `words`, which must therefore stay unchanged until the child is spawned.
  // The list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (fd == kClosed) {
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  } else {
    // The duplicate does not inherit close-on-exec, so the child keeps its standard output while
    // the original descriptor vanishes.
    EXPECT_EQ(posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO), 0);
  }
  // Truncating keeps the messages of an earlier run out of this one's result.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "stderr", O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t child = 0;
  // Returns the error number itself rather than setting errno, and it is checked after the cleanup
  // so that a failure to start leaks nothing here.
  const int error = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Must come before `meanwhile`: while this process still holds the write end, a reader would not
  // see the end of the output.
  close(fd);
  if (error != 0) throw std::system_error(error, std::generic_category(), argv.front());

  meanwhile();
  int status = -1;
  waitpid(child, &status, 0);
  // A child ended by a signal yields -1. "stderr" is read just when it is a regular file, as a
  // test may have linked it to a device that could be read forever.
  return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          .errors = std::filesystem::is_regular_file("stderr") ? ReadFile("stderr") : ""};
}

std::string Drain(int fd) {
  std::string bytes;
  std::array<char, 4096> block{};
  // An error ends the loop like the end of the file does. On Linux a pseudo-terminal reports its
  // closed other side as an error, and an empty non-blocking descriptor does the same.
  for (ssize_t count = 0; (count = read(fd, block.data(), block.size())) > 0;) {
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  close(fd);
  return bytes;
}

std::string Orvek(const Arguments& arguments) {
  std::array<int, 2> ends{};
  EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
  return Capture(ends[0], ends[1], arguments);
}

std::string OrvekOnTerminal(const Arguments& arguments) {
  // Raw, or the terminal driver would add a carriage return to every line feed.
  termios raw{};
  cfmakeraw(&raw);
  int screen = -1;
  int terminal = -1;
  EXPECT_EQ(openpty(&screen, &terminal, nullptr, &raw, nullptr), 0);
  return Capture(screen, terminal, arguments);
}

std::string Usage() { return ReadFile(ORVEK_USAGE_FILE); }

}  // namespace orvek::test
