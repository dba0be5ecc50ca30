/*
 * Checks the date conversions against std::chrono, day by day over long ranges, and then formats,
 * odd values and masks by hand-picked cases. Day turns one chrono date into the Julian, DOS and
 * text forms that the library should yield. Tests that depend on today set the fake clock first.
 */
#include <chrono>

#include "support/dateutil.h"
#include "tests/fixture.h"
#include "tests/support/fakeclock.h"

namespace orvek::dateutil {
namespace {

using namespace std::chrono;

struct Day {
  // The offset makes day 0 of chrono's count, 1 January 1970, Julian day 2440588.
  explicit Day(sys_days date)
      : julian(static_cast<std::int32_t>(date.time_since_epoch().count() + 2440588)),
        year(static_cast<int>(year_month_day(date).year())),
        month(static_cast<int>(static_cast<unsigned>(year_month_day(date).month()))),
        day(static_cast<int>(static_cast<unsigned>(year_month_day(date).day()))) {}

  // Year, month and day sit above 16 zero bits for the time. From 2044 on, 64 << 25 reaches the
  // sign bit, so the value is negative.
  std::int32_t Dos() const { return (year - 1980) << 25 | month << 21 | day << 16; }

  std::string Text() const {
    const auto two_digits = [](int number) { return std::to_string(100 + number % 100).substr(1); };
    return two_digits(month) + "/" + two_digits(day) + "/" + two_digits(year);
  }

  std::int32_t julian;
  int year;
  int month;
  int day;
};

TEST(Calendar, DayNumbersAgreeWithChronoFromTheYear1To3000) {
  for (sys_days date = 1y / 1 / 1; date <= sys_days(3000y / 12 / 31); ++date) {
    const Day expected(date);
    std::int32_t julian = 0;
    DateG2J(expected.year, expected.month, expected.day, julian);
    ASSERT_EQ(julian, expected.julian);
    std::int16_t y = 0;
    std::int16_t m = 0;
    std::int16_t d = 0;
    DateJ2G(julian, y, m, d);
    ASSERT_TRUE(y == expected.year && m == expected.month && d == expected.day) << julian;
  }
}

TEST(Calendar, EveryDosDateHasItsTrueWeekdayAgeAndText) {
  test::SetClock({.year = 2024, .month = 3, .day = 5});
  for (sys_days date = 1980y / 1 / 1; date <= sys_days(2107y / 12 / 31); ++date) {
    const Day day(date);
    ASSERT_EQ(DayOfWeek(day.Dos()), weekday(date).c_encoding()) << day.julian;
    const auto age = (sys_days(2024y / 3 / 5) - date).count();
    ASSERT_EQ(DaysAgo(day.julian, 1), age);
    ASSERT_EQ(DaysAgo(day.Dos(), 2), age);
    ASSERT_EQ(DateDos2Str(day.Dos(), 1), day.Text());
    ASSERT_EQ(DateJulian2Str(day.julian, 1), day.Text());
  }
}

// Only two digits of the year survive in the text: 50 is read as 1950 for a Julian day (1920 to
// 2019) but as 2050 for a DOS date (1980 to 2079).
TEST(Calendar, TextsAreReadThroughTwoDifferentWindows) {
  for (sys_days date = 1920y / 1 / 1; date <= sys_days(2079y / 12 / 31); ++date) {
    const Day day(date);
    ASSERT_EQ(DateStr2Julian(day.Text()) == day.julian, day.year <= 2019) << day.julian;
    ASSERT_EQ(DateStr2Dos(day.Text()) == day.Dos(), day.year >= 1980) << day.julian;
  }
}

TEST(Calendar, FormatsAndTypesAreThoseListed) {
  EXPECT_EQ(DateJulian2Str(2460375, 2), "05/03/24");
  EXPECT_EQ(DateJulian2Str(2460375, 3), "24/03/05");
  EXPECT_EQ(DateJulian2Str(2460375, 4), "");
  EXPECT_EQ(DateDos2Str(0, 0), "");
  EXPECT_EQ(DaysAgo(1, 3), 0);
}

TEST(Calendar, ValuesThatAreNoDatesAreTakenAsTheyStand) {
  // With every bit set the fields read 1980 + 127, 15, 31, 31, 63 and 31 * 2 seconds.
  EXPECT_EQ(DateDos2DT(-1), (DateTime{2107, 15, 31, 31, 63, 62}));
  EXPECT_EQ(DateDos2Str(0, 3), "80/00/00");
  // Day 33 overflows its five bits: 32 carries into the month and 1 stays as the day.
  EXPECT_EQ(DateDos2Str(DateStr2Dos("01/33/99"), 1), "02/01/99");
  for (const char* text : {"02/31/99", "12.01"}) EXPECT_TRUE(DateValid(text)) << text;
  for (const char* text : {"", "13/01/99", "00/10/99", "01/32/99", "01/-1/99", "1/2/99"}) {
    EXPECT_FALSE(DateValid(text)) << text;
  }
}

TEST(Calendar, MasksAreFilledTokenByToken) {
  const DateTime time{2024, 3, 5, 9, 6, 7};
  EXPECT_EQ(FormatDate(time, "YYYY-MM-DD hh:ii:ss"), "2024-03-05 09:06:07");
  // A third Y or M is left as plain text, and so are letters that form no token: in "address" just
  // dd and ss are replaced.
  EXPECT_EQ(FormatDate(time, "NNN YYY MMM address"), "Mar 24Y 03M a05re07");
  EXPECT_EQ(FormatDate({.Year = 65535, .Month = 13}, "YYYY<NNN>"), "6553<>");
  EXPECT_EQ(FormatDate({.Month = 12}, "NNN"), "Dec");
}

TEST(Calendar, TheCurrentDateAndTimeComeFromOneReadOfTheClock) {
  test::SetClock({2044, 12, 31, 23, 59, 59, 99});
  EXPECT_EQ(CurDateDT(), (DateTime{2044, 12, 31, 23, 59, 59}));
  // DOS time counts seconds in twos, so 59 comes back as 58.
  EXPECT_EQ(DateDos2DT(CurDateDos()), (DateTime{2044, 12, 31, 23, 59, 58}));
  EXPECT_EQ(test::fake_clock.reads, 2);
}

}  // namespace
}  // namespace orvek::dateutil
