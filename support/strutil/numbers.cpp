#include "support/strutil/numbers.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "common/wrap32.h"
#include "support/strutil/basics.h"

namespace orvek::strutil {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

int TakeBase(std::string_view& text) {
  constexpr auto kPrefixes = std::to_array<std::pair<std::string_view, int>>(
      {{"$", 16}, {"x", 16}, {"X", 16}, {"0x", 16}, {"0X", 16}, {"&", 8}, {"%", 2}});
  for (const auto& [prefix, base] : kPrefixes) {
    if (TakePrefix(text, prefix)) return base;
  }
  return 10;
}

}  // namespace

std::optional<std::int32_t> ParseNumber(const ShortString<>& text) {
  std::string_view rest = text.Slice(text.view().find_first_not_of(" \t"));
  rest = rest.substr(0, rest.find('\0'));
  const bool negative = !TakePrefix(rest, "+") && TakePrefix(rest, "-");
  const int base = TakeBase(rest);

  std::uint32_t magnitude = 0;
  const char* const end = rest.data() + rest.size();
  const auto [stop, error] = std::from_chars(rest.data(), end, magnitude, base);
  if (error != std::errc() || stop != end) return std::nullopt;

  const std::int64_t value = negative ? -std::int64_t{magnitude} : magnitude;
  if (base == 10 && !std::in_range<std::int32_t>(value)) return std::nullopt;
  return Wrap32(value);
}

std::int32_t Str2Int(const ShortString<>& text) { return StrToIntDef(text, 0); }

std::int32_t StrToIntDef(const ShortString<>& text, std::int32_t fallback) {
  return ParseNumber(text).value_or(fallback);
}

ShortString<> Int2Str(std::int32_t number) { return std::to_string(number); }

ShortString<> Int2Hex(std::int32_t number, std::uint8_t places) {
  ShortString<> hex = StrRep('0', places);
  auto bits = static_cast<std::uint32_t>(number);
  for (char* place = hex.end(); place != hex.begin(); bits >>= 4) *--place = HexChars[bits & 0xF];
  return hex;
}

ShortString<> Byte2Hex(std::uint8_t number) { return Int2Hex(number, 2); }

ShortString<> StrZero(std::int32_t number) { return StrPadL(Int2Str(number), 2, '0'); }

ShortString<> StrComma(std::int32_t number) {
  ShortString<> text = Int2Str(number);
  const std::size_t sign = number < 0 ? 1U : 0U;
  for (std::size_t ungrouped = text.size(); ungrouped > sign + 3;) {
    ungrouped -= 3;
    text = Join(text.Slice(0, ungrouped), ",", text.Slice(ungrouped));
  }
  return text;
}

ShortString<> StrWide2Str(std::span<const char> buffer, std::uint8_t max_len) {
  const auto field = std::string_view(buffer.data(), buffer.size()).substr(0, max_len);
  return field.substr(0, field.find('\0'));
}

}  // namespace orvek::strutil
