/*
 * Compares the conversion between Unix time and calendar fields with gmtime_r, in both directions,
 * and then pins the limits and the text forms.
 */
#include <ctime>

#include "support/dateutil.h"
#include "tests/fixture.h"

namespace orvek::dateutil {
namespace {

TEST(UnixTime, AgreesWithTheCLibraryOnEveryDayAndPacksBack) {
  // A step one second shorter than a day skips no date and moves the time of day on by a second
  // each round.
  for (std::time_t time = INT32_MAX; time >= 0; time -= 86399) {
    std::tm tm{};
    gmtime_r(&time, &tm);
    DateTime fields;
    UnpackUnixTime(static_cast<std::int32_t>(time), fields);
    ASSERT_EQ(
        std::tie(fields.Year, fields.Month, fields.Day, fields.Hour, fields.Min, fields.Sec),
        std::tuple(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec));
    std::int32_t packed = 0;
    PackUnixTime(fields, packed);
    ASSERT_EQ(packed, time);
  }
}

TEST(UnixTime, PackingWrapsIn2038) {
  std::int32_t packed = 0;
  // This is one second past INT32_MAX.
  PackUnixTime({2038, 1, 19, 3, 14, 8}, packed);
  EXPECT_EQ(packed, INT32_MIN);
}

TEST(UnixTime, IsShownTimeFirstAndAs1970WhenNegative) {
  EXPECT_EQ(FormatUnixTime(1709629500), "09:05 05-03-2024");
  EXPECT_EQ(FormatUnixDate(1709629500), "05-03-2024");
  EXPECT_EQ(FormatUnixTime(-1), "00:00 01-01-1970");
}

TEST(UnixTime, NumberFieldsKeepTheirOddShapes) {
  EXPECT_EQ(Int2DT(123), "12");
  // Fields are cut or padded, not widened: 5 in width 4 is padded with blanks and just the first
  // becomes a zero. Widths beyond 10 act as 10, which costs INT32_MIN its last digit.
  EXPECT_EQ(UInt2Str(5, 4), "0  5");
  EXPECT_EQ(UInt2Str(123, 2), "123");
  EXPECT_EQ(UInt2Str(INT32_MIN, INT32_MIN), "-214748364");
  EXPECT_EQ(UInt2Str(5, INT32_MAX), "0         ");
  EXPECT_EQ(UStr2Int("$10"), 16);
}

}  // namespace
}  // namespace orvek::dateutil
