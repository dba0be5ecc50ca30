// Arbitrary lines through the console: no forbidden control may reach a terminal.
#include <unistd.h>

#include <string_view>

#include "platform/console.h"
#include "tests/files.h"
#include "tests/fuzz/fuzz.h"

namespace orvek::test {
namespace {

// Reads the output byte by byte, as a terminal would. Gives whether it changes the colour.
bool CheckOutput(std::string_view output) {
  // kText is ordinary output and kEscape follows an escape character. kOneParameter lasts from the
  // bracket to the first semicolon, kParameters from there to the final letter.
  enum { kText, kEscape, kOneParameter, kParameters } state = kText;
  bool coloured = false;
  unsigned char previous = 0;
  for (const char ch : output) {
    const auto byte = static_cast<unsigned char>(ch);
    if (state == kEscape) {
      Require(ch == '[', "an escape starts a control sequence");
      state = kOneParameter;
    } else if (state == kText) {
      Require(byte >= 0x20 || ch == '\t' || ch == '\n' || ch == '\x1b', "no C0 control");
      Require(byte != 0x7F, "no delete");
      // In UTF-8, C2 followed by 80 to 9F encodes a C1 control: C2 9B is U+009B, which some
      // terminals take for the start of a sequence.
      Require(previous != 0xC2 || byte < 0x80 || byte > 0x9F, "no C1 control");
      if (ch == '\x1b') state = kEscape;
    } else if (ch == ';') {
      state = kParameters;
    } else if (ch < '0' || ch > '9') {
      // Cursor-forward may have one parameter at most: ESC[5C passes, ESC[1;5C does not.
      Require(ch == 'm' || (ch == 'C' && state == kOneParameter), "colour or cursor-forward only");
      coloured = coloured || ch == 'm';
      state = kText;
    }
    previous = byte;
  }
  // Otherwise the terminal would take whatever is printed next as part of the sequence.
  Require(state == kText, "no sequence is left open");
  return coloured;
}

}  // namespace

void Fuzz(FuzzedDataProvider& input) {
  static const int screen = MakeMemoryFile("screen");
  WriteFile("screen", "");
  // WriteFile empties the file through a descriptor of its own, so this one still stands where the
  // last input left it. Writing there would leave a gap of NUL bytes in front.
  lseek(screen, 0, SEEK_SET);

  platform::Console console(screen, true);
  while (input.remaining_bytes() > 0) {
    if (input.ConsumeBool()) console.Indent();
    console.WriteLine(input.ConsumeRandomLengthString());
  }
  console.Flush();
  const std::string output = ReadFile("screen");
  const bool coloured = CheckOutput(output);

  console.ResetColour();
  console.Flush();
  // The file must have grown exactly if a colour sequence was found before.
  Require((ReadFile("screen") != output) == coloured, "the colour is reset if it was changed");
}

}  // namespace orvek::test
