/*
 * Checks how paths are split, extended and shortened as plain text, and how existing entries are
 * classified on disk. The splitting functions treat a slash and a backslash differently, which the
 * table and the parent cases pin down.
 */
#include <sys/stat.h>

#include "support/fileutil.h"
#include "tests/fixture.h"

namespace orvek::fileutil {
namespace {

namespace fs = std::filesystem;
using Paths = test::InScratchDirectory;

TEST_F(Paths, AreTakenApart) {
  // A backslash separates the file from what comes before it, but JustPath gives nothing when the
  // path has no slash at all. For the extension the last dot counts unless a slash follows it; a
  // backslash after it does not matter.
  const struct {
    const char *path, *directory, *file, *name, *extension;
  } cases[] = {
      {"", "", "", "", ""},
      {"/msg/base.jhr", "/msg/", "base.jhr", "/msg/base", "jhr"},
      {"/msg/", "/msg/", "", "/msg/", ""},
      {"msg\\base.jhr", "", "base.jhr", "msg\\base", "jhr"},
      {"a/b\\c.d", "a/b\\", "c.d", "a/b\\c", "d"},
      {"a.b\\c", "", "c", "a", "b\\c"},
      {"x.d/file", "x.d/", "file", "x.d/file", ""},
      {"./base", "./", "base", "./base", ""},
      {"a.b.c", "", "a.b.c", "a.b", "c"},
      {".profile", "", ".profile", "", "profile"},
      {"name.", "", "name.", "name", ""},
  };
  for (const auto& [path, directory, file, name, extension] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(JustPath(path), directory);
    EXPECT_EQ(JustFile(path), file);
    EXPECT_EQ(JustFileName(path), name);
    EXPECT_EQ(JustFileExt(path), extension);
  }
}

TEST_F(Paths, GetANewExtension) {
  EXPECT_EQ(FileNewExt("a.b.c", "x"), "a.b.x");
  EXPECT_EQ(FileNewExt("a.txt", ""), "a.");
  EXPECT_EQ(FileNewExt("x.d/file", "bak"), "x.d/file.bak");
}

TEST_F(Paths, HaveAParent) {
  // One trailing slash is dropped before the last level is cut off, so /a// still leads to /a/.
  for (const char* path : {"/a/b/", "/a/b", "/a//"}) EXPECT_EQ(DirLast(path), "/a/") << path;
  for (const char* path : {"/a/", "a", "a/", "/", "", "a\\b"})
    EXPECT_EQ(DirLast(path), "/") << path;
  EXPECT_EQ(DirSlash("a\\"), "a\\/");
}

TEST_F(Paths, OfTheProgramItself) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(AppName(), self.string());
  EXPECT_EQ(AppPath(), self.parent_path().string() + "/");
}

TEST_F(Paths, LeadToAFileADirectoryOrNothing) {
  test::WriteFile("file", "");
  mkfifo("pipe", 0600);
  fs::create_directory("dir");
  fs::create_symlink("file", "to-file");
  fs::create_symlink("dir", "to-dir");
  fs::create_symlink("missing", "broken");
  // Whatever exists and is no directory counts as a file, and links are followed; "file/" is
  // neither, since the trailing slash asks for a directory.
  for (const char* path : {"file", "pipe", "to-file", "/dev/null"}) {
    EXPECT_TRUE(FileExist(path) && !DirExists(path)) << path;
  }
  for (const char* path : {"/", "dir", "dir//", "to-dir"}) {
    EXPECT_TRUE(DirExists(path) && !FileExist(path)) << path;
  }
  for (const char* path : {"", "missing", "broken", "file/"}) {
    EXPECT_FALSE(FileExist(path) || DirExists(path)) << path;
  }
}

}  // namespace
}  // namespace orvek::fileutil
