// Case, padding, searching and stripping.
#pragma once

#include <cstdint>

#include "common/shortstring.h"

namespace orvek::strutil {

inline constexpr char PathSep = '/';
inline constexpr char PathChar = '/';

char LoCase(char ch);
ShortString<> Upper(const ShortString<>& text);
ShortString<> Lower(const ShortString<>& text);

// Where `part` first occurs in `line`, from 1 and in any case; 0 if it does not, or is empty.
std::int32_t CIPos(const ShortString<>& part, const ShortString<>& line);

// Appends a '/' unless `line` ends in one; the empty text gives "/".
ShortString<> AddSlash(const ShortString<>& line);
// Drops one '/' from the end, never more.
ShortString<> NoSlash(const ShortString<>& line);

ShortString<> BoolToStr(bool value, const ShortString<>& if_true, const ShortString<>& if_false);
// "Yes" or "No".
ShortString<> StrYN(bool value);

// Centres in 80 columns with blanks in front and none behind. A longer text is not cut.
ShortString<> Center(const ShortString<>& line);
// Right-aligns in 80 columns. A longer text keeps its first 80 characters.
ShortString<> Right(const ShortString<>& line);

// Pad to `len` on the left, the right, or both sides with an odd character going behind. A longer
// text keeps its first `len` characters, and a minus sign is text like any other: "000-1".
ShortString<> StrPadL(const ShortString<>& text, std::uint8_t len, char fill);
ShortString<> StrPadR(const ShortString<>& text, std::uint8_t len, char fill);
ShortString<> StrPadC(const ShortString<>& text, std::uint8_t len, char fill);

// StrPadL and StrPadR with the fill first, and any length: it is held to 0 to 255.
ShortString<> PadLeft(const ShortString<>& line, char fill, std::int32_t len);
ShortString<> PadRight(const ShortString<>& line, char fill, std::int32_t len);

// `len` copies of `ch`.
ShortString<> StrRep(char ch, std::uint8_t len);

// Replaces `old_text`, in any case, until none is left. Each search starts again at the front, so
// an occurrence that a replacement forms is replaced too. Does nothing if `old_text` is empty or
// occurs in `new_text`.
ShortString<> Replace(const ShortString<>& line, const ShortString<>& old_text,
                      const ShortString<>& new_text);

// Drops every `ch`.
ShortString<> StripChar(const ShortString<>& line, char ch);
// Drop the run of `ch` at the start, at the end, or at both.
ShortString<> StrStripL(const ShortString<>& text, char ch);
ShortString<> StrStripR(const ShortString<>& text, char ch);
ShortString<> StrStripB(const ShortString<>& text, char ch);
// Drops every byte below 0x20.
ShortString<> StrStripLow(const ShortString<>& text);

}  // namespace orvek::strutil
