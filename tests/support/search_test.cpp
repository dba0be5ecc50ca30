/*
 * Checks name matching, file lookup, sizes, counts and cleaning. The matching test works on plain
 * strings, while the Search tests run against real entries that the fixture's constructor creates
 * under "work". The paths are relative, so the current directory decides what the helpers see, and
 * one test changes it midway. Cleaning is judged by listing the directory afterwards and comparing
 * sets of names.
 */
#include <set>

#include "tests/support/filetest.h"

namespace orvek::fileutil {
namespace {

using namespace orvek::test;
namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The rules differ from shell globbing. A '*' needs something to stand for, so "abc*" takes "abcd"
// but not "abc", and "*.txt" refuses "a.b.txt". A '?' at the end lets "a?" match "abcd", while
// plain "ab" does not match "abc". The third argument makes the match ignore case.
TEST(WildMatch, FollowsItsOwnRules) {
  using Case = std::pair<const char*, const char*>;
  // Naming Case in the first entry fixes the element type of the list; the bare braces after it
  // convert to that type.
  for (const auto& [pattern, name] : {Case{"*", "a.txt"},
                                      {"*.txt", "a.txt"},
                                      {"*.b.txt", "a.b.txt"},
                                      {"*.txt", "txt"},
                                      {"*.*", "file"},
                                      {"abc*", "abcd"},
                                      {"a?", "abcd"},
                                      {"?txt", ".txt"},
                                      {"*.t?t", "a.txt"}}) {
    EXPECT_TRUE(WildMatch(pattern, name, false)) << pattern << " " << name;
  }
  for (const auto& [pattern, name] : {Case{"*", ""},
                                      {"", "a"},
                                      {"*", ".profile"},
                                      {"*.txt", "a.b.txt"},
                                      {"*.*", "file."},
                                      {"*.", "file."},
                                      {"abc*", "abc"},
                                      {"a*.txt", "a.txt"},
                                      {"a*c", "abc"},
                                      {"a?", "a"},
                                      {"ab", "abc"},
                                      {"*.TXT", "a.txt"}}) {
    EXPECT_FALSE(WildMatch(pattern, name, false)) << pattern << " " << name;
  }
  EXPECT_TRUE(WildMatch("*.TxT", "a.tXt", true));
}

class Search : public FileTest {
 protected:
  // The permissions are reduced after the file is written, since a read-only file could not be
  // opened for writing. The brackets in its name check that they are matched literally, and
  // "broken" is a link whose target does not exist.
  Search() {
    fs::create_directories("work/sub");
    WriteFile("work/Keep.Dat", "12345");
    WriteFile("work/a[1].txt", "123");
    WriteFile("work/.hidden", "");
    fs::permissions("work/a[1].txt", fs::perms::owner_read);
    fs::create_symlink("missing", "work/broken");
  }

  // Returns a set because directory iteration has no defined order. Hidden entries and
  // subdirectories are included.
  static Names In(const fs::path& directory) {
    Names names;
    for (const auto& entry : fs::directory_iterator(directory)) {
      names.insert(entry.path().filename());
    }
    return names;
  }
};

TEST_F(Search, FileFindGivesTheCaseOnDisk) {
  EXPECT_EQ(FileFind("work/KEEP.dat"), "work/Keep.Dat");
  EXPECT_EQ(FileFind("WORK"), "work");
  // Case is corrected in the last component alone, so "WORK/keep.dat" comes back as given. So do a
  // trailing slash and the dangling link.
  for (const char* path : {"work/none", "WORK/keep.dat", "work/", "work/BROKEN"}) {
    EXPECT_EQ(FileFind(path), path);
  }
}

TEST_F(Search, FileByteSizeTakesAPathOrAPattern) {
  // Patterns respect case here: "work/k*" finds nothing although Keep.Dat exists.
  const std::pair<const char*, int> cases[] = {
      {"work/Keep.Dat", 5}, {"work/*e*.?at*", 5}, {"work/*[1]*t", 3}, {"work/k*", 0},
      {"work/*.Da", 0},     {"missing/*", 0},     {"missing", 0},     {"", 0}};
  for (const auto& [path, size] : cases) EXPECT_EQ(FileByteSize(path), size) << path;
  // The size is beyond 32 bits, so a result narrowed on the way would fail the comparison.
  fs::resize_file("work/Keep.Dat", 5'000'000'000);
  EXPECT_EQ(FileByteSize("work/Keep.Dat"), 5'000'000'000);
}

TEST_F(Search, DirFilesCountsAllButDirectories) {
  EXPECT_EQ(DirFiles("work/"), 3);
  // 4 + 251 gives a path of 255 characters, the longest that a short string holds.
  EXPECT_EQ(DirFiles("work" + std::string(251, '/')), 3);
  EXPECT_EQ(DirFiles("work/Ke"), 1);
  EXPECT_EQ(DirFiles("missing/"), 0);
}

TEST_F(Search, DirCleanSparesTheExemptTheHiddenAndDirectories) {
  DirClean("work/", "KEEP.DAT");
  EXPECT_EQ(In("work"), (Names{".hidden", "Keep.Dat", "broken", "sub"}));
  // From here an empty path has to mean the current directory. With no exemption Keep.Dat goes
  // too, and the rest stays.
  fs::current_path("work");
  DirClean("", "");
  EXPECT_EQ(In("."), (Names{".hidden", "broken", "sub"}));
}

TEST_F(Search, DirCleanNeverErasesWhatItDidNotList) {
  // "dir/" plus 251 characters makes exactly 255. The name with "y" added needs 256, and cutting
  // that would yield the path of its neighbour, so a careless erase would hit the wrong file.
  const std::string longest(251, 'x');
  fs::create_directory("dir");
  for (const std::string& name : Names{"a", "aa", longest, longest + "y"})
    WriteFile("dir/" + name, "");
  // "a" and "aa" both begin with the last part of this path, yet all four files must remain.
  DirClean("dir/a", "");
  EXPECT_EQ(In("dir").size(), 4);
  DirClean("dir/", longest);
  EXPECT_EQ(In("dir"), (Names{longest, longest + "y"}));
}

}  // namespace
}  // namespace orvek::fileutil
