// The library's tests are linked with this clock in place of the platform's, so they never wait.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/clock.h"

namespace orvek::test {

struct FakeClock {
  platform::LocalTime now{};
  int reads = 0;
  std::vector<std::uint16_t> sleeps{};
  std::function<void()> during_sleep{};
};

inline FakeClock fake_clock;

inline void SetClock(const platform::LocalTime& now) { fake_clock = {.now = now}; }

}  // namespace orvek::test
