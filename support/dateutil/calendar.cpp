/*
 * Converts dates between day numbers, packed 32-bit DOS values and text. Most conversions go
 * through Date: ToDayNumber and FromDayNumber tie it to day numbers, DateDos2DT and PackDos to the
 * packed form, and ReadDate and WriteDate to text. The public functions mostly join two of these
 * steps. Text is read by fixed columns as month, day and two-digit year, and the caller's pivot
 * picks the century. The CurDate functions read the clock anew on each call.
 */
#include "support/dateutil/calendar.h"

#include <utility>

#include "common/wrap32.h"
#include "platform/clock.h"
#include "support/strutil.h"

namespace orvek::dateutil {
namespace {

using strutil::Int2Str;
using strutil::Str2Int;
using strutil::StrZero;

constexpr std::int64_t JulianDay0 = 1461;     // days in four years
constexpr std::int64_t JulianDay1 = 146097;   // days in four centuries
constexpr std::int64_t JulianDay2 = 1721119;  // the day before 1 March of the year 0

// Wide enough for any 32-bit input, which <chrono>'s calendar is not.
struct Date {
  std::int64_t year;
  std::int64_t month;
  std::int64_t day;
};

Date DateOf(const DateTime& fields) { return {fields.Year, fields.Month, fields.Day}; }

// Years are counted from March, which puts the leap day last.
std::int32_t ToDayNumber(Date date) {
  // January and February count as months 10 and 11 of the year before, so 1 January 2000 is
  // computed with year 1999.
  const bool early = date.month <= 2;
  const std::int64_t year = early ? date.year - 1 : date.year;
  const std::int64_t month = early ? date.month + 9 : date.month - 3;
  // The term with 153 gives the days before a month, counted from March: 0, 31, 61, 92 and so on.
  // For 1 January 2000 the sum is 693960 + 36159 + 306 + 1 + 1721119 = 2451545.
  return Wrap32(JulianDay1 * (year / 100) / 4 + JulianDay0 * (year % 100) / 4 +
                (153 * month + 2) / 5 + date.day + JulianDay2);
}

// Takes off centuries, years and months in turn, counting from 1 March of the year -4900.
Date FromDayNumber(std::int64_t julian) {
  std::int64_t days = julian + 68569;
  const std::int64_t centuries = 4 * days / JulianDay1;
  days -= (JulianDay1 * centuries + 3) / 4;
  const std::int64_t years = 4000 * (days + 1) / 1461001;
  days -= JulianDay0 * years / 4 - 31;
  const std::int64_t months = 80 * days / 2447;
  // Here months runs from 1 for March to 12 for February, so this is 1 for January and February,
  // which belong to the next calendar year.
  const std::int64_t past_december = months / 11;
  // Day 2451545 arrives here with centuries 68, years 99, months 11 and 337 days left, which gives
  // 1 January 2000.
  return {.year = 100 * (centuries - 49) + years + past_december,
          .month = months + 2 - 12 * past_december,
          .day = days - 2447 * months / 80};
}

// The fields are added, not masked: a day above 31 carries into the month.
std::int32_t PackDos(Date date, std::int64_t time) {
  // The year starts at bit 25, the month at 21 and the day at 16, so midnight on 1 January 1980 is
  // 33 * 65536 = 2162688. From 2044 on the year reaches the sign bit.
  return Wrap32((((date.year - 1980) * 16 + date.month) * 32 + date.day) * 65536 + time);
}

ShortString<> ShortYear(std::int64_t year) { return Int2Str(Wrap32(year)).Slice(2, 2); }

ShortString<> WriteDate(Date date, std::uint8_t format) {
  const ShortString<> year = ShortYear(date.year);
  const ShortString<> month = StrZero(Wrap32(date.month));
  const ShortString<> day = StrZero(Wrap32(date.day));
  if (format == 1) return Join(month, "/", day, "/", year);
  if (format == 2) return Join(day, "/", month, "/", year);
  if (format == 3) return Join(year, "/", month, "/", day);
  // An unknown format gives an empty text.
  return {};
}

// Two-digit years below `pivot` lie in the 2000s.
Date ReadDate(const ShortString<>& text, std::int32_t pivot = 0) {
  const std::int32_t year = Str2Int(text.Slice(6, 2));
  // With a pivot of 20, 19 becomes 2019 and 20 becomes 1920.
  return {.year = year + (year < pivot ? 2000 : 1900),
          .month = Str2Int(text.Slice(0, 2)),
          .day = Str2Int(text.Slice(3, 2))};
}

}  // namespace

void DateG2J(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t& julian) {
  julian = ToDayNumber({year, month, day});
}

void DateJ2G(std::int32_t julian, std::int16_t& year, std::int16_t& month, std::int16_t& day) {
  const Date date = FromDayNumber(julian);
  year = static_cast<std::int16_t>(date.year);
  month = static_cast<std::int16_t>(date.month);
  day = static_cast<std::int16_t>(date.day);
}

DateTime DateDos2DT(std::int32_t dos) {
  const auto bits = [dos](int lowest, int count) {
    // For a negative value the shift brings in copies of the sign bit, which the mask removes.
    return static_cast<std::uint16_t>((dos >> lowest) & ((1 << count) - 1));
  };
  return {.Year = static_cast<std::uint16_t>(bits(25, 7) + 1980),
          .Month = bits(21, 4),
          .Day = bits(16, 5),
          .Hour = bits(11, 5),
          .Min = bits(5, 6),
          .Sec = static_cast<std::uint16_t>(bits(0, 5) * 2)};
}

ShortString<> DateDos2Str(std::int32_t dos, std::uint8_t format) {
  return WriteDate(DateOf(DateDos2DT(dos)), format);
}

ShortString<> DateJulian2Str(std::int32_t julian, std::uint8_t format) {
  return WriteDate(FromDayNumber(julian), format);
}

std::int32_t DateStr2Julian(const ShortString<>& text) {
  // For real dates this equals ToDayNumber; the two differ on months that do not exist.
  const auto [year, month, day] = ReadDate(text, 20);
  // Division truncates toward zero, so this is -1 for January and February and 0 for March to
  // December.
  const std::int64_t shift = (month - 14) / 12;
  return Wrap32(day - 32075 + JulianDay0 * (year + 4800 + shift) / 4 +
                367 * (month - 2 - 12 * shift) / 12 - 3 * ((year + 4900 + shift) / 100) / 4);
}

// Packed years start at 1980, so the pivot of 80 puts 80 to 99 in the 1900s and 00 to 79 in the
// 2000s.
std::int32_t DateStr2Dos(const ShortString<>& text) { return PackDos(ReadDate(text, 80), 0); }

// Only the ranges are tested, so 02/31/24 passes, and the year is not looked at.
bool DateValid(const ShortString<>& text) {
  const Date date = ReadDate(text);
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

// The result runs from 0 for Sunday to 6 for Saturday: 1 January 2000 gives 2451546 % 7 = 6.
std::uint8_t DayOfWeek(std::int32_t dos) {
  // Day number 0 was a Monday.
  return static_cast<std::uint8_t>((ToDayNumber(DateOf(DateDos2DT(dos))) + 1) % 7);
}

// Type 1 takes a day number and type 2 a packed DOS date. A date in the future gives a negative
// count.
std::int32_t DaysAgo(std::int32_t date, std::uint8_t type) {
  const std::int64_t today = CurDateJulian();
  if (type == 1) return Wrap32(today - date);
  if (type == 2) return Wrap32(today - ToDayNumber(DateOf(DateDos2DT(date))));
  return 0;
}

ShortString<> FormatDate(const DateTime& fields, const ShortString<>& mask) {
  // The order matters: YYYY must come before YY, which would otherwise match inside it, and NNN
  // comes last, so no token is looked for in the month's name.
  const auto replacements = std::to_array<std::pair<std::string_view, ShortString<4>>>({
      {"YYYY", Int2Str(fields.Year)},
      {"YY", ShortYear(fields.Year)},
      {"MM", StrZero(fields.Month)},
      {"DD", StrZero(fields.Day)},
      {"HH", StrZero(fields.Hour)},
      {"II", StrZero(fields.Min)},
      {"SS", StrZero(fields.Sec)},
      {"NNN", fields.Month < MonthString.size() ? MonthString[fields.Month] : ""},
  });
  ShortString<> result = mask;
  for (const auto& [token, value] : replacements) result = strutil::Replace(result, token, value);
  return result;
}

DateTime CurDateDT() {
  const platform::LocalTime now = platform::Now();
  return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

std::int32_t CurDateDos() {
  const DateTime now = CurDateDT();
  // Seconds are stored in steps of two: 13:45:58 gives (13 * 64 + 45) * 32 + 29 = 28093, and an
  // odd second is rounded down.
  return PackDos(DateOf(now), (now.Hour * 64 + now.Min) * 32 + now.Sec / 2);
}

std::int32_t CurDateJulian() { return ToDayNumber(DateOf(CurDateDT())); }

}  // namespace orvek::dateutil
