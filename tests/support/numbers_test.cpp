/*
 * Checks number parsing with its bases and limits, and the writing of numbers in decimal, grouped
 * and hexadecimal form. The parsing tests pass 99 as the default, a value that no text here stands
 * for, so a refused text is told apart from a zero.
 */
#include "support/strutil.h"
#include "tests/fixture.h"

namespace orvek::strutil {
namespace {

using namespace std::string_literals;

TEST(Numbers, AreReadInEveryBase) {
  // The sign comes before the base prefix: $ and x are hex, % binary, & octal. Hex digits may use
  // all 32 bits, so $FFFFFFFF is -1 and its negation 1. A zero byte after the digits ends the
  // text.
  const std::pair<std::string, std::int32_t> cases[] = {{"0", 0},
                                                        {"007", 7},
                                                        {"\t -12", -12},
                                                        {"+7", 7},
                                                        {"$ff", 255},
                                                        {"0x1F", 31},
                                                        {"X10", 16},
                                                        {"%101", 5},
                                                        {"&17", 15},
                                                        {"-$10", -16},
                                                        {"12\0abc"s, 12},
                                                        {"2147483647", INT32_MAX},
                                                        {"-2147483648", INT32_MIN},
                                                        {"$FFFFFFFF", -1},
                                                        {"-$FFFFFFFF", 1},
                                                        {"-$80000000", INT32_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToIntDef(text, 99), value) << text;
}

TEST(Numbers, AnythingElseIsNoNumber) {
  // Decimal numbers stop at the int32 range, hex ones at 32 bits; blanks may lead but not follow.
  for (const char* text : {"", "  ", "+", "$", "0x", "12 ", "1 2", "- 5", "+-5", "$-5", "$0x1",
                           "1A", "%2", "&8", "2147483648", "-2147483649", "$100000000"}) {
    EXPECT_EQ(StrToIntDef(text, 99), 99) << text;
    EXPECT_EQ(Str2Int(text), 0) << text;
  }
  EXPECT_FALSE(ParseNumber("\0"s + "1"));
}

TEST(Numbers, AreWrittenInDecimal) {
  EXPECT_EQ(Int2Str(INT32_MIN), "-2147483648");
  // Padding to two places keeps the left of a longer text, so 123 loses its 3 and -12 its 2.
  EXPECT_EQ(Join(StrZero(7), " ", StrZero(123), " ", StrZero(-12)), "07 12 -1");
  const std::pair<std::int32_t, const char*> grouped[] = {
      {999, "999"}, {1000, "1,000"}, {-123456, "-123,456"}, {INT32_MIN, "-2,147,483,648"}};
  for (const auto& [number, text] : grouped) EXPECT_EQ(StrComma(number), text);
}

TEST(Numbers, AreWrittenInExactlyThatManyHexPlaces) {
  // Hex keeps the low digits instead: 0x123 in two places is 23, and -2 is its eight-digit bit
  // pattern with zeros in front.
  EXPECT_EQ(Int2Hex(-2, 10), "00fffffffe");
  EXPECT_EQ(Int2Hex(0x123, 2), "23");
  EXPECT_EQ(Int2Hex(5, 0), "");
  EXPECT_EQ(Byte2Hex(171), "ab");
}

TEST(Numbers, ACharacterFieldEndsAtItsZeroByteOrItsLength) {
  EXPECT_EQ(StrWide2Str("AB\0CD", 5), "AB");
  EXPECT_EQ(StrWide2Str("ABCDE", 3), "ABC");
  EXPECT_EQ(StrWide2Str(ShortString<3>("abc"), 255), "\3abc");
}

}  // namespace
}  // namespace orvek::strutil
