/*
 * Pins the memory layout of the console image and the range handling of its indexes and of the
 * menu flag set.
 */
#include "support/consoletypes.h"

#include <gtest/gtest.h>

#include <bit>

namespace orvek::consoletypes {
namespace {

TEST(ConsoleTypes, CellsAreAddressedByRowAndColumnFromOne) {
  TConsoleImageRec image;
  image.Data[1][1] = {7, 'a'};
  image.Data[2][1].UnicodeChar = 'b';
  image.Data[50][80].UnicodeChar = 'z';
  const auto bytes = std::bit_cast<std::array<char, 8007>>(image);
  // Row 2 starts at byte 160, after 80 cells of two bytes, and the character is a cell's second
  // byte.
  EXPECT_EQ(std::tie(bytes[0], bytes[1], bytes[161], bytes[7999]), std::tuple(7, 'a', 'b', 'z'));

  // Indexes out of range are moved to the nearest valid cell.
  EXPECT_EQ(image.Data[0][-1].UnicodeChar, 'a');
  EXPECT_EQ(image.Data[51][81].UnicodeChar, 'z');
}

TEST(ConsoleTypes, FlagsAreASetOfOneTo26) {
  TMenuFormFlagsRec flags;
  for (const int number : {0, 1, 2, 26, 27}) flags.Insert(number);
  flags.Erase(2);
  for (int number = -1; number <= 28; ++number) {
    EXPECT_EQ(flags.Contains(number), number == 1 || number == 26) << number;
  }
}

}  // namespace
}  // namespace orvek::consoletypes
