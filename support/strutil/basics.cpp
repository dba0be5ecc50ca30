#include "support/strutil/basics.h"

#include <algorithm>

namespace orvek::strutil {
namespace {

constexpr std::uint8_t Width = 80;

char UpCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

std::uint8_t ClampLength(std::int32_t len) {
  return static_cast<std::uint8_t>(std::clamp<std::int32_t>(len, 0, kMaxShortString));
}

std::size_t Shortfall(std::string_view text, std::size_t len) {
  return len - std::min(text.size(), len);
}

// `text` made `len` long, with `in_front` of the fill before it and the rest behind.
ShortString<> Pad(std::string_view text, std::size_t len, char fill, std::size_t in_front) {
  ShortString<> padded;
  padded.Append(in_front, fill);
  padded.Append(text.substr(0, len));
  padded.Append(len - padded.size(), fill);
  return padded;
}

ShortString<> Without(ShortString<> text, auto unwanted) {
  return std::string_view(text.begin(), std::remove_if(text.begin(), text.end(), unwanted));
}

}  // namespace

char LoCase(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

ShortString<> Upper(const ShortString<>& text) {
  ShortString<> upper = text;
  std::ranges::transform(text, upper.begin(), UpCase);
  return upper;
}

ShortString<> Lower(const ShortString<>& text) {
  ShortString<> lower = text;
  std::ranges::transform(text, lower.begin(), LoCase);
  return lower;
}

std::int32_t CIPos(const ShortString<>& part, const ShortString<>& line) {
  const std::size_t index = Upper(line).view().find(Upper(part));
  return part.empty() || index == std::string_view::npos ? 0 : static_cast<std::int32_t>(index + 1);
}

ShortString<> AddSlash(const ShortString<>& line) {
  return line.view().ends_with(PathChar) ? line : Join(line, "/");
}

ShortString<> NoSlash(const ShortString<>& line) {
  return line.view().ends_with(PathChar) ? line.Slice(0, line.size() - 1) : line.view();
}

ShortString<> BoolToStr(bool value, const ShortString<>& if_true, const ShortString<>& if_false) {
  return value ? if_true : if_false;
}

ShortString<> StrYN(bool value) { return BoolToStr(value, "Yes", "No"); }

ShortString<> Center(const ShortString<>& line) {
  return PadLeft(line, ' ', static_cast<std::int32_t>(Shortfall(line, Width) / 2 + line.size()));
}

ShortString<> Right(const ShortString<>& line) { return PadLeft(line, ' ', Width); }

ShortString<> StrPadL(const ShortString<>& text, std::uint8_t len, char fill) {
  return Pad(text, len, fill, Shortfall(text, len));
}

ShortString<> StrPadR(const ShortString<>& text, std::uint8_t len, char fill) {
  return Pad(text, len, fill, 0);
}

ShortString<> StrPadC(const ShortString<>& text, std::uint8_t len, char fill) {
  return Pad(text, len, fill, Shortfall(text, len) / 2);
}

ShortString<> PadLeft(const ShortString<>& line, char fill, std::int32_t len) {
  return StrPadL(line, ClampLength(len), fill);
}

ShortString<> PadRight(const ShortString<>& line, char fill, std::int32_t len) {
  return StrPadR(line, ClampLength(len), fill);
}

ShortString<> StrRep(char ch, std::uint8_t len) { return StrPadR({}, len, ch); }

ShortString<> Replace(const ShortString<>& line, const ShortString<>& old_text,
                      const ShortString<>& new_text) {
  if (CIPos(old_text, new_text) != 0) return line;
  ShortString<> result = line;
  while (const std::int32_t position = CIPos(old_text, result)) {
    const auto index = static_cast<std::size_t>(position - 1);
    result = Join(result.Slice(0, index), new_text, result.Slice(index + old_text.size()));
  }
  return result;
}

ShortString<> StripChar(const ShortString<>& line, char ch) {
  return Without(line, [ch](char other) { return other == ch; });
}

ShortString<> StrStripL(const ShortString<>& text, char ch) {
  return text.Slice(text.view().find_first_not_of(ch));
}

ShortString<> StrStripR(const ShortString<>& text, char ch) {
  // With nothing to keep, npos + 1 is 0.
  return text.Slice(0, text.view().find_last_not_of(ch) + 1);
}

ShortString<> StrStripB(const ShortString<>& text, char ch) {
  return StrStripR(StrStripL(text, ch), ch);
}

ShortString<> StrStripLow(const ShortString<>& text) {
  return Without(text, [](char ch) { return static_cast<unsigned char>(ch) < 0x20; });
}

}  // namespace orvek::strutil
