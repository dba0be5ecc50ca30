/*
 * Tests files of fixed-size records whose errors are not thrown but held as a pending result until
 * TakeIoResult fetches it. The fixture assigns a ten-byte file, which the tests open with record
 * sizes of their own.
 */
#include "platform/recordfile.h"

#include <sched.h>
#include <sys/mount.h>

#include "tests/fixture.h"

namespace orvek::platform {
namespace {

class RecordFiles : public test::InScratchDirectory {
 protected:
  RecordFiles() {
    test::WriteFile("file", "0123456789");
    file.Assign("file");
    FileMode = 2;
  }

  RecordFile file;
};

TEST_F(RecordFiles, NothingHappensWhileAResultIsPending) {
  // Ten bytes hold two whole records of 4, so Seek(2) stands at the end.
  file.Open(4);
  file.Seek(2);
  // From here on the calls must neither act nor replace the result, and the queries give 0 or
  // false.
  FailIo(ioInvalidHandle);
  EXPECT_EQ(file.Write("abcd", 1), 0);
  EXPECT_EQ(file.Position() + file.Size(), 0);
  EXPECT_FALSE(file.Eof());
  file.Seek(-1);
  file.Create(4);
  file.Close();
  MakeDirectory("dir");
  // Fetching the result also clears it, so the second call gives 0 and the file works again.
  EXPECT_EQ(TakeIoResult(), 6);
  EXPECT_EQ(TakeIoResult(), 0);

  EXPECT_EQ(file.Position(), 2);
  EXPECT_EQ(file.Size(), 2);
  EXPECT_TRUE(file.Eof());
  EXPECT_EQ(test::ReadFile("file"), "0123456789");
  EXPECT_FALSE(std::filesystem::exists("dir"));
}

TEST_F(RecordFiles, MisuseAndSystemErrorsHaveTheirCodes) {
  // Fetches the result after each operation, so the next one does not start with an error pending.
  const auto code = [](auto operation) {
    operation();
    return TakeIoResult();
  };
  EXPECT_EQ(code([] { RecordFile().Open(1); }), 102);
  EXPECT_EQ(code([&] { file.Close(); }), 103);
  // The file stays open, which is why Erase and Rename fail below.
  EXPECT_EQ(code([&] { file.Open(1); }), 0);
  EXPECT_EQ(code([&] { file.Erase(); }), 102);
  EXPECT_EQ(code([&] { file.Rename("other"); }), 102);
  EXPECT_EQ(code([&] { file.Read(nullptr, -1); }), 218);
  EXPECT_EQ(code([] { MakeDirectory("file"); }), 5);
  EXPECT_EQ(code([] { MakeDirectory(std::string(300, 'x')); }), 3);
  EXPECT_EQ(code([] { ChangeDirectory("missing"); }), 3);
  // This error comes through as the system's own number.
  EXPECT_EQ(code([] { ChangeDirectory("file"); }), ENOTDIR);
}

TEST_F(RecordFiles, AReadOnlyFileSystemFallsBackToReading) {
  // In a mount namespace of this process's own, so that nothing outlives it.
  std::filesystem::create_directory("view");
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(".", "view", nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "not allowed to mount";
  }
  // Linux ignores the read-only flag when a bind mount is first made, so it takes this second
  // call.
  EXPECT_EQ(mount(nullptr, "view", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
  file.Assign("view/file");
  // FileMode is still 2, yet the file opens; only writing fails.
  file.Open(1);
  EXPECT_EQ(file.Size(), 10);
  file.Write("x", 1);
  EXPECT_EQ(TakeIoResult(), 105);
  file.Create(1);
  EXPECT_EQ(TakeIoResult(), 5);
  // Detaching works even while a file in the view is open, and lets the scratch directory be
  // removed.
  umount2("view", MNT_DETACH);
}

}  // namespace
}  // namespace orvek::platform
