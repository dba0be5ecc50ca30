/*
 * Tests erasing, renaming, copying and the directory calls in a scratch directory that holds two
 * files, a directory and a link. The calls answer with true or false, so the tests also look at
 * what is left on disk after a failure. The last test covers a result left pending by an earlier
 * call, which makes the next operation fail without being tried.
 */
#include "tests/support/filetest.h"

namespace orvek::fileutil {
namespace {

using namespace orvek::test;
namespace fs = std::filesystem;

class Operations : public FileTest {
 protected:
  Operations() {
    for (int number = 0; contents.size() < 10000; ++number) contents += std::to_string(number);
    WriteFile("file", contents);
    WriteFile("other", "other");
    fs::create_directory("dir");
    fs::create_symlink("file", "link");
  }

  std::string contents;
};

TEST_F(Operations, EraseRemovesOnlyFilesAndLinksToThem) {
  fs::create_symlink("dir", "to-dir");
  for (const char* path : {"", "missing", "dir", "to-dir"}) EXPECT_FALSE(FileErase(path)) << path;
  EXPECT_TRUE(FileErase("link") && FileErase("other"));
  EXPECT_FALSE(fs::exists("link") || fs::exists("other"));
  EXPECT_TRUE(fs::exists("file") && fs::exists("to-dir"));
}

TEST_F(Operations, RenameReplacesTheTargetOnlyIfItSucceeds) {
  EXPECT_FALSE(FileRename("missing", "other"));
  EXPECT_EQ(ReadFile("other"), "other");
  EXPECT_TRUE(FileRename("file", "other"));
  EXPECT_EQ(ReadFile("other"), contents);
  EXPECT_FALSE(fs::exists("file"));
}

TEST_F(Operations, CopyWritesEveryByteAndLeavesTheFileModeAt66) {
  EXPECT_TRUE(FileCopy("file", "copy"));
  EXPECT_EQ(ReadFile("copy"), contents);
  WriteFile("empty", "");
  EXPECT_TRUE(FileCopy("empty", "copy"));
  EXPECT_EQ(ReadFile("copy"), "");
  EXPECT_EQ(platform::FileMode, 66);
}

TEST_F(Operations, CopyOntoItselfLeavesTheFileUntouched) {
  fs::create_hard_link("file", "hard");
  // These names lead to the same file, two of them through links, so comparing the path texts is
  // not enough to notice it, and emptying the target would destroy the source.
  for (const char* target : {"file", "./file", "hard", "link"}) {
    EXPECT_FALSE(FileCopy("file", target)) << target;
  }
  EXPECT_EQ(ReadFile("file"), contents);
}

TEST_F(Operations, CopyReportsEveryFailure) {
  EXPECT_FALSE(FileCopy("missing", "other"));
  EXPECT_EQ(ReadFile("other"), "other");
  EXPECT_FALSE(FileCopy("file", "dir"));
  EXPECT_FALSE(FileCopy("file", "/dev/full"));

  // The source can be read by everyone and the directory written, yet the copy fails, and at once:
  // no sleep is recorded.
  fs::permissions("other", fs::perms(0444));
  Unprivileged([] { EXPECT_FALSE(FileCopy("other", "copy")); });
  EXPECT_TRUE(fake_clock.sleeps.empty());

  // A copy that runs out of room leaves the part already written in place.
  const FileSizeLimit limit(9000);
  EXPECT_FALSE(FileCopy("file", "copy"));
  EXPECT_EQ(ReadFile("copy"), contents.substr(0, 9000));
}

TEST_F(Operations, DirCreateMakesEveryLevel) {
  // Four characters and 251 make a path of 255, which has no room for a slash after it.
  const std::string longest = "dir/" + std::string(251, 'x');
  for (const std::string& path : {std::string("a/b//c"), std::string("dir/"), longest}) {
    EXPECT_TRUE(DirCreate(path) && fs::is_directory(path)) << path;
  }
  EXPECT_TRUE(DirCreate(""));
  EXPECT_FALSE(DirCreate("file/below"));
  WriteFile(std::string(255, 'f'), "");
  EXPECT_FALSE(DirCreate(std::string(255, 'f')));
}

TEST_F(Operations, DirChangeTakesTheEmptyPathForTheRoot) {
  const fs::path dir = fs::canonical("dir");
  EXPECT_TRUE(DirChange("dir//"));
  EXPECT_FALSE(DirChange("missing"));
  EXPECT_EQ(fs::current_path(), dir);
  EXPECT_TRUE(DirChange(""));
  EXPECT_EQ(fs::current_path(), "/");
}

TEST_F(Operations, APendingResultMakesThemFailUntried) {
  const std::function<bool()> operations[] = {
      [] { return FileErase("file"); }, [] { return FileRename("file", "new"); },
      [] { return FileCopy("file", "new"); }, [] { return DirCreate("new"); },
      [] { return DirChange("dir"); }};
  for (const auto& operation : operations) {
    platform::FailIo(platform::ioNotOpen);
    // An existing directory is reported without using up the pending result, which is then still
    // there for the operation; that one consumes it.
    EXPECT_TRUE(DirCreate("dir"));
    EXPECT_FALSE(operation());
    EXPECT_EQ(TakeIoResult(), 0);
    EXPECT_TRUE(fs::exists("file") && !fs::exists("new"));
  }
}

}  // namespace
}  // namespace orvek::fileutil
