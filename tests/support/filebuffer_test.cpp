/*
 * Tests the buffered file object against a small file, mostly through a window of four bytes so
 * that a few characters already move it. Written bytes stay in the window until it moves, is
 * flushed or the stream closes, so the tests look separately at what a call returns, at the window
 * and at the bytes on disk. A failed read, write or seek shows as a pending result that
 * TakeIoResult fetches, and until then further operations do nothing.
 */
#include <sys/stat.h>

#include <random>

#include "tests/support/filetest.h"

namespace orvek::fileutil {
namespace {

using namespace orvek::test;
namespace fs = std::filesystem;

class FileBuffer : public FileTest {
 protected:
  FileBuffer() { WriteFile("file", "ABCDEFGHIJ"); }

  bool Open(TFileBufferOpenType type, std::uint8_t mode = fmReadWrite) {
    return stream.OpenStream("file", 1, type, mode);
  }

  void Write(std::string_view bytes) {
    stream.WriteBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  }

  static std::string Read(TFileBuffer& from, std::int32_t size) {
    std::string bytes(64, '.');
    // If ReadBlock left the count alone, -1 would become a huge length and all 64 dots would come
    // back, failing the comparison.
    std::int32_t count = -1;
    from.ReadBlock(bytes.data(), size, count);
    return bytes.substr(0, static_cast<std::size_t>(count));
  }

  // The window's position, its valid bytes and the cursor in it: "4:EF:2".
  std::string Window() const {
    return std::to_string(stream.BufStart) + ":" +
           std::string(stream.Buffer.get(), static_cast<std::size_t>(stream.BufRead)) + ":" +
           std::to_string(stream.BufPos);
  }

  TFileBuffer stream{4};
};

// Runs random operations, repeatable through the fixed seed, on both the stream and a plain string
// that models the file; after every step the position, end and pending result must agree.
TEST_F(FileBuffer, ActsAsAnArrayOfBytesWithACursor) {
  std::mt19937 random(1);
  const auto below = [&](std::size_t bound) -> std::size_t { return random() % bound; };
  for (int round = 0; round < 400; ++round) {
    const bool readable = round % 4 != 0;
    const std::size_t window = 1 + below(8);
    std::string array = std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ").substr(below(27));
    std::size_t cursor = 0;
    WriteFile("file", array);
    {
      TFileBuffer file(static_cast<std::int32_t>(window));
      ASSERT_TRUE(file.OpenStream("file", 1, fmOpen, readable ? fmReadWrite : fmWriteOnly));
      for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(testing::Message() << "round " << round << ", step " << step);
        const std::size_t size = below(below(4) == 0 ? 30 : 5);
        const std::string ahead = array.substr(std::min(cursor, array.size()));
        const std::size_t action = below(readable ? 10 : 6);
        if (action < 3) {
          std::string bytes(size, '\0');
          for (char& byte : bytes) byte = static_cast<char>(random());
          file.WriteBlock(bytes.data(), static_cast<std::int32_t>(size));
          // A write beyond the end fills the gap with zero bytes, but an empty write there must
          // not make the file longer.
          if (size > 0) array.resize(std::max(array.size(), cursor + size));
          for (const char byte : bytes) array[cursor++] = byte;
        } else if (action < 5) {
          cursor = below(array.size() + 4);
          file.SeekRaw(static_cast<std::int32_t>(cursor));
        } else if (action == 5) {
          ASSERT_EQ(file.FileSizeRaw(), array.size());
        } else if (action < 8) {
          const std::string expected = ahead.substr(0, std::min(size, window));
          ASSERT_EQ(Read(file, static_cast<std::int32_t>(size)), expected);
          cursor += expected.size();
        } else {
          ASSERT_EQ(file.ReadChar(), ahead.empty() ? '\0' : array[cursor++]);
        }
        ASSERT_EQ(file.FilePosRaw(), cursor);
        ASSERT_EQ(file.Eof(), cursor >= array.size());
        ASSERT_EQ(TakeIoResult(), 0);
      }
    }
    ASSERT_EQ(ReadFile("file"), array) << "round " << round;
  }
}

TEST_F(FileBuffer, TheFileIsTouchedOnlyWhenTheWindowMoves) {
  ASSERT_TRUE(Open(fmOpen));
  EXPECT_EQ(Read(stream, 3), "ABC");
  EXPECT_EQ(Window(), "0:ABCD:3");
  EXPECT_EQ(Read(stream, 1), "D");
  Write("efg");
  stream.SeekRaw(5);
  EXPECT_EQ(Window(), "3:Defg:2");
  EXPECT_EQ(ReadFile("file"), "ABCDEFGHIJ");
  // The 1 and 2 fill the window, which is then written back from position 3; the last digit starts
  // a new window at 7.
  Write("123");
  EXPECT_EQ(Window(), "7:3:1");
  EXPECT_EQ(ReadFile("file"), "ABCDe12HIJ");
  stream.FlushBuffer();
  stream.FillBuffer();
  EXPECT_EQ(Window(), "8:IJ:0");
}

TEST_F(FileBuffer, EachOpenTypeKeepsCreatesOrEmpties) {
  const struct {
    TFileBufferOpenType type;
    const char* existing;
    bool creates;
  } cases[] = {{fmOpen, "xBC", false},
               {fmOpenCreate, "xBC", true},
               {fmOpenAppend, "ABCx", true},
               {fmCreate, "x", true}};
  for (const auto& [type, existing, creates] : cases) {
    WriteFile("file", "ABC");
    EXPECT_TRUE(Open(type, fmWriteOnly));
    Write("x");
    fs::remove("new");
    // This closes the first file, whether or not the new one opens, and so brings its x to disk
    // for the last check.
    EXPECT_EQ(stream.OpenStream("new", 1, type, fmReadOnly), creates);
    EXPECT_EQ(stream.IsOpened, creates);
    EXPECT_EQ(fs::exists("new"), creates);
    EXPECT_EQ(ReadFile("file"), existing);
  }
}

TEST_F(FileBuffer, AFileThatDoesNotOpenIsNeverEmptied) {
  fs::permissions("file", fs::perms(0444));
  // It turns writable just too late to be opened, but in time to be emptied.
  fake_clock.during_sleep = [] {
    if (fake_clock.sleeps.size() == IoRetries) fs::permissions("own", fs::perms(0666));
  };
  Unprivileged([this] {
    // The copy belongs to the user who runs the body, so the hook may change its mode; it takes
    // over 0444 from the original.
    fs::copy_file("file", "own");
    EXPECT_FALSE(stream.OpenStream("own", 1, fmOpenCreate, fmReadWrite));
  });
  EXPECT_EQ(ReadFile("own"), "ABCDEFGHIJ");
}

TEST_F(FileBuffer, RecordsAreCountedWhole) {
  ASSERT_TRUE(stream.OpenStream("file", 3, fmOpen, fmReadWrite));
  std::string record = "....";
  // Records count from 0, so record 2 starts at byte 6. Ten bytes make three whole records, and
  // the J is left over.
  stream.SeekRecord(2);
  stream.ReadRecord(record.data());
  EXPECT_EQ(record, "GHI.");
  stream.SeekRaw(5);
  stream.WriteRecord("xyz");
  EXPECT_EQ(stream.FilePosRecord(), 2);
  EXPECT_EQ(stream.FileSizeRecord(), 3);
  EXPECT_EQ(ReadFile("file"), "ABCDExyzIJ");
}

TEST_F(FileBuffer, AFailedFlushStopsTheOperationAndLosesNothing) {
  const std::function<void()> operations[] = {
      [&] { stream.FlushBuffer(); }, [&] { stream.SeekRaw(0); }, [&] { Read(stream, 4); },
      [&] { stream.FileSizeRaw(); }, [&] { Write("123456789"); }};
  ASSERT_TRUE(Open(fmOpenAppend));
  Write("klm");
  stream.SeekRaw(11);
  for (const auto& operation : operations) {
    // The file holds ten bytes, so just two of the three waiting ones fit under the limit and the
    // flush fails. The limit ends with the loop body, which lets the final close write them all.
    const FileSizeLimit limit(12);
    operation();
    // The result is still pending, so these do nothing either.
    Write("!");
    stream.SeekRaw(10);
    EXPECT_EQ(stream.ReadChar(), 0);
    EXPECT_EQ(TakeIoResult(), 101);
    EXPECT_EQ(Window(), "10:klm:1");
    EXPECT_TRUE(stream.BufDirty);
  }
  stream.CloseStream();
  EXPECT_EQ(ReadFile("file"), "ABCDEFGHIJklm");
}

TEST_F(FileBuffer, ASpillThatFailsLeavesTheWindowAsItWas) {
  const FileSizeLimit limit(3);
  ASSERT_TRUE(Open(fmCreate));
  Write("0123456789");
  EXPECT_EQ(TakeIoResult(), 101);
  EXPECT_EQ(Window(), "0::0");
  EXPECT_TRUE(stream.BufDirty);
  EXPECT_FALSE(stream.Eof());

  // Four bytes just fit the window; the fifth needs it written out first, which the limit of 3
  // prevents.
  Write("abcd");
  Write("e");
  EXPECT_EQ(TakeIoResult(), 101);
  EXPECT_EQ(Window(), "0:abcd:4");
  stream.CloseStream();
  EXPECT_EQ(TakeIoResult(), 101);
}

TEST_F(FileBuffer, ASeekThatFailsLeavesTheCursorWhereItWas) {
  mkfifo("pipe", 0600);
  // A pipe opened for both directions does not wait for a peer on Linux, and it cannot seek.
  ASSERT_TRUE(stream.OpenStream("pipe", 1, fmOpen, fmReadWrite));
  TakeIoResult();
  stream.SeekRaw(5);
  EXPECT_EQ(TakeIoResult(), ESPIPE);
  EXPECT_EQ(stream.FilePosRaw(), 0);
}

TEST_F(FileBuffer, ABlockMayBeLargerThanAnyWindow) {
  std::string block;
  for (int number = 0; block.size() < 200000; ++number) block += std::to_string(number);
  ASSERT_TRUE(Open(fmOpenAppend));
  Write(block);
  stream.CloseStream();
  EXPECT_EQ(ReadFile("file"), "ABCDEFGHIJ" + block);
}

TEST_F(FileBuffer, ALastFlushThatFailsIsReportedAndStillCloses) {
  const std::ptrdiff_t descriptors = OpenDescriptors();
  ASSERT_TRUE(Open(fmOpen, fmReadOnly));
  Write("x");
  stream.CloseStream();
  EXPECT_EQ(TakeIoResult(), 105);
  EXPECT_EQ(OpenDescriptors(), descriptors);

  ASSERT_TRUE(stream.OpenStream("/dev/full", 1, fmOpen, fmWriteOnly));
  Write("x");
  // The old stream's failed flush makes the new opening fail before the file is emptied.
  EXPECT_FALSE(Open(fmCreate));
  EXPECT_EQ(TakeIoResult(), 101);
  EXPECT_FALSE(stream.IsOpened || stream.Buffer || stream.BufDirty);
  EXPECT_EQ(ReadFile("file"), "ABCDEFGHIJ");
}

TEST_F(FileBuffer, SizesOutsideTheLimitsAreRefusedAtOpening) {
  // A window must have 1 to 65536 bytes, and a record 1 byte up to the window's size. The refusal
  // comes before fmCreate can empty the file.
  for (const auto& [window, record] : {std::pair{0, 1}, {-1, -1}, {65537, 2}, {4, 0}, {4, 5}}) {
    TFileBuffer refused(window);
    EXPECT_FALSE(refused.OpenStream("file", record, fmCreate, fmReadWrite));
    EXPECT_EQ(refused.RecSize, 1);
  }
  EXPECT_EQ(ReadFile("file"), "ABCDEFGHIJ");
  EXPECT_TRUE(TFileBuffer(65536).OpenStream("file", 65536, fmOpen, fmReadOnly));

  fs::resize_file("file", INT32_MAX);
  EXPECT_TRUE(Open(fmOpenAppend));
  // One byte past INT32_MAX is too long for the types that keep the contents; fmCreate still works
  // since it empties the file.
  fs::resize_file("file", 1U << 31);
  for (const auto type : {fmOpenAppend, fmOpenCreate, fmOpen}) {
    EXPECT_FALSE(stream.OpenStream("file", 2, type, fmReadWrite));
  }
  EXPECT_FALSE(stream.IsOpened);
  EXPECT_EQ(stream.RecSize, 1);
  EXPECT_TRUE(Open(fmCreate));
}

TEST_F(FileBuffer, PositionsOutsideTheLimitsDoNothing) {
  // Record 1 << 30 of four bytes would start at 2^32. The cursor stands at INT32_MAX - 1, so "yz"
  // would end one byte too far, while the single "y" below ends exactly at the limit.
  const std::function<void()> operations[] = {
      [&] { stream.SeekRaw(-1); }, [&] { stream.SeekRecord(1 << 30); }, [&] { Read(stream, -1); },
      [&] { stream.WriteBlock("", -1); }, [&] { Write("yz"); }};
  ASSERT_TRUE(stream.OpenStream("file", 4, fmOpen, fmReadWrite));
  stream.SeekRaw(INT32_MAX - 2);
  Write("x");
  for (const auto& operation : operations) {
    operation();
    EXPECT_EQ(TakeIoResult(), 218);
    EXPECT_EQ(Window(), "2147483645:x:1");
  }
  Write("y");
  EXPECT_EQ(stream.FileSizeRaw(), INT32_MAX);
}

TEST_F(FileBuffer, AClosedObjectDoesNothing) {
  ASSERT_TRUE(Open(fmOpen));
  stream.CloseStream();
  stream.CloseStream();
  stream.SeekRaw(2);
  // Even a negative position leaves no result on a closed stream; on an open one it gives 218.
  stream.SeekRaw(-1);
  Write("x");
  stream.FillBuffer();
  stream.FlushBuffer();
  EXPECT_EQ(stream.ReadChar(), 0);
  EXPECT_EQ(Read(stream, 1), "");
  EXPECT_EQ(stream.FilePosRaw() + stream.FileSizeRaw(), 0);
}

}  // namespace
}  // namespace orvek::fileutil
