#pragma once

#include <cstdint>

namespace orvek::platform {

struct LocalTime {
  std::uint16_t year = 0;
  std::uint16_t month = 0;  // from 1
  std::uint16_t day = 0;    // from 1
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t hundredths = 0;
};

// The local date and time, from one read of the clock.
LocalTime Now();

// A signal may end the sleep early.
void Sleep(std::uint16_t milliseconds);

}  // namespace orvek::platform
