/*
 * Reads the wall clock into local calendar fields, and sleeps through poll.
 */
#include "platform/clock.h"

#include <poll.h>

#include <ctime>

namespace orvek::platform {

static_assert(sizeof(std::time_t) == 8, "build with _TIME_BITS=64");

LocalTime Now() {
  std::timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tzset();  // localtime_r need not look at the time zone itself
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0. One hundredth is 10,000,000 nanoseconds, so
  // 987,654,321 gives 98.
  return {.year = static_cast<std::uint16_t>(local.tm_year + 1900),
          .month = static_cast<std::uint16_t>(local.tm_mon + 1),
          .day = static_cast<std::uint16_t>(local.tm_mday),
          .hour = static_cast<std::uint16_t>(local.tm_hour),
          .minute = static_cast<std::uint16_t>(local.tm_min),
          .second = static_cast<std::uint16_t>(local.tm_sec),
          .hundredths = static_cast<std::uint16_t>(now.tv_nsec / 10'000'000)};
}

// With no descriptors to watch, poll ends only at the timeout or on a signal.
void Sleep(std::uint16_t milliseconds) { poll(nullptr, 0, milliseconds); }

}  // namespace orvek::platform
