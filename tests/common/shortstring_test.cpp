/*
 * Checks that ShortString cuts what exceeds its capacity, keeps NUL as an ordinary byte and
 * survives assignment from its own contents.
 */
#include "common/shortstring.h"

#include "tests/fixture.h"

namespace orvek {
namespace {

using namespace std::string_literals;

TEST(ShortString, KeepsTheFirstBytesThatFit) {
  ShortString<4> text = "a\0\xFF"s;
  text.Append("bcd");
  text.Append(9, 'x');
  EXPECT_EQ(text, "a\0\xFF"s + "b");
  // The limit here is 255 bytes, which leaves room for one more.
  EXPECT_EQ(Join(std::string(254, 'a'), "bc", "d"), std::string(254, 'a') + "b");
}

TEST(ShortString, CanBeAssignedAPartOfItself) {
  ShortString<> text = "abcdef";
  text = text.Slice(1);
  EXPECT_EQ(text, "bcdef");
  text = text.Slice(9);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace orvek
