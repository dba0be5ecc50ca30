/*
 * Covers the "text" and "list" functions: layout, CSV quoting, the choice of a range and where a
 * range stops. The tests alter the base image, save it and compare the whole output, so messages
 * shown before an error are checked along with the error. Most use List, which supplies the base
 * and function name.
 */
#include "tests/viewer/program.h"

namespace orvek::test {
namespace {

using Messages = WithBase;

const std::string kOuterRule = std::string(79, '=') + "\n";
const std::string kInnerRule = std::string(79, '-') + "\n";
const std::string kOne = "1;Ann;All;One\n";
const std::string kTwo = "2;Bob;Ann;Two\n";
const std::string kThree = "3;Cy;Bob;Three\n";

// Takes its arguments by value, as it puts the two fixed words in front of them.
std::string List(Arguments arguments) {
  arguments.insert(arguments.begin(), {"base.jhr", "list"});
  return Orvek(arguments);
}

// `number` is the text as the program pads it, such as "000-5", not a plain number.
std::string ListError(const std::string& number) {
  return Error("Error: Couldn't load Message [" + number + "]");
}

TEST_F(Messages, TextFramesEachMessageAndKeepsLongLinesWhole) {
  // Longer than 65535, so a length kept in 16 bits would lose part of the paragraph.
  const std::string paragraph(70000, 'p');
  BaseImage({Letter("A sender with a long name", "A receiver with a long name", "Hi",
                    "one\r\r" + paragraph + "\rlast"),
             Message{}})
      .Save();
  // An empty text leaves just the leading blank, with the closing rule on the same line. The
  // "text" function ignores "-csv", so this also serves as the expected output below.
  const std::string second = "\n" + kOuterRule +
                             "From    :                # To      : \n"
                             "Msg.No  : 2              # Subject : \n" +
                             kInnerRule + " " + kOuterRule;
  EXPECT_EQ(Orvek({"base.jdt", "text", "-f1", "-tlast"}),
            "\n" + kOuterRule +
                "From    : A sender with a# To      : A receiver with a long name\n"
                "Msg.No  : 1              # Subject : Hi\n" +
                kInnerRule + " one\n\n" + paragraph + "\nlast\n" + kOuterRule + second);
  EXPECT_EQ(Orvek({"base.jdt", "text", "2", "-csv"}), second);
}

TEST_F(Messages, ListPadsAndCutsItsColumns) {
  image.Add(Letter("A sender with a long name", "A receiver with a long name",
                   "A subject that goes on for more than forty characters"));
  image.Save();
  // The sender and receiver columns are 15 wide and the subject 40; shorter values are padded and
  // longer ones cut.
  EXPECT_EQ(List({"-f3", "-t4"}),
            "00003 Cy              Bob             Three                                   \n"
            "00004 A sender with a A receiver with A subject that goes on for more than for\n");
}

TEST_F(Messages, ASenderCannotBreakOrForgeACsvRow) {
  BaseImage(
      {Letter("a;b", "\"c\" d", "say \"hi\""), Letter("x\n9;\"y\"", "cr\r", "lf\n"), Message{}})
      .Save();
  // Quotes are added for a separator, a line break or a quote at the start, and inner quotes are
  // then doubled. A quote further in, as in the first subject, needs none.
  EXPECT_EQ(List({"-tlast", "-csv"}),
            "1;\"a;b\";\"\"\"c\"\" d\";say \"hi\"\n"
            "2;\"x\n9;\"\"y\"\"\";\"cr\r\";\"lf\n\"\n"
            "3;;;\n");
}

TEST_F(Messages, ArgumentsSelectTheRange) {
  // A number counts just when it directly follows the function name, so "-csv", "2" still lists
  // message 1. "-t2" replaces the 3 before it and the start stays at 1. "$2" is hexadecimal. Error
  // numbers are padded to five characters with zeros, sign included, but longer ones stay whole.
  const std::pair<Arguments, std::string> cases[] = {
      {{}, Usage()},
      {{"-f2"}, Usage()},
      {{"-f1", "-t"}, Usage()},
      {{"-csv"}, kOne},
      {{"2", "-csv"}, kTwo},
      {{"$2", "--csv", "-CSV"}, kTwo},
      {{"Last", "-csv"}, kThree},
      {{"abc", "-csv"}, kOne},
      {{"-csv", "2"}, kOne},
      {{"3", "-csv", "other"}, kOne},
      {{"3", "-t2", "-csv"}, kOne + kTwo},
      {{"-f1", "-F 2", "-tLast9", "-csv"}, kTwo + kThree},
      {{"4"}, RangeError()},
      {{"-t4"}, RangeError()},
      {{"-2147483648"}, RangeError()},
      {{"0"}, ListError("00000")},
      {{"-5"}, ListError("000-5")},
      {{"-f-123456", "-t1"}, ListError("-123456")},
  };
  for (const auto& [arguments, output] : cases) {
    EXPECT_EQ(List(arguments), output) << testing::PrintToString(arguments);
  }
}

TEST_F(Messages, TheCountOfActiveMessagesBoundsTheRange) {
  // A count of 2 hides the third message and 0 leads to the usage text. A count that is too large
  // or negative does not hide anything; the range then runs until message 4 fails to load.
  const std::pair<std::int32_t, std::string> cases[] = {
      {2, kOne + kTwo},
      {0, Usage()},
      {INT32_MAX, kOne + kTwo + kThree + ListError("00004")},
      {INT32_MIN, kOne + kTwo + kThree + ListError("00004")}};
  for (const auto& [active, output] : cases) {
    Put32(image.jhr, kActiveMsgsAt, active);
    image.Save();
    EXPECT_EQ(List({"-tlast", "-csv"}), output) << active;
  }
}

TEST_F(Messages, ListStopsAtAnEntryWithoutAHeader) {
  // Entry 1 is message 2, and -1 marks it as having no header. The third message can still be
  // listed when the range starts there.
  image.SetHdrLoc(1, -1);
  image.Save();
  EXPECT_EQ(List({"-tlast", "-csv"}), kOne + ListError("00002"));
  EXPECT_EQ(List({"-f3", "-tlast", "-csv"}), kThree);
}

TEST_F(Messages, TextStopsAtAMissingText) {
  // Taken while the text file is whole. The shortened file below still holds the first text, but
  // the second now lies past its end.
  const std::string first = Orvek({"base.jhr", "text", "1"});
  WriteFile("base.jdt", "first\r");
  EXPECT_EQ(Orvek({"base.jhr", "text", "-tlast"}),
            first + Error("Error: Couldn't retrieve Message [00002] Text"));
}

TEST_F(Messages, NumbersOfSixDigitsAreNotCut) {
  // 800000 bytes are 100000 index entries of 8 bytes. The last two point at offset 1024, the first
  // message header after the base header, and the active count is set one beyond them so that the
  // run ends in a six-digit error.
  image.jdx.resize(800000);
  image.SetHdrLoc(99998, 1024);
  image.SetHdrLoc(99999, 1024);
  Put32(image.jhr, kActiveMsgsAt, 100001);
  image.Save();
  EXPECT_EQ(List({"-f99999", "-tlast"}),
            "99999 Ann             All             One                                     \n"
            "100000 Ann             All             One                                     \n" +
                ListError("100001"));
  EXPECT_EQ(Orvek({"base.jhr", "text", "last"}),
            Error("Error: Couldn't retrieve Message [100001] Text"));
}

}  // namespace
}  // namespace orvek::test
