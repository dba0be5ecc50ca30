// The reader over arbitrary files: a built base, overwritten and cut wherever the input says.
#include <array>

#include "jam/jambase.h"
#include "tests/basebuilder.h"
#include "tests/fuzz/fuzz.h"

namespace orvek::test {
namespace {

// Raw bytes alone would seldom get past the signature and the index.
BaseImage DamagedBase(FuzzedDataProvider& input) {
  BaseImage image;
  // ConsumeBool gives false once the input is used up, so both loops end.
  while (input.ConsumeBool()) {
    Message message{.text = input.ConsumeRandomLengthString(),
                    .attributes = input.ConsumeIntegral<std::uint32_t>()};
    while (input.ConsumeBool()) {
      // The id is drawn from 16 bits, which leaves its high word zero here; only the damage below
      // can set it.
      message.subfields.push_back(
          {input.ConsumeIntegral<std::uint16_t>(), input.ConsumeRandomLengthString()});
    }
    image.Add(message);
  }
  // Picking one of the three files uses up input, so each round makes progress.
  while (input.remaining_bytes() > 0) {
    std::string& file = *input.PickValueInArray({&image.jhr, &image.jdx, &image.jdt});
    // The offset may equal the size, which appends; a larger one would make replace throw.
    const auto offset = input.ConsumeIntegralInRange<std::size_t>(0, file.size());
    const bool cut = input.ConsumeBool();
    const std::string bytes = input.ConsumeRandomLengthString();
    // With "abcdef", offset 2 and bytes "XY", the result is "abXYef", or "abXY" if the file is
    // cut.
    file.replace(offset, cut ? std::string::npos : bytes.size(), bytes);
  }
  return image;
}

// Rebuilds the text from the loaded lines and compares it with the stored bytes. It may be called
// only after a successful load, since substr throws if TextOfs lies past the end.
void CheckText(const jambase::TJamBase& base, std::string_view file) {
  std::string lines;
  for (std::size_t i = 0; i < base.MsgText.size(); ++i) {
    Require(base.MsgText[i].find('\r') == std::string::npos, "no line holds a carriage return");
    lines.append(base.MsgText[i]).push_back('\r');
  }
  std::string stored;
  if (base.MsgHeader.TextLen > 0) {
    stored = file.substr(static_cast<std::size_t>(base.MsgHeader.TextOfs),
                         static_cast<std::size_t>(base.MsgHeader.TextLen));
    // A last line without a carriage return counts as a line too, and the loop above gave it one.
    if (!stored.ends_with('\r')) stored.push_back('\r');
  }
  Require(lines == stored, "the lines are the file's bytes");
}

}  // namespace

void Fuzz(FuzzedDataProvider& input) {
  // Made once for the process: creating the links a second time would throw. Save then writes
  // through them.
  [[maybe_unused]] static const std::array files{
      MakeMemoryFile("base.jhr"), MakeMemoryFile("base.jdx"), MakeMemoryFile("base.jdt")};
  const BaseImage image = DamagedBase(input);
  image.Save();

  jambase::TJamBase base;
  base.FileName = "base";
  if (!base.Init()) return;
  // Takes in one position before the first message and one behind the last.
  for (std::int32_t position = -1; position <= base.MsgCount; ++position) {
    if (base.GetMsgText(position)) CheckText(base, image.jdt);
  }
  base.FirstMsg();
  base.NextMsg();
  base.LastMsg();
  base.NextMsg();
}

}  // namespace orvek::test
