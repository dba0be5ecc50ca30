#include "support/dateutil/unixtime.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "common/wrap32.h"
#include "support/strutil.h"

namespace orvek::dateutil {

void UnpackUnixTime(std::int32_t time, DateTime& fields) {
  namespace chrono = std::chrono;
  const chrono::sys_seconds moment{chrono::seconds{std::max(time, 0)}};
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const chrono::hh_mm_ss clock{moment - midnight};
  fields = {.Year = static_cast<std::uint16_t>(static_cast<int>(date.year())),
            .Month = static_cast<std::uint16_t>(static_cast<unsigned>(date.month())),
            .Day = static_cast<std::uint16_t>(static_cast<unsigned>(date.day())),
            .Hour = static_cast<std::uint16_t>(clock.hours().count()),
            .Min = static_cast<std::uint16_t>(clock.minutes().count()),
            .Sec = static_cast<std::uint16_t>(clock.seconds().count())};
}

void PackUnixTime(const DateTime& fields, std::int32_t& time) {
  const std::int64_t years = fields.Year - 1970;
  const int months = std::clamp(fields.Month - 1, 0, 12);
  const int leap_day = fields.Year % 4 == 0 && months >= 2 ? 1 : 0;
  const std::int64_t days_this_year = std::accumulate(
      Days_Per_Month.begin(), Days_Per_Month.begin() + months, leap_day + fields.Day - 1);
  const std::int64_t leap_years_before = (years + 1) / 4;
  time = Wrap32(years * Secs_Per_Year + (leap_years_before + days_this_year) * Secs_Per_Day +
                std::int64_t{fields.Hour} * Secs_Per_Hour +
                std::int64_t{fields.Min} * Secs_Per_Min + fields.Sec);
}

ShortString<> FormatUnixTime(std::int32_t time) {
  DateTime fields;
  UnpackUnixTime(time, fields);
  return Join(Int2DT(fields.Hour), ":", Int2DT(fields.Min), " ", FormatUnixDate(time));
}

ShortString<> FormatUnixDate(std::int32_t time) {
  DateTime fields;
  UnpackUnixTime(time, fields);
  return Join(UInt2Str(fields.Day, 2), "-", UInt2Str(fields.Month, 2), "-",
              UInt2Str(fields.Year, 4));
}

String_2 Int2DT(std::int32_t number) { return strutil::StrZero(number); }

String_10 UInt2Str(std::int32_t number, std::int32_t width) {
  const ShortString<> digits = strutil::Int2Str(number);
  if (width <= static_cast<std::int32_t>(digits.size())) return digits;
  return Join("0", strutil::PadLeft(digits, ' ', width - 1));
}

std::int32_t UStr2Int(const ShortString<>& text) { return strutil::Str2Int(text); }

}  // namespace orvek::dateutil
