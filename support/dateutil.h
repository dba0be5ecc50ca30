// Dates and times. No routine keeps state or fails: every argument gives a result.
#pragma once

#include "support/dateutil/calendar.h"
#include "support/dateutil/timers.h"
#include "support/dateutil/unixtime.h"
