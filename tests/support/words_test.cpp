/*
 * Table-driven checks of word splitting, pipe codes and line wrapping. Results are folded into one
 * string per row, so that a row shows the outcome of several calls at once. Wrap and StrWrap
 * change the text passed to them, so their tests work on fresh copies.
 */
#include "support/strutil.h"
#include "tests/fixture.h"

namespace orvek::strutil {
namespace {

TEST(Words, EachRoutineHasItsOwnRuleForSeparators) {
  const struct {
    const char* text;
    char separator;
    int count;
    const char* words;      // numbers 0 to 4
    const char* positions;  // likewise
  } cases[] = {
      {"", ',', 0, "/////", "11111"},        {"  ", ' ', 0, "/////", "11333"},
      {"abc", ' ', 1, "/////", "11111"},     {"a b  c", ' ', 3, "a/a/b/c//", "11366"},
      {" a b", ' ', 2, "a/a/b///", "11244"}, {"a  ", ' ', 2, "a/a////", "11444"},
      {"a,,b", ',', 3, "a/a//b//", "11444"}, {",, a", ',', 3, "/// a//", "11333"},
  };
  for (const auto& [text, separator, count, words, positions] : cases) {
    SCOPED_TRACE(text);
    ShortString<> got_words;
    ShortString<> got_positions;
    for (std::uint8_t number = 0; number <= 4; ++number) {
      got_words = Join(got_words, StrWordGet(number, text, separator), "/");
      // Positions are appended without a separator, so the texts must be short enough for
      // one-digit positions.
      got_positions.Append(Int2Str(StrWordPos(number, text, separator)));
    }
    EXPECT_EQ(StrWordCount(text, separator), count);
    EXPECT_EQ(got_words, words);
    EXPECT_EQ(got_positions, positions);
  }
}

TEST(Words, CountsAndPositionsStopAt255) {
  // 255 commas would make 256 words; the count stays at 255 instead of wrapping to 0.
  EXPECT_EQ(StrWordCount(StrRep(',', 255), ','), 255);
  EXPECT_EQ(StrWordPos(2, StrRep(',', 255), ','), 255);
}

TEST(PipeCodes, AreStrippedAndMeasured) {
  const struct {
    const char *text, *without_colours, *without_codes;
    int visible;
  } cases[] = {
      {"|04Hi |23you|24|00", "Hi you|24", "Hi you", 6},
      {"| 5|+5|$F|5 |-1|0x| 0", "|5 |-1|0x| 0", "", 0},
      {"|x|05", "|x|05", "05", 2},
      {"|04a|1", "a|1", "a", 3},
  };
  for (const auto& [text, without_colours, without_codes, visible] : cases) {
    EXPECT_EQ(StrStripPipe(text), without_colours);
    EXPECT_EQ(StrStripMCI(text), without_codes);
    EXPECT_EQ(StrMCILen(text), visible) << text;
  }
  // The three invisible characters are added to the wanted width, 10 + 3 = 13. The sum wraps at
  // 256, so 254 + 3 gives 1.
  EXPECT_EQ(StrFMCILen("|04Hi", 10), 13);
  EXPECT_EQ(StrFMCILen("|04Hi", 254), 1);
}

TEST(PipeCodes, AreWritten) {
  // Values above 15 fall back to 07.
  EXPECT_EQ(Join(Byte2Pipe(0), Byte2Pipe(15), Byte2Pipe(16)), "|00|15|07");
  EXPECT_EQ(Button("File"), "|00|23\u00DDF\u00DE|07|16ile");
  EXPECT_EQ(Button(""), "|00|23\u00DD\u00DE|07|16");
}

TEST(Wrapping, WrapTakesALineOffTheFront) {
  const struct {
    const char* text;
    std::uint8_t width;
    const char *plain, *justified, *rest;  // with '_' for a soft space
  } cases[] = {
      {"the quick brown fox", 10, "the quick ", "the _quick", "brown fox"},
      {" a b ", 5, " a b ", " a b ", ""},
      {"abcde fgh", 5, "abcde", "abcde", " fgh"},
      {"  ab cdefg", 7, "  ab ", "ab", "cdefg"},
      {"a b. c d efg", 10, "a b. c d ", "a b. _c _d", "efg"},
      {"a b c. defghi", 9, "a b c. ", "a __b _c.", "defghi"},
      {"abc", 0, "", "", "abc"},
  };
  for (const auto& [text, width, plain, justified, rest] : cases) {
    for (const bool justify : {false, true}) {
      ShortString<> remaining = text;
      ShortString<> line = Wrap(remaining, width, justify);
      // 0xFF is the soft space that justifying inserts; it is swapped for a visible character to
      // match the table.
      std::ranges::replace(line, '\xFF', '_');
      EXPECT_EQ(line, justify ? justified : plain);
      EXPECT_EQ(remaining, rest);
    }
  }
}

TEST(Wrapping, StrWrapSplitsAtABlankBeforeThePosition) {
  // The blanks are at 6 and 10. The split needs one strictly before the position, so 6 finds none
  // and 10 finds 6. Position 16 is past the 15 characters, so nothing is split. Without a split
  // the stale rest must still be emptied.
  const std::pair<std::uint8_t, const char*> cases[] = {{0, "0:hello big world/"},
                                                        {6, "0:hello big world/"},
                                                        {10, "6:hello/big world"},
                                                        {15, "10:hello big/world"},
                                                        {16, "0:hello big world/"}};
  for (const auto& [wrap_pos, outcome] : cases) {
    ShortString<> text = "hello big world";
    ShortString<> rest = "stale";
    const std::uint8_t position = StrWrap(text, rest, wrap_pos);
    EXPECT_EQ(Join(Int2Str(position), ":", text, "/", rest), outcome);
  }
}

}  // namespace
}  // namespace orvek::strutil
