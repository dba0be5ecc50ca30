#include "viewer/viewer.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "common/wrap32.h"
#include "platform/console.h"
#include "support/strutil.h"

namespace orvek::viewer {

void ExitProgram() {
  Base.reset();
  platform::StandardOutput().ResetColour();
  EndProcess();
}

void EndProcess() {
  platform::Console& out = platform::StandardOutput();
  out.Flush();
  const std::error_code failure = out.Failure();
  // Whoever closes a pipe has read all that they want.
  if (!failure || failure == std::errc::broken_pipe) std::exit(EXIT_SUCCESS);
  std::fprintf(stderr, "orvek: write error: %s\n", failure.message().c_str());
  std::exit(EXIT_FAILURE);
}

void ShowError(std::string_view message) {
  platform::Console& out = platform::StandardOutput();
  out.WriteLine();
  out.WriteLine(message);
  out.WriteLine();
}

std::size_t ArgumentCount() { return CommandLine.empty() ? 0 : CommandLine.size() - 1; }

ShortString<> Argument(std::size_t number) {
  return number < CommandLine.size() ? CommandLine[number] : "";
}

bool IsCsvSwitch(const ShortString<>& argument) {
  const ShortString<> upper = strutil::Upper(argument);
  return upper == "-CSV" || upper == "--CSV";
}

bool IsInteger(const ShortString<>& text) { return strutil::ParseNumber(text).has_value(); }

ShortString<> B2S(bool value) { return strutil::BoolToStr(value, "True", "False"); }

std::int32_t PositionOf(const ShortString<>& text) {
  return Wrap32(std::int64_t{strutil::Str2Int(text)} - 1);
}

void RequireActive(std::int32_t position) {
  if (position <= Base->LastPosition()) return;
  ShowError("Error: Message Index provided is bigger than Active Mesgs.");
  ExitProgram();
}

}  // namespace orvek::viewer
