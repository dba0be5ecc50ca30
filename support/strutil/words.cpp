#include "support/strutil/words.h"

#include <algorithm>

#include "support/strutil/basics.h"
#include "support/strutil/numbers.h"

namespace orvek::strutil {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t kCodeLength = 3;

std::uint8_t AtMost255(std::size_t value) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(value, 255));
}

void SkipRun(std::string_view& text, char ch) {
  text.remove_prefix(std::min(text.find_first_not_of(ch), text.size()));
}

// Moves `text` behind its first separator; false if it has none.
bool SkipWord(std::string_view& text, char separator) {
  const std::size_t end = text.find(separator);
  if (end == npos) return false;
  text.remove_prefix(end + 1);
  return true;
}

// `text` without those codes that `drop` picks. At the end of the text a code may be incomplete.
ShortString<> WithoutCodes(std::string_view text, auto drop) {
  ShortString<> kept;
  while (!text.empty()) {
    const bool is_code = text.front() == '|';
    const std::string_view piece = text.substr(0, is_code ? kCodeLength : 1);
    if (!is_code || !drop(piece)) kept.Append(piece);
    text.remove_prefix(piece.size());
  }
  return kept;
}

ShortString<> JustifiedStr(const ShortString<>& line, std::uint8_t max) {
  ShortString<> result = StrStripL(line, ' ');
  if (result.view().ends_with(' ')) result = result.Slice(0, result.size() - 1);
  if (result.view().find(' ') == npos) return result;

  std::size_t index = result.view().find('.');
  if (index >= result.size() - 1) index = 0;
  for (; result.size() < max; index = (index + 1) % result.size()) {
    if (result.view()[index] != ' ') continue;
    result = Join(result.Slice(0, index + 1), StrRep(SoftSpace, 1), result.Slice(index + 1));
  }
  return result;
}

}  // namespace

std::uint8_t StrWordCount(const ShortString<>& text, char separator) {
  std::string_view rest = text;
  if (separator == ' ') SkipRun(rest, ' ');
  if (rest.empty()) return 0;
  std::size_t count = 1;
  for (; SkipWord(rest, separator); ++count) {
    if (separator == ' ') SkipRun(rest, ' ');
  }
  return AtMost255(count);
}

std::uint8_t StrWordPos(std::uint8_t number, const ShortString<>& text, char separator) {
  std::string_view rest = text;
  for (int word = 1; word < number && SkipWord(rest, separator); ++word) SkipRun(rest, separator);
  return AtMost255(text.size() - rest.size() + 1);
}

ShortString<> StrWordGet(std::uint8_t number, const ShortString<>& text, char separator) {
  std::string_view rest = text;
  if (rest.find(separator) == npos) return {};
  for (int word = 1;; ++word) {
    if (separator == ' ') SkipRun(rest, ' ');
    if (word >= number) return rest.substr(0, rest.find(separator));
    if (!SkipWord(rest, separator)) return {};
  }
}

ShortString<> StrStripPipe(const ShortString<>& text) {
  return WithoutCodes(text, [](std::string_view code) {
    const std::int32_t colour = Str2Int(code.substr(1));
    return code.size() == kCodeLength && (code == "|00" || (colour >= 1 && colour <= 23));
  });
}

ShortString<> StrStripMCI(const ShortString<>& text) {
  return WithoutCodes(text, [](std::string_view /*code*/) { return true; });
}

std::uint8_t StrMCILen(const ShortString<>& text) {
  const auto is_complete = [](std::string_view code) { return code.size() == kCodeLength; };
  return static_cast<std::uint8_t>(WithoutCodes(text, is_complete).size());
}

std::uint8_t StrFMCILen(const ShortString<>& text, std::uint8_t width) {
  return static_cast<std::uint8_t>(width + text.size() - StrMCILen(text));
}

ShortString<> Byte2Pipe(std::uint8_t colour) {
  return Join("|", StrZero(colour > 15 ? 7 : colour));
}

ShortString<> Button(const ShortString<>& caption) {
  return Join("|00|23\xC3\x9D", caption.Slice(0, 1), "\xC3\x9E|07|16", caption.Slice(1));
}

ShortString<> Wrap(ShortString<>& text, std::uint8_t max_len, bool justify) {
  const bool is_last = text.size() <= max_len;
  ShortString<> line = text.Slice(0, max_len);
  const std::size_t blank = line.view().rfind(' ');
  if (!is_last && blank != npos) line = line.Slice(0, blank + 1);
  text = text.Slice(line.size());
  return justify && !is_last ? JustifiedStr(line, max_len) : line;
}

std::uint8_t StrWrap(ShortString<>& text, ShortString<>& rest, std::uint8_t wrap_pos) {
  rest.clear();
  if (wrap_pos == 0 || text.size() < wrap_pos) return 0;
  const std::size_t blank = text.Slice(0, wrap_pos - 1U).rfind(' ');
  if (blank == npos) return 0;
  rest = text.Slice(blank + 1);
  text = text.Slice(0, blank);
  return static_cast<std::uint8_t>(blank + 1);
}

}  // namespace orvek::strutil
