/*
 * Answers reads and sleeps from the shared fake clock, logging each before any hook runs.
 */
#include "tests/support/fakeclock.h"

namespace orvek::platform {

using test::fake_clock;

LocalTime Now() {
  ++fake_clock.reads;
  return fake_clock.now;
}

void Sleep(std::uint16_t milliseconds) {
  fake_clock.sleeps.push_back(milliseconds);
  if (fake_clock.during_sleep) fake_clock.during_sleep();
}

}  // namespace orvek::platform
