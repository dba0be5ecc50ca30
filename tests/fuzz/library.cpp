// The library's text and date routines with arbitrary arguments. The sanitizers and the time limit
// do most of the checking.
#include "support/dateutil.h"
#include "support/fileutil.h"
#include "support/strutil.h"
#include "tests/fuzz/fuzz.h"

namespace orvek::test {
namespace {

using namespace strutil;
using namespace dateutil;
using namespace fileutil;

// One set of arguments for all the routines. The members are initialised in the order of their
// declaration, which therefore decides what part of the input each one gets; reordering them
// changes the meaning of a saved input.
struct Arguments {
  explicit Arguments(FuzzedDataProvider& input)
      : text(input.ConsumeRandomLengthString()),
        second(input.ConsumeRandomLengthString()),
        third(input.ConsumeRandomLengthString()),
        number(input.ConsumeIntegral<std::int32_t>()),
        other(input.ConsumeIntegral<std::int32_t>()),
        last(input.ConsumeIntegral<std::int32_t>()),
        byte(input.ConsumeIntegral<std::uint8_t>()),
        ch(input.ConsumeIntegral<char>()),
        flag(input.ConsumeBool()) {
    // Raw bytes are copied in, so the date fields may be far out of range. Fewer bytes are copied
    // if the input runs short.
    input.ConsumeData(&fields, sizeof fields);
  }

  ShortString<> text, second, third;
  std::int32_t number, other, last;
  std::uint8_t byte;
  char ch;
  bool flag;
  DateTime fields;
};

void FuzzStrings(const Arguments& a) {
  // The routines in such a list must have the same signature, because the loop deduces a single
  // function pointer type from it. The results are dropped: these calls only have to finish
  // without a sanitizer report.
  for (const auto routine :
       {Upper, Lower, AddSlash, NoSlash, Center, Right, StrStripLow, StrStripPipe, StrStripMCI,
        Button, JustPath, JustFile, JustFileName, JustFileExt, DirLast}) {
    routine(a.text);
  }
  for (const auto routine : {StripChar, StrStripL, StrStripR, StrStripB}) routine(a.text, a.ch);
  for (const auto routine : {PadLeft, PadRight}) routine(a.text, a.ch, a.number);
  for (const auto routine : {StrPadL, StrPadR, StrPadC}) {
    // The length is exact even if the text is longer: with a.byte at 3, a text of six bytes must
    // come back as three.
    Require(routine(a.text, a.byte, a.ch).size() == a.byte, "padding gives the length asked for");
  }
  Replace(a.text, a.second, a.third);
  FileNewExt(a.text, a.second);
  WildMatch(a.text, a.second, a.flag);
}

void FuzzWords(const Arguments& a) {
  StrWordCount(a.text, a.ch);
  StrWordGet(a.byte, a.text, a.ch);
  // This must hold even if the text has no such word.
  Require(StrWordPos(a.byte, a.text, a.ch) >= 1, "positions count from 1");
  StrFMCILen(a.text, a.byte);
  Byte2Pipe(a.byte);

  // Wrap takes the line off the front of its argument and leaves the remainder there, so it works
  // on a copy and a.text stays whole for the comparison.
  ShortString<> rest = a.text;
  const ShortString<> line = Wrap(rest, a.byte, a.flag);
  Require(line.size() <= a.byte, "a wrapped line fits");
  // With the flag set, the line and the remainder need not add up to the text, so only the length
  // is checked.
  Require(a.flag || Join(line, rest) == a.text, "wrapping loses nothing");
  ShortString<> front = a.text;
  const bool split = StrWrap(front, rest, a.byte) != 0;
  // If "ab cd" is split into "ab" and "cd", the blank between them is put back before comparing.
  // Without a split nothing is put back, and front and rest together must already be the text.
  Require(Join(front, split ? " " : "", rest) == a.text, "splitting loses only the blank");
}

void FuzzNumbers(const Arguments& a) {
  Str2Int(a.text);
  StrWide2Str(a.text, a.byte);
  Int2Hex(a.number, a.byte);
  UInt2Str(a.number, a.other);
  Require(Str2Int(StripChar(StrComma(a.number), ',')) == a.number, "decimal reads back");
  // Negative numbers have to survive as well: -1 must come back from its eight hexadecimal digits.
  Require(Str2Int(Join("$", Int2Hex(a.number, 8))) == a.number, "hexadecimal reads back");
}

void FuzzDates(const Arguments& a) {
  for (const auto routine : {FormatUnixTime, SecToDHMS, SecToHMS, SecToMS}) routine(a.number);
  for (const auto routine : {DateDos2Str, DateJulian2Str}) routine(a.number, a.byte);
  for (const auto routine : {DateStr2Julian, DateStr2Dos}) routine(a.text);
  DateValid(a.text);
  FormatDate(a.fields, a.text);
  TimeDos2Str(a.number, a.byte);
  DaysAgo(a.number, a.byte);
  TimerSet(a.number);
  TimerUp(a.number);
  Require(DayOfWeek(a.number) <= 6, "a weekday is 0 to 6");

  // The conversions below get unchecked numbers, and what they store is not compared with
  // anything.
  std::int32_t result = 0;
  PackUnixTime(a.fields, result);
  DateG2J(a.number, a.other, a.last, result);
  std::int16_t year = 0;
  std::int16_t month = 0;
  std::int16_t day = 0;
  DateJ2G(a.number, year, month, day);
}

}  // namespace

void Fuzz(FuzzedDataProvider& input) {
  const Arguments arguments(input);
  // The arguments are constant, so the parts can't influence one another through them.
  for (const auto part : {FuzzStrings, FuzzWords, FuzzNumbers, FuzzDates}) part(arguments);
}

}  // namespace orvek::test
