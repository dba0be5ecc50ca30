/*
 * Tests the Io calls that repeat a denied operation, with the fake clock recording the waits
 * instead of waiting. A call returns whether it succeeded and leaves its code in IoCode, and
 * Failure turns the two into one comparable number. Denial is retried after a sleep, while the
 * other failures tried here end the call at once.
 */
#include "tests/support/filetest.h"

namespace orvek::fileutil {
namespace {

using namespace orvek::test;

// The code that a call failed with; -1 if it succeeded.
std::int32_t Failure(bool succeeded) { return succeeded ? -1 : IoCode; }

class Retry : public FileTest {
 protected:
  Retry() {
    WriteFile("file", "0123456789a");
    file.Assign("file");
  }

  RecordFile file;
  std::string bytes = std::string(12, '.');
  std::int32_t moved = -1;
};

TEST_F(Retry, TransfersCountWholeRecords) {
  ASSERT_TRUE(IoReset(file, 4, fmRWDN));
  // Eleven bytes hold two whole records of four; the odd three still reach the buffer but are not
  // counted.
  EXPECT_TRUE(IoBlockRead(file, bytes.data(), 3, moved));
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(bytes, "0123456789a.");
  EXPECT_TRUE(IoBlockRead(file, bytes.data(), 3, moved));
  EXPECT_EQ(moved, 0);

  EXPECT_TRUE(IoSeek(file, 2));
  // Bytes 8 to 10 arrive before the read fails as incomplete, so they overwrite the start of the
  // buffer.
  EXPECT_EQ(Failure(IoRead(file, bytes.data())), 100);
  EXPECT_EQ(bytes, "89a3456789a.");

  EXPECT_TRUE(IoSeek(file, 1) && IoWrite(file, "WXYZ") && IoBlockWrite(file, "abcdefgh", 2, moved));
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(IoCode, 0);
  EXPECT_EQ(ReadFile("file"), "0123WXYZabcdefgh");
}

TEST_F(Retry, TheModeLimitsAnOpenedFileButNotACreatedOne) {
  ASSERT_TRUE(IoReset(file, 1, fmReadOnly | fmDenyAll));
  EXPECT_EQ(Failure(IoWrite(file, "x")), 105);
  ASSERT_TRUE(IoReset(file, 1, fmWriteOnly | fmNoInherit));
  EXPECT_EQ(Failure(IoRead(file, bytes.data())), 104);

  ASSERT_TRUE(IoRewrite(file, 1, fmReadOnly));
  EXPECT_TRUE(IoWrite(file, "x") && IoSeek(file, 0) && IoRead(file, bytes.data()));
  EXPECT_EQ(ReadFile("file"), "x");
  EXPECT_EQ(platform::FileMode, 0);
}

TEST_F(Retry, AnyFailureButDenialEndsTheCallAtOnce) {
  ASSERT_TRUE(IoReset(file, 1, fmReadOnly));
  EXPECT_EQ(Failure(IoSeek(file, -1)), 218);
  EXPECT_EQ(Failure(IoRewrite(file, 0, fmReadWrite)), 2);
  EXPECT_EQ(Failure(IoSeek(file, 0)), 103);
  file.Assign("missing/file");
  EXPECT_EQ(Failure(IoReset(file, 1, fmReadOnly)), 2);
  EXPECT_EQ(Failure(IoRewrite(file, 1, fmReadOnly)), 2);
  file.Assign("/dev/full");
  EXPECT_EQ(Failure(IoReset(file, 1, fmWriteOnly) && IoWrite(file, "x")), 101);
  EXPECT_TRUE(fake_clock.sleeps.empty());
}

TEST_F(Retry, AShortWriteFailsOnlyASingleRecord) {
  ASSERT_TRUE(IoRewrite(file, 4, fmReadWrite));
  const FileSizeLimit limit(6);
  // Six bytes take one whole record and half of another: the block call succeeds and counts 1,
  // while the single write fails.
  EXPECT_TRUE(IoBlockWrite(file, "abcdefgh", 2, moved));
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(Failure(IoSeek(file, 1) && IoWrite(file, "WXYZ")), 101);
}

TEST_F(Retry, DenialIsTriedTwentyTimesInTwoSeconds) {
  // A directory opens for reading but cannot be read, which counts as denial: 20 sleeps of 100 ms.
  file.Assign(".");
  ASSERT_TRUE(IoReset(file, 1, fmReadOnly));
  EXPECT_EQ(Failure(IoBlockRead(file, bytes.data(), 1, moved)), 5);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(fake_clock.sleeps, std::vector<std::uint16_t>(20, 100));
}

TEST_F(Retry, ATryAfterDeniedOnesCanSucceed) {
  std::filesystem::create_directory("busy");
  fake_clock.during_sleep = [] {
    // A directory of that name blocks the creation; it goes during the third sleep, so the fourth
    // try succeeds.
    if (fake_clock.sleeps.size() == 3) std::filesystem::remove("busy");
  };
  file.Assign("busy");
  EXPECT_TRUE(IoRewrite(file, 1, fmReadWrite));
  EXPECT_EQ(fake_clock.sleeps.size(), 3);
}

TEST_F(Retry, APendingResultTakesThePlaceOfTheFirstTry) {
  platform::FailIo(platform::ioNotOpen);
  EXPECT_EQ(Failure(IoRewrite(file, 1, fmReadWrite)), 103);
  EXPECT_EQ(ReadFile("file"), "0123456789a");
  // A pending denial is treated as a failed first try, so one sleep follows and the next try opens
  // the file.
  platform::FailIo(platform::ioAccessDenied);
  EXPECT_TRUE(IoReset(file, 1, fmReadOnly));
  EXPECT_EQ(fake_clock.sleeps.size(), 1);
}

}  // namespace
}  // namespace orvek::fileutil
