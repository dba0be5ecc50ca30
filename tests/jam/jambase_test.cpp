/*
 * Tests the JAM reader against bases that BaseImage builds and the tests then spoil. Most tests
 * change the image's bytes, open it through the fixture, which saves it first, and compare the
 * fields and lines after a load. The image in memory and the files on disk are separate, so a
 * change to the image counts only after another save. Failing reads and scarce memory come from
 * the global faults object.
 */
#include "jam/jambase.h"

#include <fcntl.h>

#include <filesystem>

#include "tests/basebuilder.h"
#include "tests/fixture.h"
#include "tests/jam/faults.h"

namespace orvek::jambase {
namespace {

using namespace orvek::test;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

constexpr std::size_t kFirstHeader = 1024;

class Reader : public InScratchDirectory {
 protected:
  // The faults are global, so without this a limit set by one test would carry over to the next.
  ~Reader() override { faults = {}; }

  bool Open(const BaseImage& image) {
    image.Save();
    base.FileName = "base";
    return base.Init();
  }

  bool LoadOnly(const Message& message) { return Open(BaseImage({message})) && base.GetMsgText(0); }

  Lines Text() const {
    Lines lines;
    for (std::size_t i = 0; i < base.MsgText.size(); ++i) lines.emplace_back(base.MsgText[i]);
    return lines;
  }

  // The texts take 6, 7 and 6 bytes, which makes the text file 19 bytes long. Tests below rely on
  // these sizes.
  BaseImage three{{Letter("Ann", "All", "One", "first\r"), Letter("Bob", "Ann", "Two", "second\r"),
                   Letter("Cy", "Bob", "Three", "third\r")}};
  TJamBase base;
};

TEST_F(Reader, NothingLoadsWithoutAnOpenBase) {
  three.Save("");
  EXPECT_FALSE(base.Init());
  EXPECT_EQ(base.GetMsgCount(), 0);
  EXPECT_FALSE(base.GetMsgText(0));

  // This is the signature's fourth byte, normally zero, so a comparison of just the three letters
  // would miss the change.
  three.jhr[3] = ' ';
  EXPECT_FALSE(Open(three));
  EXPECT_FALSE(base.LoadMsg(0));
}

TEST_F(Reader, OpensItsFilesForReadingOnly) {
  ASSERT_TRUE(Open(three));
  std::vector<int> accesses;
  for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd")) {
    // Keeps the descriptors whose target is base.jhr, base.jdx or base.jdt. There must be exactly
    // three.
    if (std::filesystem::read_symlink(link).stem() != "base") continue;
    accesses.push_back(fcntl(std::stoi(link.path().filename()), F_GETFL) & O_ACCMODE);
  }
  EXPECT_EQ(accesses, std::vector<int>(3, O_RDONLY));
}

TEST_F(Reader, FileNamesAreCutAt255Characters) {
  // With a four-character extension the name would be 257 long. Cut to 255 it ends in ".j", so the
  // three names become one and a single file serves for all of them.
  const std::string name(253, 'n');
  WriteFile(name + ".j", three.jhr);
  base.FileName = name;
  EXPECT_TRUE(base.Init());
}

TEST_F(Reader, CountsIndexEntriesFromTheSizeOfTheFile) {
  // A partial entry counts as one: 17 bytes are two entries of 8 and one byte more, which gives 3.
  for (const auto& [size, count] : {std::pair{0U, 0}, {1U, 1}, {16U, 2}, {17U, 3}}) {
    three.jdx.assign(size, '\xFF');
    ASSERT_TRUE(Open(three));
    EXPECT_EQ(base.MsgCount, count) << size;
  }
  // 2^35 bytes would be 2^32 entries, more than the count can hold, so it stops at INT32_MAX. The
  // file grows while the base is open, so GetMsgCount has to look at its size again.
  std::filesystem::resize_file("base.jdx", std::uintmax_t{1} << 35);
  EXPECT_EQ(base.GetMsgCount(), INT32_MAX);
}

TEST_F(Reader, AFailedLoadChangesNoField) {
  // Makes seven messages, at positions 0 to 6. Position 4 then points 75 bytes before the end, one
  // too few for a header, and position 6 loses the last byte of its index entry. Positions -1 and
  // 7 lie just outside the index.
  for (int more = 0; more < 4; ++more) three.Add(Letter("Dee", "", ""));
  three.SetHdrLoc(2, -1);
  three.SetHdrLoc(3, INT32_MIN);
  three.SetHdrLoc(4, std::ssize(three.jhr) - 75);
  three.SetHdrLoc(5, INT32_MAX);
  three.jdx.pop_back();
  // Position 1 is loaded first, so that there are known values which the failed loads must leave
  // alone.
  ASSERT_TRUE(Open(three) && base.GetMsgText(1));

  for (const std::int32_t position : {-1, 2, 3, 4, 5, 6, 7, INT32_MAX}) {
    SCOPED_TRACE(position);
    EXPECT_FALSE(base.LoadMsg(position));
    EXPECT_FALSE(base.GetMsgText(position));
    EXPECT_EQ(base.MsgNo, 1);
    EXPECT_EQ(base.MsgHeader.MsgNum, 2);
    EXPECT_EQ(base.From, "Bob");
    EXPECT_EQ(Text(), Lines{"second"});
  }
}

TEST_F(Reader, SubfieldsAreCutToTheirFieldsAndGoneWithTheNextMessage) {
  Message full{.subfields = {{0, "1:2/3.4"}, {1, "5:6/7"}, {1000, "data"}}};
  char letter = 'a';
  // Each value is longer than its field and has a letter of its own, so both a wrong limit and a
  // mixed-up field show. The ids, the fields in texts and the expected sizes must stay in the same
  // order.
  for (const std::uint32_t id : {2U, 3U, 4U, 5U, 6U, 7U, 8U, 2000U, 2001U, 2002U, 2003U, 2004U}) {
    full.subfields.push_back({id, std::string(300, letter++)});
  }
  const auto texts = [this] {
    return std::vector<ShortString<>>{base.From,    base.Receipient, base.SubMsgID, base.SubReplyID,
                                      base.Subject, base.SubPID,     base.SubTrace, base.SubKludge,
                                      base.SeenBy,  base.Path2D,     base.SubFlags, base.ZUTCInfo};
  };
  std::vector<ShortString<>> expected;
  letter = 'a';
  for (const unsigned size :
       {65U, 65U, 100U, 100U, 100U, 40U, 100U, 255U, 255U, 255U, 255U, 255U}) {
    expected.emplace_back(std::string(size, letter++));
  }

  ASSERT_TRUE(Open(BaseImage({full, Message{}})) && base.LoadMsg(0));
  EXPECT_EQ(texts(), expected);
  EXPECT_TRUE(base.EmbinDat);
  EXPECT_EQ(base.Orig.Point, 4);
  EXPECT_EQ(base.Dest.Zone, 5);

  ASSERT_TRUE(base.LoadMsg(1));
  // The second message has no subfields, so anything found here would be left over from the first.
  EXPECT_EQ(texts(), std::vector<ShortString<>>(12));
  EXPECT_FALSE(base.EmbinDat);
  EXPECT_EQ(base.Orig.Point, 0);
  EXPECT_EQ(base.Dest.Zone, 0);
}

TEST_F(Reader, TheLastSubfieldThatAppliesWins) {
  const std::vector<SubField> files{{6, "subject"}, {9, "attached"}, {11, "requested"}};
  // Subfields 9 and 11 set the subject only if attribute 0x2000 or 0x1000 is present. Only the low
  // word of an id counts, so 0x70006 acts as 6. A claimed length of -8 would cancel the 8 bytes of
  // the subfield's own header and bring the reader back to the same place for ever; loading has to
  // stop there and keep "one". A length beyond the end of the file yields the bytes that exist.
  const struct {
    Message message;
    const char* subject;
  } cases[] = {
      {{.subfields = files}, "subject"},
      {{.subfields = files, .attributes = 0x2000}, "attached"},
      {{.subfields = files, .attributes = 0x1000}, "requested"},
      {{.subfields = {{6, "one"}, {0x70006, "high word set"}, {10, "unknown"}}}, "high word set"},
      {{.subfields = {{6, "one"}, {6, ""}}}, ""},
      {{.subfields = {{1000, std::string(100000, 'x')}, {6, "far behind"}}}, "far behind"},
      {{.subfields = {{6, "one"}, {6, "", -8}, {6, "never reached"}}}, "one"},
      {{.subfields = {{6, "to the end of the file", INT32_MAX}}}, "to the end of the file"},
  };
  for (const auto& [message, subject] : cases) {
    EXPECT_TRUE(LoadOnly(message));
    EXPECT_EQ(base.Subject, subject);
  }
}

TEST_F(Reader, SubfieldsLoadWhereverABlockOfTheFileEnds) {
  BaseImage image;
  // Each message is one byte longer than the one before, so the end of a fixed-size block falls at
  // ever different places in the headers and data that follow the filler.
  for (std::size_t filler = 0; filler < 1100; ++filler) {
    image.Add({.subfields = {{10, std::string(filler, 'x')}, {2, "Ann"}, {6, "Subject"}}});
  }
  ASSERT_TRUE(Open(image));
  for (std::int32_t position = 0; position < base.MsgCount; ++position) {
    ASSERT_TRUE(base.LoadMsg(position));
    ASSERT_EQ(Join(base.From, base.Subject), "AnnSubject") << position;
  }
}

TEST_F(Reader, SubfieldsLoadAsFarAsTheirLengthAndTheFileGo) {
  // The three subfields take 11 bytes each, an 8-byte header and three of data. One that starts
  // within the stated length loads whole, so length 1 still gives "Ann", and 12 reaches the
  // second, which starts at 11. With 18 bytes left in the file the second header lacks a byte;
  // with 20 it is complete and one byte of data follows.
  const struct {
    std::int32_t length;
    std::size_t bytes_left;
    const char* names;
  } cases[] = {{-1, 33, "/"},       {1, 33, "Ann/"},         {11, 33, "Ann/"},
               {12, 33, "Ann/All"}, {INT32_MAX, 18, "Ann/"}, {INT32_MAX, 20, "Ann/A"}};
  for (const auto& [length, bytes_left, names] : cases) {
    BaseImage image = three;
    Put32(image.jhr, kFirstHeader + kSubfieldLenAt, length);
    // 76 bytes is the fixed part of the message header, in front of the subfields.
    image.jhr.resize(kFirstHeader + 76 + bytes_left);
    EXPECT_TRUE(Open(image) && base.LoadMsg(0));
    EXPECT_EQ(Join(base.From, "/", base.Receipient), names) << length;
  }
}

TEST_F(Reader, OnlyACarriageReturnEndsALine) {
  const std::string paragraph(100000, 'x');
  // A carriage return ends a line rather than separating two, so a final one adds no empty line.
  // Line feed, NUL and 0x8D remain in the text.
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"one\rtwo", {"one", "two"}},
      {"a\r\r", {"a", ""}},
      {"\ra", {"", "a"}},
      {"a\r\n\0\x8D\r"s, {"a", "\n\0\x8D"s}},
      {paragraph + "\rend\r", {paragraph, "end"}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_TRUE(LoadOnly({.text = text}));
    EXPECT_EQ(Text(), lines);
  }
}

TEST_F(Reader, ATextLoadsAsFarAsItIsThereAndCostsNoMoreMemory) {
  // Offset 15 leaves the last four bytes of the text file, "ird" and a carriage return. A length
  // of zero or less is an empty text wherever the offset points. Offset 19 is the very end, so not
  // one byte can be read and the load fails.
  const struct {
    std::int32_t offset;
    std::int32_t length;
    bool loads;
    Lines lines;
  } cases[] = {
      {15, 99, true, {"ird"}},
      {15, INT32_MAX, true, {"ird"}},
      {-5, 0, true, {}},
      {99, -1, true, {}},
      {-1, 5, false, {}},
      {19, 1, false, {}},
      {INT32_MAX, INT32_MAX, false, {}},
  };
  // 64 KiB is enough for these texts, but not for a buffer of the claimed INT32_MAX bytes.
  faults.largest_allocation = 1 << 16;
  for (const auto& [offset, length, loads, lines] : cases) {
    SCOPED_TRACE(testing::Message() << length << " bytes at " << offset);
    Put32(three.jhr, kFirstHeader + kTextOfsAt, offset);
    Put32(three.jhr, kFirstHeader + kTextLenAt, length);
    // Loads another text first, so the empty lines expected after a failure show that the old ones
    // were cleared.
    ASSERT_TRUE(Open(three) && base.GetMsgText(1));
    EXPECT_EQ(base.GetMsgText(0), loads);
    EXPECT_EQ(Text(), lines);
  }
}

TEST_F(Reader, ATextMayReachPastTwoGibibytes) {
  // The text's six bytes end past INT32_MAX, so offset plus length would overflow in 32 bits.
  Put32(three.jhr, kFirstHeader + kTextOfsAt, INT32_MAX - 1);
  ASSERT_TRUE(Open(three));
  // The file is extended with zeros, so the text is six NUL bytes.
  std::filesystem::resize_file("base.jdt", std::uintmax_t{1} << 33);
  EXPECT_TRUE(base.GetMsgText(0));
  EXPECT_EQ(Text(), Lines{std::string(6, '\0')});
}

TEST_F(Reader, RunningOutOfMemoryFailsOnlyThatLoad) {
  three.Add({.text = std::string(100000, 'x')});
  // These bytes fit within the limit, but a list of 50000 lines does not.
  three.Add({.text = std::string(50000, '\r')});
  three.Add({.text = std::string(40000, 'x')});
  three.Add({.text = std::string(60000, 'x')});
  ASSERT_TRUE(Open(three));
  faults.largest_allocation = 1 << 16;
  // A buffer that doubled from 40000 bytes to 80000 would exceed the limit, though 60000 is within
  // it.
  EXPECT_TRUE(base.GetMsgText(5) && base.GetMsgText(6));
  for (const std::int32_t position : {3, 4}) {
    EXPECT_FALSE(base.GetMsgText(position));
    EXPECT_TRUE(base.MsgText.empty());
    EXPECT_TRUE(base.GetMsgText(0));
  }
}

// The first header starts at 1024 and its 33 bytes of subfields at 1100, so 1132 is the last byte
// that LoadMsg needs. The limit holds for each file separately.
TEST_F(Reader, AReadErrorFailsTheLoadsThatNeedTheBytes) {
  ASSERT_TRUE(Open(BaseImage({Letter("Ann", "All", "One", std::string(2000, 'x')), Message{}})));
  // In the index entry, the fixed header, a subfield's header and the last subfield's data.
  for (const std::int64_t offset : {4, 1030, 1104, 1132}) {
    faults.unreadable_from = offset;
    EXPECT_FALSE(base.LoadMsg(0)) << offset;
  }
  // The header is now readable to its end, but only 1133 of the text's 2000 bytes are. A text cut
  // short by an error fails, unlike one cut short by the end of the file.
  faults.unreadable_from = 1133;
  EXPECT_TRUE(base.LoadMsg(0));
  EXPECT_FALSE(base.GetMsgText(0));
  EXPECT_TRUE(base.MsgText.empty());
}

TEST_F(Reader, AnOrdinaryMessageTakesOneFreshReadOfEachFile) {
  ASSERT_TRUE(Open(three));
  // Set to zero after opening, so that only the load's own reads count.
  faults.reads = 0;
  ASSERT_TRUE(base.GetMsgText(2));
  EXPECT_EQ(faults.reads, 3);

  // Rewrites the files under the open base. The new message appears only if nothing is kept from
  // the earlier load.
  BaseImage({Message{}, Message{}, Letter("Dee", "", "", "new")}).Save();
  ASSERT_TRUE(base.GetMsgText(2));
  EXPECT_EQ(base.From, "Dee");
  EXPECT_EQ(Text(), Lines{"new"});
}

TEST_F(Reader, StepsThroughTheActiveMessagesAndStaysOnTheLast) {
  three.Add(Letter("Past the count", "", ""));
  // Must come after Add, which stores its own count of 4. Stepping ends at the stored count, while
  // LoadMsg can still reach position 3 through the index.
  Put32(three.jhr, kActiveMsgsAt, 3);
  three.SetHdrLoc(1, -1);
  ASSERT_TRUE(Open(three));

  EXPECT_TRUE(base.LastMsg());
  EXPECT_EQ(base.From, "Cy");
  EXPECT_TRUE(base.FirstMsg());
  EXPECT_EQ(base.From, "Ann");
  // The header at position 1 can't be loaded, but MsgNo moves there all the same, so the next call
  // goes on to position 2 instead of failing for ever. One more call stays on that last message
  // and still succeeds.
  EXPECT_FALSE(base.NextMsg());
  EXPECT_EQ(base.MsgNo, 1);
  EXPECT_TRUE(base.NextMsg() && base.NextMsg());
  EXPECT_EQ(base.From, "Cy");
  EXPECT_TRUE(base.LoadMsg(3));
}

TEST_F(Reader, EachAttributeTestAnswersToItsOwnBit) {
  const std::pair<bool (TJamBase::*)() const, std::uint32_t> tests[] = {
      {&TJamBase::IsLocal, 0x1},
      {&TJamBase::IsCrash, 0x100},
      {&TJamBase::IsKillSent, 0x20},
      {&TJamBase::IsSent, 0x10},
      {&TJamBase::IsFAttach, 0x2000},
      {&TJamBase::IsFileReq, 0x1000},
      {&TJamBase::IsRcvd, 0x8},
      {&TJamBase::IsPriv, 0x4},
      {&TJamBase::IsDeleted, 0x80000000},
      {&TJamBase::IsEncrypted, 0x80000},
      {&TJamBase::IsCompressed, 0x100000},
      {&TJamBase::IsEscaped, 0x200000},
      {&TJamBase::IsLocked, 0x40000000}};
  for (const auto& [test, bit] : tests) {
    // The bit alone must give true and all the others together false, so a test that looks at a
    // wrong or additional bit fails one of the two.
    EXPECT_TRUE(LoadOnly({.attributes = bit}) && (base.*test)()) << bit;
    EXPECT_TRUE(LoadOnly({.attributes = ~bit}) && !(base.*test)()) << bit;
  }
}

}  // namespace
}  // namespace orvek::jambase
