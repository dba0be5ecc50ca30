/*
 * Checks the clock-driven timers and the text forms of times and durations. Timer tests first
 * freeze the clock with SetClock and move it by setting it again, so nothing waits for real time.
 * The formatting tests need no clock.
 */
#include "support/dateutil.h"
#include "tests/fixture.h"
#include "tests/support/fakeclock.h"

namespace orvek::dateutil {
namespace {

using test::SetClock;

TEST(Timers, CountFromMidnight) {
  SetClock({.hour = 23, .minute = 58, .second = 57});
  // 23 * 3600 + 58 * 60 + 57 = 86337.
  EXPECT_EQ(TimerSeconds(), 86337);
  EXPECT_EQ(TimerMinutes(), 1438);
}

TEST(Timers, RunAcrossTheEndOfAnHour) {
  SetClock({.hour = 9, .minute = 59, .second = 59});
  const std::int32_t target = TimerSet(200);
  // The hour is left out: 59:59 is 359900 hundredths, plus 200. After the hour turns, 0.99 seconds
  // must count as 360099, one short of the target, and 1.00 as 360100.
  EXPECT_EQ(target, 360100);
  EXPECT_FALSE(TimerUp(target));
  SetClock({.hour = 10, .hundredths = 99});
  EXPECT_FALSE(TimerUp(target));
  SetClock({.hour = 10, .second = 1});
  EXPECT_TRUE(TimerUp(target));
}

TEST(Timers, SeeOnly65536HundredthsAhead) {
  SetClock({.minute = 30});
  EXPECT_TRUE(TimerUp(TimerSet(0)));
  EXPECT_FALSE(TimerUp(TimerSet(65536)));
  EXPECT_TRUE(TimerUp(TimerSet(65537)));
  // The clock stands at 180000 hundredths, so adding INT32_MAX goes beyond 32 bits; the timer must
  // still read as up.
  EXPECT_TRUE(TimerUp(TimerSet(INT32_MAX)));
  EXPECT_TRUE(TimerUp(INT32_MIN));
}

TEST(Timers, ADosTimeIsShownInThreeModes) {
  // Packs hour, minute and two-second units, so the 3 is shown as 06 seconds.
  const auto at = [](int hour) { return hour << 11 | 5 << 5 | 3; };
  const std::pair<int, const char*> twelve_hour[] = {
      {0, "12:05a"}, {11, "11:05a"}, {12, "12:05p"}, {13, "01:05p"}};
  for (const auto& [hour, text] : twelve_hour) {
    EXPECT_EQ(TimeDos2Str(at(hour), 1), text);
    EXPECT_EQ(TimeDos2Str(at(hour), true), text);
  }
  EXPECT_EQ(TimeDos2Str(at(13), false), "13:05");
  EXPECT_EQ(TimeDos2Str(at(9), 2), "09:05:06");
  EXPECT_EQ(TimeDos2Str(at(9), 3), "");
}

TEST(Timers, LongDurationsKeepAllTheirDigits) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {3661, "01:01 01:01 01:01:01 61:01 0d 1h 1m 1s"},
      {6000, "01:40 01:40 01:40:00 100:00 0d 1h 40m 0s"},
      {360000, "100:00 100:00 100:00:00 6000:00 4d 4h 0m 0s"},
      {-75, "00:-1 00:-1 00:-1:-1 -1:-1 0d 0h -1m -15s"},
      {INT32_MIN, "-5:-1 -5:-1 -5:-1:-8 -3:-8 -24855d -3h -14m -8s"}};
  for (const auto& [seconds, texts] : cases) {
    EXPECT_EQ(Join(TimeSecToStr(seconds), " ", SecToHM(seconds), " ", SecToHMS(seconds), " ",
                   SecToMS(seconds), " ", SecToDHMS(seconds)),
              texts);
  }
}

}  // namespace
}  // namespace orvek::dateutil
