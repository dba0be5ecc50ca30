// Runs the real program. Unless it returns an Ending, a run is expected to end with status 0 and an
// empty standard error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/basebuilder.h"
#include "tests/fixture.h"

namespace orvek::test {

using Arguments = std::vector<std::string>;

// The exact bytes that the program writes into a pipe, or to a pseudo-terminal.
std::string Orvek(const Arguments& arguments);
std::string OrvekOnTerminal(const Arguments& arguments);

// Runs it with `fd`, which this closes, as its standard output, and calls `meanwhile`.
void OrvekInto(
    int fd, const Arguments& arguments, const std::function<void()>& meanwhile = [] {});

struct Ending {
  int status = -1;     // stays -1 if the program did not exit by itself
  std::string errors;  // what it wrote to standard error
};

// As OrvekInto, but says how the run ended; if `fd` is kClosed, it has no standard output at all.
// Its standard error goes to the file "stderr".
inline constexpr int kClosed = -2;
Ending RunOrvek(
    int fd, const Arguments& arguments, const std::function<void()>& meanwhile = [] {});

// Reads `fd` to its end and closes it.
std::string Drain(int fd);

std::string Usage();

inline std::string Error(const std::string& message) { return "\n" + message + "\n\n"; }

inline std::string RangeError() {
  return Error("Error: Message Index provided is bigger than Active Mesgs.");
}

// A directory with a sound base of three messages, called "base".
class WithBase : public InScratchDirectory {
 protected:
  WithBase() { image.Save(); }

  BaseImage image{{Letter("Ann", "All", "One", "first\r"), Letter("Bob", "Ann", "Two", "second\r"),
                   Letter("Cy", "Bob", "Three", "third\r")}};
};

}  // namespace orvek::test
