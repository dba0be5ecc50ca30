/*
 * Runs the program's "header" function and compares its complete output, labelled or as CSV. Tests
 * patch raw bytes of the header file held in `image` and must call Save before the run, because
 * the program reads the files on disk. Without a usable number the base header is shown, otherwise
 * that of one message.
 */
#include "tests/viewer/program.h"

namespace orvek::test {
namespace {

using Header = WithBase;

// The heading has to stay in step with the order of the values; SubFlags comes after ZUTCINFO
// although its subfield number is lower.
const std::string kColumns =
    "Msg Num;Read;Written;Received;Arrived;ReplyTo;From;To;Subject;MSGID;ReplyID;PID;Trace;"
    "EmbinDat;Kludge;SeenBy;Path2d;ZUTCINFO;SubFlags\n";

TEST_F(Header, WithoutANumberShowsTheBaseHeader) {
  // Offsets 4, 8 and 20 hold the creation time, the modification count and the base message
  // number, as the expected text shows.
  Put32(image.jhr, 4, 1709629500);
  Put32(image.jhr, 8, 0xAB);
  Put32(image.jhr, 20, -7);
  image.Save();
  const std::string labelled =
      "Created      :09:05 05-03-2024\n"
      "ModCount     :000000ab\n"
      "Active Msgs  :3\n"
      "PWD CRC      :ffffffff\n"
      "Base Msg Num :-7\n";
  EXPECT_EQ(Orvek({"base.jhr", "header"}), labelled);
  EXPECT_EQ(Orvek({"base.jhr", "header", "last"}), labelled);
  // One more than INT32_MAX is no number to the program, so it falls back to the base header, as
  // "last" does. After "-csv" the 2 is not in the number's place and is ignored.
  EXPECT_EQ(Orvek({"base.jhr", "header", "2147483648"}), labelled);
  EXPECT_EQ(Orvek({"base.jhr", "header", "-csv", "2"}),
            "Created;ModCount;Active Msgs;PWD CRC;Base Msg Num\n"
            "09:05 05-03-2024;000000ab;3;ffffffff;-7\n");
}

TEST_F(Header, ShowsAllNineteenValuesOfAMessageWhole) {
  // 255 characters is the most a short string holds, so a value that shares its string with a
  // label or separator would be cut.
  const std::string seen_by(255, 's');
  // `at` is the offset of the new header, from which the fixed fields below are patched: read
  // count, received, arrived and message number. Subfield 1000 is empty on purpose, since its mere
  // presence makes EmbinDat true.
  const std::size_t at = image.Add({.subfields = {{2, "Dee"},
                                                  {3, "Eve"},
                                                  {6, "a;b"},
                                                  {4, "id"},
                                                  {5, "reply"},
                                                  {7, "pid"},
                                                  {8, "trace"},
                                                  {1000, ""},
                                                  {2000, "kludge"},
                                                  {2001, seen_by},
                                                  {2002, "path"},
                                                  {2003, "flags"},
                                                  {2004, "+0100"}},
                                    .written = 60,
                                    .reply_to = 2});
  Put32(image.jhr, at + 12, 9);
  Put32(image.jhr, at + 40, -1);
  Put32(image.jhr, at + 44, INT32_MAX);
  Put32(image.jhr, at + 48, 1004);
  image.Save();

  // The 4 selects the entry by its place in the index; the number shown, 1004, comes from the
  // header itself. The received time of -1 is shown as the start of 1970.
  EXPECT_EQ(Orvek({"base.jhr", "header", "4", "-f1", "-t10"}),
            "Msg Num      :1004\n"
            "Read Count   :9\n"
            "Written      :00:01 01-01-1970\n"
            "Received     :00:00 01-01-1970\n"
            "Arrived      :03:14 19-01-2038\n"
            "Reply To     :2\n"
            "From         :Dee\n"
            "To           :Eve\n"
            "Subject      :a;b\n"
            "MSGID        :id\n"
            "ReplyID      :reply\n"
            "PID          :pid\n"
            "Trace        :trace\n"
            "EmbinDat     :True\n"
            "Kludge       :kludge\n"
            "SeenBy       :" +
                seen_by +
                "\n"
                "Path2d       :path\n"
                "ZUTCINFO     :+0100\n"
                "SubFlags     :flags\n");
  // The subject alone contains the separator, so it alone is quoted.
  EXPECT_EQ(Orvek({"base.jhr", "header", "4", "--CSV"}),
            kColumns +
                "1004;9;00:01 01-01-1970;00:00 01-01-1970;03:14 19-01-2038;2;Dee;Eve;\"a;b\";"
                "id;reply;pid;trace;True;kludge;" +
                seen_by + ";path;+0100;flags\n");
}

TEST_F(Header, MissingSubfieldsAreEmptyColumns) {
  // Absent subfields still keep their separators, so the row has as many columns as the heading;
  // EmbinDat reads False.
  EXPECT_EQ(Orvek({"base.jhr", "header", "1", "-csv"}),
            kColumns +
                "1;0;00:00 01-01-1970;00:00 01-01-1970;00:00 01-01-1970;0;Ann;All;One;;;;;"
                "False;;;;;\n");
}

TEST_F(Header, RefusesANumberWithoutAMessage) {
  // Entries count from zero, so this sends message 2 to an offset of 1 MiB, far past the end of
  // the small header file.
  image.SetHdrLoc(1, 1 << 20);
  image.Save();
  // The lowest 32-bit number is refused as too big, like 4, while the other numbers below 1 pass
  // the range check and fail at loading.
  for (const char* number : {"4", "-2147483648"}) {
    EXPECT_EQ(Orvek({"base.jhr", "header", number}), RangeError());
  }
  for (const char* number : {"0", "-3", "2"}) {
    EXPECT_EQ(Orvek({"base.jhr", "header", number}),
              Error("Error: Couldn't load the Message Header"));
  }
}

}  // namespace
}  // namespace orvek::test
