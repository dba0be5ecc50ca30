// Words, pipe colour codes and line wrapping.
#pragma once

#include <cstdint>

#include "common/shortstring.h"

namespace orvek::strutil {

// Words count from 1, and word 0 means word 1. The three routines do not agree on separators:
//
//                             StrWordCount and StrWordGet     StrWordPos
//   blanks at the start       skipped                         end an empty word 1
//   a run of blanks           one separator                   one separator
//   a run of anything else    each one ends a word            one separator
//
// For all three, a separator at the end is followed by an empty last word.

// The number of words, at most 255; 0 for the empty text, and for blanks split at blanks.
std::uint8_t StrWordCount(const ShortString<>& text, char separator);

// Where a word starts, from 1 and at most 255. With too few words, where the last one starts.
std::uint8_t StrWordPos(std::uint8_t number, const ShortString<>& text, char separator);

// A word; empty if there are too few. Beware: a text without any separator has no words here, not
// even a first.
ShortString<> StrWordGet(std::uint8_t number, const ShortString<>& text, char separator);

// Drops the colour codes: a '|' with two characters that are "00" or that Str2Int reads as 1 to
// 23, so "|+5" and "|$F" too. Any other '|' stays, and the two characters behind it start no code.
ShortString<> StrStripPipe(const ShortString<>& text);

// Drops every '|' with the two characters behind it, or as many as there are.
ShortString<> StrStripMCI(const ShortString<>& text);

// The visible length. Unlike in StrStripMCI, a '|' without two characters behind it is visible.
std::uint8_t StrMCILen(const ShortString<>& text);

// The field width that shows `width` visible characters of `text`, modulo 256.
std::uint8_t StrFMCILen(const ShortString<>& text, std::uint8_t width);

// "|00" to "|15"; a colour above 15 gives "|07".
ShortString<> Byte2Pipe(std::uint8_t colour);

// Marks the first character of `caption` with colour codes, between U+00DD and U+00DE in UTF-8.
ShortString<> Button(const ShortString<>& caption);

// What Wrap fills a justified line with.
inline constexpr char SoftSpace = '\xFF';

// Takes the next line of at most `max_len` characters off the front of `text`: up to and including
// the last blank that fits, or `max_len` characters if there is none. With a `max_len` of 0 it
// takes nothing, so a loop until `text` is empty would not end.
//
// With `justify`, every line but the last loses its leading blanks and one trailing blank, and is
// filled to `max_len` with a SoftSpace behind each blank in turn, from its first full stop on.
ShortString<> Wrap(ShortString<>& text, std::uint8_t max_len, bool justify);

// Splits `text` at its last blank before position `wrap_pos`, from 1. The blank is dropped, what
// followed it goes to `rest`, and its position is returned. If there is no such blank, or `text`
// is shorter than `wrap_pos`, `text` stays, `rest` is emptied and the result is 0.
std::uint8_t StrWrap(ShortString<>& text, ShortString<>& rest, std::uint8_t wrap_pos);

}  // namespace orvek::strutil
