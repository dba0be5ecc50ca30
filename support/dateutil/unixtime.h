// Unix time: signed 32-bit seconds since 1970-01-01 00:00:00. No time zone is applied.
#pragma once

#include <array>
#include <cstdint>

#include "common/shortstring.h"

namespace orvek::dateutil {

// The calendar record of the whole module. No routine validates its fields.
struct DateTime {
  std::uint16_t Year = 0;   // in full, such as 2024
  std::uint16_t Month = 0;  // from 1
  std::uint16_t Day = 0;    // from 1
  std::uint16_t Hour = 0;
  std::uint16_t Min = 0;
  std::uint16_t Sec = 0;

  bool operator==(const DateTime&) const = default;
};

using String_2 = ShortString<2>;
using String_10 = ShortString<10>;

inline constexpr std::int32_t Secs_Per_Min = 60;
inline constexpr std::int32_t Secs_Per_Hour = 3600;
inline constexpr std::int32_t Secs_Per_Day = 86400;
inline constexpr std::int32_t Secs_Per_Year = 31536000;
inline constexpr std::int32_t Secs_Per_LYear = 31622400;
inline constexpr std::int32_t Days_Per_Year = 365;
inline constexpr std::int32_t Days_Per_LYear = 366;
inline constexpr std::int32_t Days_Per_Odd_Dec = 3652;   // ten years, two of them leap years
inline constexpr std::int32_t Days_Per_Even_Dec = 3653;  // ten years, three of them leap years
inline constexpr std::int32_t Secs_Per_Odd_Dec = 315532800;
inline constexpr std::int32_t Secs_Per_Even_Dec = 315619200;
inline constexpr std::int32_t Secs_To_1980 = 315532800;
inline constexpr std::int32_t Secs_To_1990 = 631152000;
inline constexpr std::int32_t Secs_To_2000 = 946684800;
inline constexpr std::int32_t Secs_To_19960101 = 820454400;

// The months of a common year, January at index 0.
inline constexpr std::array<std::uint8_t, 12> Days_Per_Month{31, 28, 31, 30, 31, 30,
                                                             31, 31, 30, 31, 30, 31};

// Every negative time gives 1970-01-01 00:00:00.
void UnpackUnixTime(std::int32_t time, DateTime& fields);

// The inverse of UnpackUnixTime. Past 2038-01-19 03:14:07 the result wraps, and every fourth year
// counts as a leap year. A date before 1970, or one that is no date, gives a meaningless number.
void PackUnixTime(const DateTime& fields, std::int32_t& time);

// "09:05 05-03-2024" and "05-03-2024", for five past nine on 5 March.
ShortString<> FormatUnixTime(std::int32_t time);
ShortString<> FormatUnixDate(std::int32_t time);

// Exactly two characters: 5 gives "05", but 123 gives "12".
String_2 Int2DT(std::int32_t number);

// Right-aligns with blanks in `width` and keeps the first ten characters. Only the first blank
// becomes a zero: 5 is "05" in a width of 2, but "0  5" in 4.
String_10 UInt2Str(std::int32_t number, std::int32_t width);

// The same as strutil::Str2Int.
std::int32_t UStr2Int(const ShortString<>& text);

}  // namespace orvek::dateutil
