// The functions "text" and "list".
#include "common/wrap32.h"
#include "platform/console.h"
#include "support/strutil.h"
#include "viewer/csv.h"
#include "viewer/viewer.h"

namespace orvek::viewer {
namespace {

using strutil::Int2Str;
using strutil::StrPadR;

// The number that the user knows a position by.
ShortString<> NumberOf(std::int32_t position) {
  return Int2Str(Wrap32(std::int64_t{position} + 1));
}

// That number with at least five places.
ShortString<> PaddedNumberOf(std::int32_t position) {
  const ShortString<> number = NumberOf(position);
  return number.size() < 5 ? strutil::StrPadL(number, 5, '0') : number;
}

bool OnlyCsvSwitchesFrom(std::size_t first) {
  for (std::size_t number = first; number <= ArgumentCount(); ++number) {
    if (!IsCsvSwitch(Argument(number))) return false;
  }
  return true;
}

// Settles MF and MT, or ends the process if they make no range.
void SelectRange() {
  if (ArgumentCount() < 3) ShowHelp();
  if (OnlyCsvSwitchesFrom(4)) {
    const ShortString<> choice = Argument(3);
    if (IsInteger(choice)) MF = MT = PositionOf(choice);
    if (strutil::Upper(choice) == "LAST") MF = MT = Base->LastPosition();
  }
  if (MF > MT) ShowHelp();
  RequireActive(MT);
}

// Calls `show` with each position of the range, for as long as the output has somewhere to go.
void WalkRange(auto show) {
  SelectRange();
  const platform::Console& out = platform::StandardOutput();
  for (std::int32_t position = MF; !out.Failure(); ++position) {
    show(position);
    if (position == MT) break;
  }
}

}  // namespace

void ShowText() {
  platform::Console& out = platform::StandardOutput();
  const ShortString<> outer_rule = strutil::StrRep('=', 79);
  const ShortString<> inner_rule = strutil::StrRep('-', 79);
  WalkRange([&](std::int32_t position) {
    if (!Base->GetMsgText(position)) {
      ShowError(Join("Error: Couldn't retrieve Message [", PaddedNumberOf(position), "] Text"));
      ExitProgram();
    }
    out.WriteLine();
    out.WriteLine(outer_rule);
    out.WriteLine(
        Join("From    : ", StrPadR(Base->From, 15, ' '), "# To      : ", Base->Receipient));
    out.WriteLine(
        Join("Msg.No  : ", StrPadR(NumberOf(position), 15, ' '), "# Subject : ", Base->Subject));
    out.WriteLine(inner_rule);
    out.Indent();
    if (!Base->MsgText.empty()) out.WriteLine(Base->MsgText.Joined());
    out.WriteLine(outer_rule);
  });
}

void ShowList() {
  platform::Console& out = platform::StandardOutput();
  CsvRow row;
  WalkRange([&](std::int32_t position) {
    if (!Base->LoadMsg(position)) {
      ShowError(Join("Error: Couldn't load Message [", PaddedNumberOf(position), "]"));
      ExitProgram();
    }
    if (CSV) {
      row.Clear();
      row.Add(NumberOf(position));
      row.Add(Base->From);
      row.Add(Base->Receipient);
      row.Add(Base->Subject);
      out.WriteLine(row.Line());
    } else {
      out.WriteLine(Join(PaddedNumberOf(position), " ", StrPadR(Base->From, 15, ' '), " ",
                         StrPadR(Base->Receipient, 15, ' '), " ", StrPadR(Base->Subject, 40, ' ')));
    }
  });
}

}  // namespace orvek::viewer
