/*
 * Checks the local time and the sleep of the platform layer against the standard clocks.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace orvek::platform {
namespace {

using namespace std::chrono;

TEST(Clock, TellsTheLocalTimeToTheHundredth) {
  // In POSIX notation minus means east, so local time is 5:30 ahead of UTC. The half hour exposes
  // code that handles whole hours only.
  setenv("TZ", "EAST-5:30", 1);
  const auto before = system_clock::now();
  const LocalTime now = Now();
  const auto after = system_clock::now();

  const auto utc = sys_days(year(now.year) / now.month / now.day) + hours(now.hour) +
                   minutes(now.minute) + seconds(now.second) + now.hundredths * 10ms - (5h + 30min);
  // Hundredths are cut off, so the result may lie up to 10 ms before the first reading.
  EXPECT_GT(utc, before - 10ms);
  EXPECT_LE(utc, after);
}

TEST(Clock, SleepsAtLeastAsLongAsAsked) {
  const auto start = steady_clock::now();
  Sleep(30);
  EXPECT_GE(steady_clock::now() - start, 30ms);
}

}  // namespace
}  // namespace orvek::platform
