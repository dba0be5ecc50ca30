// The function "header".
#include <initializer_list>
#include <string>

#include "platform/console.h"
#include "support/dateutil.h"
#include "support/strutil.h"
#include "viewer/csv.h"
#include "viewer/viewer.h"

namespace orvek::viewer {
namespace {

using dateutil::FormatUnixTime;
using strutil::Int2Hex;
using strutil::Int2Str;

struct Field {
  std::string_view label;
  std::string_view column;
  ShortString<> value;
};

void ShowFields(std::initializer_list<Field> fields) {
  platform::Console& out = platform::StandardOutput();
  if (CSV) {
    CsvRow columns;
    CsvRow values;
    for (const Field& field : fields) {
      columns.Add(field.column);
      values.Add(field.value);
    }
    out.WriteLine(columns.Line());
    out.WriteLine(values.Line());
  } else {
    for (const Field& field : fields) out.WriteLine(std::string(field.label).append(field.value));
  }
}

void ShowBaseHeader(const jambase::JamHdrType& header) {
  ShowFields({
      {"Created      :", "Created", FormatUnixTime(header.Created)},
      {"ModCount     :", "ModCount", Int2Hex(header.ModCounter, 8)},
      {"Active Msgs  :", "Active Msgs", Int2Str(header.ActiveMsgs)},
      {"PWD CRC      :", "PWD CRC", Int2Hex(header.PwdCRC, 8)},
      {"Base Msg Num :", "Base Msg Num", Int2Str(header.BaseMsgNum)},
  });
}

void ShowMessageHeader(const jambase::TJamBase& base) {
  const jambase::JamMsgHdrType& header = base.MsgHeader;
  ShowFields({
      {"Msg Num      :", "Msg Num", Int2Str(header.MsgNum)},
      {"Read Count   :", "Read", Int2Str(header.TimesRead)},
      {"Written      :", "Written", FormatUnixTime(header.DateWritten)},
      {"Received     :", "Received", FormatUnixTime(header.DateRcvd)},
      {"Arrived      :", "Arrived", FormatUnixTime(header.DateArrived)},
      {"Reply To     :", "ReplyTo", Int2Str(header.ReplyTo)},
      {"From         :", "From", base.From},
      {"To           :", "To", base.Receipient},
      {"Subject      :", "Subject", base.Subject},
      {"MSGID        :", "MSGID", base.SubMsgID},
      {"ReplyID      :", "ReplyID", base.SubReplyID},
      {"PID          :", "PID", base.SubPID},
      {"Trace        :", "Trace", base.SubTrace},
      {"EmbinDat     :", "EmbinDat", B2S(base.EmbinDat)},
      {"Kludge       :", "Kludge", base.SubKludge},
      {"SeenBy       :", "SeenBy", base.SeenBy},
      {"Path2d       :", "Path2d", base.Path2D},
      {"ZUTCINFO     :", "ZUTCINFO", base.ZUTCInfo},
      {"SubFlags     :", "SubFlags", base.SubFlags},
  });
}

}  // namespace

void ShowHeader() {
  const ShortString<> number = Argument(3);
  if (!IsInteger(number)) {
    ShowBaseHeader(Base->Header);
    return;
  }
  const std::int32_t position = PositionOf(number);
  RequireActive(position);
  if (!Base->LoadMsg(position)) {
    ShowError("Error: Couldn't load the Message Header");
    ExitProgram();
  }
  ShowMessageHeader(*Base);
}

}  // namespace orvek::viewer
