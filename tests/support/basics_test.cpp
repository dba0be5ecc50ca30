/*
 * Checks the string helpers at their edges: empty text, widths of zero or less, and results that
 * reach 255 characters, where longer ones are cut. The expectations compare calls with fixed
 * values, so the tests share no state and can run in any order.
 */
#include "support/strutil.h"
#include "tests/fixture.h"

namespace orvek::strutil {
namespace {

using std::string;

TEST(Strings, CaseTouchesOnlyAsciiLetters) {
  // The backquote, brace, at sign and bracket are the direct neighbours of the letter ranges, so a
  // bound off by one shows here.
  EXPECT_EQ(Upper("`az{@AZ[\xE4"), "`AZ{@AZ[\xE4");
  EXPECT_EQ(Lower("`az{@AZ[\xC4"), "`az{@az[\xC4");
  EXPECT_EQ(CIPos("b", "ABCb"), 2);
  EXPECT_EQ(CIPos("d", "ABC"), 0);
  EXPECT_EQ(CIPos("", "ABC"), 0);
}

TEST(Strings, SlashesAndTruthValues) {
  EXPECT_EQ(AddSlash(""), "/");
  EXPECT_EQ(AddSlash("a/"), "a/");
  EXPECT_EQ(AddSlash(string(255, 'a')), string(255, 'a'));
  EXPECT_EQ(NoSlash("a//"), "a/");
  EXPECT_EQ(NoSlash(""), "");
  EXPECT_EQ(Join(StrYN(true), StrYN(false)), "YesNo");
}

TEST(Strings, PaddingKeepsTheLeftOfALongerText) {
  EXPECT_EQ(StrPadL("-5", 5, '0'), "000-5");
  EXPECT_EQ(StrPadL("1234", 3, '0'), "123");
  EXPECT_EQ(StrPadR("ab", 4, '.'), "ab..");
  EXPECT_EQ(StrPadR("abc", 0, '.'), "");
  // Five fill characters are needed; the odd one goes to the right, giving two and three.
  EXPECT_EQ(StrPadC("ab", 7, '+'), "++ab+++");
  EXPECT_EQ(StrPadC("abcdef", 3, '+'), "abc");
  EXPECT_EQ(PadLeft("abc", '+', -3), "");
  EXPECT_EQ(PadLeft("a", '-', 300), string(254, '-') + "a");
  EXPECT_EQ(PadRight("a", '-', INT32_MAX), "a" + string(254, '-'));
  EXPECT_EQ(StrRep('=', 255), string(255, '='));
}

TEST(Strings, AlignsInEightyColumns) {
  EXPECT_EQ(Center("abc"), string(38, ' ') + "abc");
  EXPECT_EQ(Center(string(100, 'a')), string(100, 'a'));
  EXPECT_EQ(Right("abc"), string(77, ' ') + "abc");
  EXPECT_EQ(Right(string(100, 'a')), string(80, 'a'));
}

TEST(Strings, ReplaceSearchesAgainFromTheFront) {
  EXPECT_EQ(Replace("Hello hello", "HELLO", "bye"), "bye bye");
  // Removing the inner pair joins a new one, which the next search from the front finds.
  EXPECT_EQ(Replace("aabb", "ab", ""), "");
  // The replacement contains the searched letter once case is ignored, so replacing would never
  // end; the text comes back unchanged.
  EXPECT_EQ(Replace("aaa", "a", "Ab"), "aaa");
  EXPECT_EQ(Replace("aaa", "", "b"), "aaa");
  EXPECT_EQ(Replace(string(200, 'a'), "a", "bb"), string(255, 'b'));
}

TEST(Strings, Stripping) {
  EXPECT_EQ(StripChar("a-b--c", '-'), "abc");
  EXPECT_EQ(StrStripL("  x x ", ' '), "x x ");
  EXPECT_EQ(StrStripR("  x x ", ' '), "  x x");
  EXPECT_EQ(StrStripB("xXax", 'x'), "Xa");
  EXPECT_EQ(StrStripL("xx", 'x'), "");
  EXPECT_EQ(StrStripR(string(3, '\0'), '\0'), "");
  EXPECT_EQ(StrStripLow("a\t\r\n\x1F \x7F\x80"), "a \x7F\x80");
}

}  // namespace
}  // namespace orvek::strutil
