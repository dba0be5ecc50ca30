// Gregorian dates in four forms:
//  - a DateTime;
//  - a Julian day number: 2000-01-01 is 2451545;
//  - a DOS value: from the top bit down, year - 1980 (7 bits), month (4), day (5), hour (5),
//    minute (6) and half the second (5). It is negative from 2044 on;
//  - a text of three two-digit fields, such as "03/05/24".
// Nothing is validated: a value that is no date is computed with as it stands, and a number that
// does not fit its result wraps.
#pragma once

#include <array>
#include <cstdint>

#include "common/shortstring.h"
#include "support/dateutil/unixtime.h"

namespace orvek::dateutil {

using String_3 = ShortString<3>;

// Indexed by DayOfWeek.
inline constexpr std::array<String_3, 7> DayString{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexed by the days since 1970-01-01, modulo 7.
inline constexpr std::array<String_3, 7> Days{"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
// Indexed by the month, from 1; entry 0 is empty.
inline constexpr std::array<String_3, 13> MonthString{
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Indexed by the month, from 0.
inline constexpr std::array<String_3, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// To a day number and back; right from 0001-01-01 on.
void DateG2J(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t& julian);
void DateJ2G(std::int32_t julian, std::int16_t& year, std::int16_t& month, std::int16_t& day);

DateTime DateDos2DT(std::int32_t dos);

// Format 1 is month/day/year, 2 is day/month/year and 3 is year/month/day; any other gives the
// empty text. The year field is the third and fourth character of the year.
ShortString<> DateDos2Str(std::int32_t dos, std::uint8_t format);
ShortString<> DateJulian2Str(std::int32_t julian, std::uint8_t format);

// These three read month/day/year by position, so every field needs two characters and the
// separators may be anything. A field that is no number counts as 0.
//
// Beware of the two windows: DateStr2Julian takes the year as 1920 to 2019, DateStr2Dos as 1980
// to 2079. DateValid asks only for a month of 1 to 12 and a day of 1 to 31: "02/31/99" is valid.
std::int32_t DateStr2Julian(const ShortString<>& text);
std::int32_t DateStr2Dos(const ShortString<>& text);
bool DateValid(const ShortString<>& text);

// 0 for Sunday to 6 for Saturday; one of these too for a value that is no date.
std::uint8_t DayOfWeek(std::int32_t dos);

// The days from `date` to today. With type 1 it is a day number, with type 2 a DOS value (for one
// that is no date the count means nothing); any other type gives 0.
std::int32_t DaysAgo(std::int32_t date, std::uint8_t type);

// Fills in the tokens of `mask` in this order, in any case and inside words too: YYYY, YY, MM
// (always the month), DD, HH, II (the minute), SS, and NNN (the month's name, or nothing for a
// month outside 1 to 12).
ShortString<> FormatDate(const DateTime& fields, const ShortString<>& mask);

// The local date and time, each from one read of the clock.
DateTime CurDateDT();
std::int32_t CurDateDos();
std::int32_t CurDateJulian();

}  // namespace orvek::dateutil
