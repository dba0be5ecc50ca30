// Numbers as text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/shortstring.h"

namespace orvek::strutil {

inline constexpr std::string_view HexChars = "0123456789abcdef";

// The one syntax by which a text is read as a number; nothing if `text` does not follow it:
//   blanks and tabs, a sign, a base prefix (each optional), digits, then the end or a zero byte.
// The prefixes are $, x, X, 0x and 0X for base 16, & for base 8 and % for base 2. A decimal number
// must fit 32 signed bits. The others give any 32-bit pattern, so "$FFFFFFFF" is -1.
std::optional<std::int32_t> ParseNumber(const ShortString<>& text);

// ParseNumber, with 0 or `fallback` for a text that is no number.
std::int32_t Str2Int(const ShortString<>& text);
std::int32_t StrToIntDef(const ShortString<>& text, std::int32_t fallback);

ShortString<> Int2Str(std::int32_t number);

// Exactly `places` lower-case hexadecimal digits: the lowest of the number's 32 bits, zero-padded.
ShortString<> Int2Hex(std::int32_t number, std::uint8_t places);
ShortString<> Byte2Hex(std::uint8_t number);

// Exactly two characters: 7 gives "07", but 123 gives "12" and -12 gives "-1".
ShortString<> StrZero(std::int32_t number);

// Digits in groups of three: "-1,234,567".
ShortString<> StrComma(std::int32_t number);

// The bytes of `buffer` before its first zero byte, at most `max_len` of them.
ShortString<> StrWide2Str(std::span<const char> buffer, std::uint8_t max_len);

// The same for a zero-terminated field that was laid over a short string's storage: the length
// byte counts as the first character.
template <std::size_t Capacity>
ShortString<> StrWide2Str(const ShortString<Capacity>& storage, std::uint8_t max_len) {
  return StrWide2Str({reinterpret_cast<const char*>(&storage), sizeof storage}, max_len);
}

}  // namespace orvek::strutil
