#include "support/dateutil/timers.h"

#include "common/wrap32.h"
#include "platform/clock.h"
#include "support/dateutil/calendar.h"
#include "support/strutil.h"

namespace orvek::dateutil {
namespace {

using strutil::Int2Str;
using strutil::StrZero;

constexpr std::int64_t kHundredthsPerHour = 360000;
constexpr std::int64_t kTimerHorizon = 65536;

std::int64_t HundredthsIntoTheHour() {
  const platform::LocalTime now = platform::Now();
  return now.minute * 6000 + now.second % 60 * 100 + now.hundredths;
}

ShortString<> TwoFields(std::int32_t leading, std::int32_t second) {
  return Join(leading >= 100 ? Int2Str(leading) : StrZero(leading), ":", StrZero(second));
}

}  // namespace

std::int32_t TimerSeconds() {
  const platform::LocalTime now = platform::Now();
  return now.hour * Secs_Per_Hour + now.minute * Secs_Per_Min + now.second;
}

std::int32_t TimerMinutes() {
  const platform::LocalTime now = platform::Now();
  return now.hour * 60 + now.minute;
}

std::int32_t TimerSet(std::int32_t hundredths) {
  return Wrap32(HundredthsIntoTheHour() + hundredths);
}

bool TimerUp(std::int32_t target) {
  std::int64_t now = HundredthsIntoTheHour();
  // So far short of the target, the clock must have started a new hour.
  if (now < target - kTimerHorizon) now += kHundredthsPerHour;
  return now >= target;
}

ShortString<> TimeDos2Str(std::int32_t dos, std::uint8_t mode) {
  const DateTime time = DateDos2DT(dos);
  if (mode == 0) return TwoFields(time.Hour, time.Min);
  if (mode == 1) {
    const bool afternoon = time.Hour >= 12;
    const int hour = afternoon ? time.Hour - 12 : time.Hour;
    return Join(TwoFields(hour == 0 ? 12 : hour, time.Min), afternoon ? "p" : "a");
  }
  if (mode == 2) return Join(TwoFields(time.Hour, time.Min), ":", StrZero(time.Sec));
  return {};
}

ShortString<> SecToDHMS(std::int32_t seconds) {
  return Join(Int2Str(seconds / Secs_Per_Day), "d ",                  //
              Int2Str(seconds % Secs_Per_Day / Secs_Per_Hour), "h ",  //
              Int2Str(seconds % Secs_Per_Hour / Secs_Per_Min), "m ",  //
              Int2Str(seconds % Secs_Per_Min), "s");
}

ShortString<> SecToHM(std::int32_t seconds) {
  return TwoFields(seconds / Secs_Per_Hour, seconds % Secs_Per_Hour / Secs_Per_Min);
}

ShortString<> SecToHMS(std::int32_t seconds) {
  return Join(SecToHM(seconds), ":", StrZero(seconds % Secs_Per_Min));
}

ShortString<> SecToMS(std::int32_t seconds) {
  return TwoFields(seconds / Secs_Per_Min, seconds % Secs_Per_Min);
}

ShortString<> TimeSecToStr(std::int32_t seconds) { return SecToHM(seconds); }

}  // namespace orvek::dateutil
