// The time of day, short timers, and durations as text.
#pragma once

#include <concepts>
#include <cstdint>

#include "common/shortstring.h"

namespace orvek::dateutil {

// Seconds and minutes since local midnight.
std::int32_t TimerSeconds();
std::int32_t TimerMinutes();

// A target for TimerUp that lies `hundredths` of a second ahead: 100 is one second. The sum wraps.
std::int32_t TimerSet(std::int32_t hundredths);

// Whether `target` has been reached. A timer knows only the time within the hour, so:
//  - only targets up to 65536 hundredths (about 11 minutes) ahead work. One from there to an hour
//    ahead counts as reached at once, and a later one may never be;
//  - a target that has passed can look unreached again once the next hour is near it.
bool TimerUp(std::int32_t target);

// The time of a DOS value. Mode 0 gives "13:05", mode 1 "01:05p" and mode 2 "13:05:06"; any other
// gives the empty text. In mode 1 an hour of 24 to 31 shows as 12 to 19, with "p".
ShortString<> TimeDos2Str(std::int32_t dos, std::uint8_t mode);

// Mode 1 if `twelve`, else mode 0. It takes nothing but a bool, so that a plain 2 is a mode.
ShortString<> TimeDos2Str(std::int32_t dos, std::same_as<bool> auto twelve) {
  return TimeDos2Str(dos, twelve ? 1 : 0);
}

// "1d 2h 3m 4s". A negative duration gives negative fields.
ShortString<> SecToDHMS(std::int32_t seconds);

// Two-digit fields joined by ':', of which the first grows as it needs: SecToMS(6000) is "100:00".
// A negative field keeps only its sign and first digit: SecToMS(-15) is "00:-1".
ShortString<> SecToHM(std::int32_t seconds);
ShortString<> SecToHMS(std::int32_t seconds);
ShortString<> SecToMS(std::int32_t seconds);

// The same as SecToHM.
ShortString<> TimeSecToStr(std::int32_t seconds);

}  // namespace orvek::dateutil
