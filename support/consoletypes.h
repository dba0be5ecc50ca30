// The records of a text-mode screen. What an attribute, a flag or a bound stands for is up to the
// caller.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace orvek::consoletypes {

inline constexpr char PathSep = '/';

// A set of the numbers 1 to 26. Any other number is never in it, and inserting one does nothing.
class TMenuFormFlagsRec {
 public:
  void Insert(int number) { Set(number, true); }
  void Erase(int number) { Set(number, false); }
  bool Contains(int number) const { return InRange(number) && members_[BitOf(number)]; }

  bool operator==(const TMenuFormFlagsRec&) const = default;

 private:
  static constexpr int kHighest = 26;

  static bool InRange(int number) { return number >= 1 && number <= kHighest; }
  static std::size_t BitOf(int number) { return static_cast<std::size_t>(number - 1); }

  void Set(int number, bool member) {
    if (InRange(number)) members_[BitOf(number)] = member;
  }

  std::bitset<kHighest> members_;
};

// An array indexed from 1 to `Size`. An index outside that means the nearest end.
template <typename Element, int Size>
class OneBasedArray {
 public:
  Element& operator[](int index) { return elements_[Offset(index)]; }
  const Element& operator[](int index) const { return elements_[Offset(index)]; }

  static constexpr int size() { return Size; }

 private:
  static std::size_t Offset(int index) {
    return static_cast<std::size_t>(std::clamp(index, 1, Size) - 1);
  }

  std::array<Element, static_cast<std::size_t>(Size)> elements_{};
};

// One cell of the screen.
struct TCharInfo {
  std::uint8_t Attributes = 0;
  char UnicodeChar = '\0';  // a single byte, despite the name
};

using TConsoleLineRec = OneBasedArray<TCharInfo, 80>;
using TConsoleScreenRec = OneBasedArray<TConsoleLineRec, 50>;

// A saved screen.
struct TConsoleImageRec {
  TConsoleScreenRec Data;    // Data[row][column]
  std::uint8_t CursorX = 0;  // column
  std::uint8_t CursorY = 0;  // row
  std::uint8_t CursorA = 0;
  std::uint8_t X1 = 0;
  std::uint8_t X2 = 0;
  std::uint8_t Y1 = 0;
  std::uint8_t Y2 = 0;
};

}  // namespace orvek::consoletypes
